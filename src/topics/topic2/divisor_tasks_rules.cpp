/*
 * Judges a typed answer by reading it as a number and testing whether it divides the question's
 * fixed total without remainder.
 */
#include "topics/topic2/divisor_tasks_rules.h"

#include "ui/answer_reading.h"

namespace numira {
namespace {

constexpr int kPupils = 39;         // 40 with the teacher, who does not stand in a row
constexpr int kSumOfNumbers = 738;  // 246 + 492

bool isPositiveDivisorOf(std::string_view typed, int number) {
    const auto value = answerValue(typed);
    // The order matters: an unreadable answer or 0 stops before the modulo, which is undefined for
    // 0. For 39, 13 passes and 5 leaves 4.
    return value && *value > 0 && number % *value == 0;
}

}  // namespace

bool divisorAnswerRight(DivisorQuestion question, std::string_view typed) {
    switch (question) {
        case DivisorQuestion::Rows: return isPositiveDivisorOf(typed, kPupils);
        case DivisorQuestion::SumDivisor: return isAllDigits(typed) && isPositiveDivisorOf(typed, kSumOfNumbers);
    }
    // Reached only if a cast integer matches neither question.
    return false;
}

}  // namespace numira
