// The two readings of what a pupil typed into an answer box.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace numira {

// The text as a decimal integer: leading white space skipped, an optional sign, then
// digits up to the first other character; 0 when there are no digits ("  28", "28"
// and "28abc" all read 28, "" reads 0). Empty when the number does not fit 32 bits:
// such a value matches no expected answer (compare with `==`).
std::optional<std::int32_t> answerValue(std::string_view text);

// True when the text is not empty and holds only the digits 0..9 (no blanks, no sign).
// Used where the expected answer is 0, so that an empty box is not taken for 0.
bool isAllDigits(std::string_view text);

}  // namespace numira
