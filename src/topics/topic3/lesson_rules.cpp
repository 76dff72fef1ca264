/*
 * Judges typed answers by their numeric value; a text from which answerValue gets no number counts
 * as wrong.
 */
#include "topics/topic3/lesson_rules.h"

#include "ui/answer_reading.h"

namespace numira {

bool introAnswerRight(std::string_view text) {
    const auto value = answerValue(text);
    // Testing for more than 1 first keeps zero out of the remainder.
    return value && *value > 1 && kIntroNumber % *value == 0;
}

bool criteriaAnswerRight(std::string_view first, std::string_view second) {
    const auto a = answerValue(first);
    const auto b = answerValue(second);
    if (!a || !b) return false;
    return (*a == 2 && *b == 9) || (*a == 9 && *b == 2);
}

}  // namespace numira
