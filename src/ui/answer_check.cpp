#include "ui/answer_check.h"

#include <algorithm>
#include <vector>

#include "ui/answer_reading.h"

namespace numira {
namespace {

bool digitRuleHolds(DigitRule rule, const std::string& answer, int expected) {
    switch (rule) {
        case DigitRule::None: return true;
        case DigitRule::ZeroBoxes: return expected != 0 || isAllDigits(answer);
        case DigitRule::AllBoxes: return isAllDigits(answer);
        case DigitRule::OneDigit: return answer.size() == 1 && isAllDigits(answer);
    }
    return false;
}

bool rowAccepted(const AnswerCheck& check, std::span<const std::string> answers, std::span<const int> row) {
    std::vector<int> values;
    for (std::size_t box = 0; box < answers.size(); ++box) {
        const auto value = answerValue(answers[box]);
        if (!value) return false;
        values.push_back(*value);
    }
    if (check.order == AnswerOrder::AnyOrder) {
        std::vector<int> wanted(row.begin(), row.end());
        std::vector<int> given = values;
        std::sort(wanted.begin(), wanted.end());
        std::sort(given.begin(), given.end());
        if (wanted != given) return false;
        for (std::size_t box = 0; box < answers.size(); ++box)
            if (!digitRuleHolds(check.digits, answers[box], values[box])) return false;
        return true;
    }
    for (std::size_t box = 0; box < answers.size(); ++box) {
        if (values[box] != row[box]) return false;
        if (!digitRuleHolds(check.digits, answers[box], row[box])) return false;
    }
    return true;
}

}  // namespace

bool answersAccepted(const AnswerCheck& check, std::span<const std::string> answers) {
    if (check.firstDigitNonZero) {
        if (answers.empty()) return false;
        const auto first = answerValue(answers.front());
        if (!first || *first < 1 || *first > 9) return false;
    }
    if (check.predicate) {
        for (const std::string& answer : answers)
            if (!digitRuleHolds(check.digits, answer, 1)) return false;
        return check.predicate(answers);
    }
    const std::size_t width = answers.size();
    if (width == 0 || check.accepted.size() % width != 0) return false;
    for (std::size_t start = 0; start < check.accepted.size(); start += width)
        if (rowAccepted(check, answers, check.accepted.subspan(start, width))) return true;
    return false;
}

}  // namespace numira
