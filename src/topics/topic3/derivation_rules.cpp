/*
 * Checks the typed digits, stores them with the leading digit first, and answers questions about
 * the stored number. derivationNext fills the state once; until derivationAgain clears it, further
 * calls are ignored.
 */
#include "topics/topic3/derivation_rules.h"

namespace numira {

bool isDigitPerBox(std::span<const std::string> boxTexts) {
    if (boxTexts.empty()) return false;
    for (std::size_t i = 0; i < boxTexts.size(); ++i) {
        const std::string& text = boxTexts[i];
        if (text.size() != 1 || text[0] < '0' || text[0] > '9') return false;
        // A leading zero would make the number shorter than the page asks for.
        if (i == 0 && text[0] == '0') return false;
    }
    return true;
}

DerivationOutcome derivationNext(DerivationPageState& state, std::span<const std::string> boxTexts) {
    if (state.resultShown) return DerivationOutcome::Ignored;
    // The size test keeps the copy below from writing past the digits array.
    if (boxTexts.size() > state.digits.size() || !isDigitPerBox(boxTexts)) return DerivationOutcome::Refused;
    state.digits = {};
    for (std::size_t i = 0; i < boxTexts.size(); ++i) state.digits[i] = boxTexts[i][0] - '0';
    state.resultShown = 1;
    return DerivationOutcome::Shown;
}

void derivationAgain(DerivationPageState& state) { state = {}; }

int digitAtPower(const DerivationPageState& state, int digitCount, int power) {
    // With four digits, power 3 is index 0 and power 0 is index 3.
    const int index = digitCount - 1 - power;
    if (index < 0 || index >= static_cast<int>(state.digits.size())) return 0;
    return state.digits[static_cast<std::size_t>(index)];
}

bool divisibleByFour(const DerivationPageState& state) {
    const int lastTwo = 10 * digitAtPower(state, 4, 1) + digitAtPower(state, 4, 0);
    return lastTwo % 4 == 0;
}

bool divisibleByEleven(const DerivationPageState& state) {
    int alternating = 0;
    for (int power = 0; power < 6; ++power) alternating += (power % 2 == 0 ? 1 : -1) * digitAtPower(state, 6, power);
    // The sum may be negative, as -22 for 918082; its remainder is still 0.
    return alternating % 11 == 0;
}

}  // namespace numira
