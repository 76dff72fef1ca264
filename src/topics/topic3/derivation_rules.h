// The derivation pages: the pupil types a number one digit per box, "Ďalej"
// shows the number taken apart in powers of ten and the verdict, "Znovu" starts
// again. Plain state and rules, no drawing.
#pragma once

#include <array>
#include <span>
#include <string>

namespace numira {

inline constexpr int kMaxDerivationDigits = 6;

struct DerivationPageState {
    int resultShown = 0;  // 1 while the derivation of `digits` is on the page
    // The digits accepted by the last "Ďalej", in box order (the highest place
    // first).
    std::array<int, kMaxDerivationDigits> digits{};
};

enum class DerivationOutcome {
    Shown,    // the boxes held a number: the derivation is shown
    Refused,  // a box did not hold one digit, or the first digit was 0
    Ignored,  // the derivation was already shown: "Ďalej" does nothing
};

// Whether the boxes hold a number with that many digits: exactly one digit per
// box, the first one 1..9.
bool isDigitPerBox(std::span<const std::string> boxTexts);

// "Ďalej" with the texts of the page's boxes (as many as the number has
// digits).
DerivationOutcome derivationNext(DerivationPageState& state, std::span<const std::string> boxTexts);
// "Znovu": back to the empty input state.
void derivationAgain(DerivationPageState& state);

// The digit standing at 10^power of the number shown, for a number of
// `digitCount` digits.
int digitAtPower(const DerivationPageState& state, int digitCount, int power);

// The verdicts: by four from the last two digits, by eleven from the
// alternating sum of the six digits.
bool divisibleByFour(const DerivationPageState& state);
bool divisibleByEleven(const DerivationPageState& state);

}  // namespace numira
