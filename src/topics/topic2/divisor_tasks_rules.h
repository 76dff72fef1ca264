// The two practice questions on divisors of topic 2's third section. Each has one
// answer box and is answered right or wrong at once; nothing is recorded.
#pragma once

#include <string_view>

namespace numira {

enum class DivisorQuestion {
    Rows,       // into how many equal rows can the 39 pupils stand (the teacher does
                // not)
    SumDivisor  // a divisor of 246 + 492 = 738
};

// Whether the text typed into the question's box is a right answer. The sum's divisor
// must be typed as digits only; the rows may follow blanks.
bool divisorAnswerRight(DivisorQuestion question, std::string_view typed);

}  // namespace numira
