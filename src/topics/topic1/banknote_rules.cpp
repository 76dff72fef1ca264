/*
 * Keeps the savings as counts of notes and recomputes the sums from them at each call, so no
 * stored total can disagree with the counts.
 */
#include "topics/topic1/banknote_rules.h"

#include <cstddef>

namespace numira {

// Restores the initial counts: 8 + 5 · 10 + 2 · 100 + 2 · 1000 = 2258.
void resetBanknotePage(BanknotePageState& state) { state = {}; }

int savings(const BanknotePageState& state) {
    int total = 0;
    for (std::size_t note = 0; note < kBanknoteValues.size(); ++note)
        total += kBanknoteValues[note] * state.noteCounts[note];
    return total;
}

int addedAmount(const BanknotePageState& state) { return savings(state) - kStartingSavings; }

std::array<int, 4> sumLineDigits(int value) {
    // 5242 gives 5, 2, 4, 2; a fifth digit would be dropped.
    return {value / 1000 % 10, value / 100 % 10, value / 10 % 10, value % 10};
}

BanknoteOutcome addBanknote(BanknotePageState& state, Banknote note) {
    ++state.noteCounts[static_cast<std::size_t>(note)];
    const int total = savings(state);
    if (total > kBicyclePrice) return BanknoteOutcome::Passed;
    if (total < kBicyclePrice) return BanknoteOutcome::Added;
    // Cleared only at the exact price; startAgainAfterSuccess relies on it.
    state.asking = 0;
    return BanknoteOutcome::Reached;
}

bool startAgainAfterSuccess(BanknotePageState& state) {
    if (state.asking) return false;
    resetBanknotePage(state);
    return true;
}

}  // namespace numira
