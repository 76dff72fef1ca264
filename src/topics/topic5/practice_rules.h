// The practice page's typed tasks: all common divisors of 24 and 36 in any
// order, and 528/1848 in lowest terms. The shelf rows are piece rows
// (piece_rows_rules.h).
#pragma once

#include <span>
#include <string>

#include "ui/answer_check.h"

namespace numira {

inline constexpr int kCommonDivisorBoxes = 6;

// Six boxes holding 1, 2, 3, 4, 6 and 12 in some order, each once, digits only.
bool commonDivisorsAccepted(std::span<const std::string> answers);
// Numerator and denominator boxes holding 2 and 7, digits only.
bool reducedFractionAccepted(std::span<const std::string> answers);

}  // namespace numira
