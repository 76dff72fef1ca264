// Reducing 2100/1320 to lowest terms by dividing numerator and denominator by
// 2, 3, 5, 7 or 11. A number that does not divide both is refused (7 and 11
// always are); the divisions used so far make the product line 2 . 2 . 3 . 5
// = 60. Once the reduced fraction 35/22 is checked, the explanation of the
// greatest common divisor is shown.
#pragma once

#include <string>

namespace numira {

inline constexpr int kGivenNumerator = 2100;
inline constexpr int kGivenDenominator = 1320;
inline constexpr int kReducedNumerator = 35;
inline constexpr int kReducedDenominator = 22;

struct FractionState {
    int numerator = kGivenNumerator;
    int denominator = kGivenDenominator;
    int divisionsBy2 = 0;
    int divisionsBy3 = 0;
    int divisionsBy5 = 0;
    bool explanationShown = false;
};

enum class DivisionOutcome { Divided, Refused };

void resetFractionState(FractionState& state);
// Divides both by `divisor` when it divides both; 7 and 11 are refused without
// a test (neither divides 2100 and 1320 together).
DivisionOutcome divideFraction(FractionState& state, int divisor);
// The reduced fraction is right; it also shows the explanation from then on.
bool checkReducedFraction(FractionState& state);
// All divisions done: 2, 2, 3 and 5, whose product 60 is the greatest common
// divisor.
bool fractionFullyReduced(const FractionState& state);
// The message shown when `divisor` is refused.
std::string refusalMessage(int divisor);

}  // namespace numira
