/*
 * Judges typed answers against a table of accepted rows or a page's own predicate. Each answer is
 * read as a number, and its typed form is tested separately against the digit rule. answerVerdict
 * runs the main check and turns to the near misses only when that fails; answersAccepted is built
 * on it, so a near miss does not count as accepted. wrongAnswerBoxes repeats the in-place test box
 * by box to name the boxes that fail. Nothing is remembered between calls.
 */
#include "ui/answer_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/answer_reading.h"

namespace numira {
namespace {

// `expected` matters only to ZeroBoxes: an empty box reads 0, so a wanted 0 must really be typed,
// while for a wanted 7 the value comparison is enough and "7abc" passes.
bool digitRuleHolds(DigitRule rule, const std::string& answer, int expected) {
    switch (rule) {
        case DigitRule::None: return true;
        case DigitRule::ZeroBoxes: return expected != 0 || isAllDigits(answer);
        case DigitRule::AllBoxes: return isAllDigits(answer);
        case DigitRule::OneDigit: return answer.size() == 1 && isAllDigits(answer);
    }
    return false;
}

bool readsOne(const AnswerCheck& check, const std::string& answer) { return check.emptyReadsOne && answer.empty(); }

// The empty-reads-1 case has to come first, because answerValue would read an empty box as 0.
std::optional<int> boxValue(const AnswerCheck& check, const std::string& answer) {
    if (readsOne(check, answer)) return 1;
    return answerValue(answer);
}

bool boxRuleHolds(const AnswerCheck& check, const std::string& answer, int expected) {
    return readsOne(check, answer) || digitRuleHolds(check.digits, answer, expected);
}

using Pair = std::pair<int, int>;

// Sorting makes the order of the pairs irrelevant: 3 1 2 2 and 2 2 3 1 both give (2,2), (3,1). An
// odd last value is dropped, so the caller tests the size first.
std::vector<Pair> sortedPairs(std::span<const int> values) {
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) pairs.emplace_back(values[i], values[i + 1]);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

bool rowAccepted(const AnswerCheck& check, std::span<const std::string> answers, std::span<const int> row) {
    std::vector<int> values;
    for (const std::string& answer : answers) {
        const auto value = boxValue(check, answer);
        if (!value) return false;
        values.push_back(*value);
    }
    switch (check.order) {
        case AnswerOrder::InPlace:
            for (std::size_t box = 0; box < answers.size(); ++box) {
                if (values[box] != row[box]) return false;
                if (!boxRuleHolds(check, answers[box], row[box])) return false;
            }
            return true;
        case AnswerOrder::AnyOrder: {
            std::vector<int> wanted(row.begin(), row.end());
            std::vector<int> given = values;
            std::sort(wanted.begin(), wanted.end());
            std::sort(given.begin(), given.end());
            if (wanted != given) return false;
            break;
        }
        case AnswerOrder::AnyOrderOfPairs:
            if (values.size() % 2 != 0 || sortedPairs(values) != sortedPairs(row)) return false;
            break;
        case AnswerOrder::EqualFraction:
            // A zero denominator must be refused here, since 0/0 would pass the
            // cross-multiplication below against any row.
            if (values.size() != 2 || values[1] == 0) return false;
            // Cross-multiplied to avoid division: for the row 1 2 the answer 2 4 passes, as 2 * 2
            // == 4 * 1. The products are 64-bit because two 32-bit values can overflow an int.
            if (std::int64_t{values[0]} * row[1] != std::int64_t{values[1]} * row[0]) return false;
            break;
    }
    // Without fixed places no box has its own expected value, so the value typed in it stands in:
    // under ZeroBoxes, whichever box reads 0 must hold digits.
    for (std::size_t box = 0; box < answers.size(); ++box)
        if (!boxRuleHolds(check, answers[box], values[box])) return false;
    return true;
}

bool accepted(const AnswerCheck& check, std::span<const std::string> answers) {
    if (check.firstDigitNonZero) {
        if (answers.empty()) return false;
        const auto first = answerValue(answers.front());
        if (!first || *first < 1 || *first > 9) return false;
    }
    if (check.predicate) {
        // No expected values exist here, so 1 is passed: ZeroBoxes then demands nothing, while
        // AllBoxes and OneDigit still apply.
        for (const std::string& answer : answers)
            if (!boxRuleHolds(check, answer, 1)) return false;
        return check.predicate(answers);
    }
    const std::size_t width = answers.size();
    // Guards the division by zero and a table that does not split into whole rows; rowAccepted
    // relies on a row as long as the answers.
    if (width == 0 || check.accepted.size() % width != 0) return false;
    for (std::size_t start = 0; start < check.accepted.size(); start += width)
        if (rowAccepted(check, answers, check.accepted.subspan(start, width))) return true;
    return false;
}

}  // namespace

AnswerVerdict answerVerdict(const AnswerCheck& check, std::span<const std::string> answers) {
    if (accepted(check, answers)) return {VerdictKind::Right};
    // Goes through accepted, not answerVerdict, so near misses named by a near miss's own check
    // are not followed.
    for (const NearMiss& near : check.nearMisses)
        if (accepted(*near.check, answers)) return {VerdictKind::Near, near.text};
    return {VerdictKind::Wrong};
}

bool answersAccepted(const AnswerCheck& check, std::span<const std::string> answers) {
    return answerVerdict(check, answers).kind == VerdictKind::Right;
}

std::vector<int> wrongAnswerBoxes(const AnswerCheck& check, std::span<const std::string> answers) {
    std::vector<int> wrong;
    // Equal sizes mean that the table holds exactly one row.
    if (check.predicate || check.order != AnswerOrder::InPlace || check.accepted.size() != answers.size()) return wrong;
    for (std::size_t box = 0; box < answers.size(); ++box) {
        const auto value = boxValue(check, answers[box]);
        const bool right = value && *value == check.accepted[box] &&
                           boxRuleHolds(check, answers[box], check.accepted[box]) &&
                           (box != 0 || !check.firstDigitNonZero || (*value >= 1 && *value <= 9));
        if (!right) wrong.push_back(static_cast<int>(box));
    }
    return wrong;
}

}  // namespace numira
