// The typed questions of topic 3's lesson pages: a divisor of 12 233 450 other
// than 1, and the two numbers whose criteria together decide divisibility by
// eighteen.
#pragma once

#include <string_view>

namespace numira {

inline constexpr int kIntroNumber = 12233450;

// Right for any divisor greater than 1 of the number, the number itself
// included.
bool introAnswerRight(std::string_view text);
// Right for 2 and 9 in either order.
bool criteriaAnswerRight(std::string_view first, std::string_view second);

}  // namespace numira
