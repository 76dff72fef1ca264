// The banknote task: Tomáš has saved 2258 crowns and wants a bicycle for 7500. The
// pupil adds notes of 1000, 100, 10 and 1 crowns to his savings one by one until
// they reach 7500 exactly. The rules know no pixels; the page draws the state.
#pragma once

#include <array>

namespace numira {

// The notes, in the order of BanknotePageState::noteCounts.
enum class Banknote { One, Ten, Hundred, Thousand };
inline constexpr std::array<int, 4> kBanknoteValues{1, 10, 100, 1000};

inline constexpr int kStartingSavings = 2258;
inline constexpr int kBicyclePrice = 7500;

struct BanknotePageState {
    // Notes of 1, of 10, of 100 and of 1000 in the savings: 2258 crowns at the start.
    std::array<int, 4> noteCounts{8, 5, 2, 2};
    // 1 while the question is shown, 0 once the savings reached the price.
    int asking = 1;
};

void resetBanknotePage(BanknotePageState& state);

// The savings T and the amount added to them so far, T - 2258 (never negative: notes
// are only ever added).
int savings(const BanknotePageState& state);
int addedAmount(const BanknotePageState& state);

// The four digits a sum line shows for `value` (0..9999): thousands, hundreds, tens
// and ones.
std::array<int, 4> sumLineDigits(int value);

enum class BanknoteOutcome {
    Added,    // the savings are still below the price
    Reached,  // the savings are exactly the price: the question is answered
    Passed,   // the savings went over the price; the page shows this, then starts again
};

// Adds one note to the savings. After Passed the state keeps the amount over the
// price (the page shows it under its message) until resetBanknotePage.
BanknoteOutcome addBanknote(BanknotePageState& state, Banknote note);

// The first click after a success starts the task again; returns whether it did.
bool startAgainAfterSuccess(BanknotePageState& state);

}  // namespace numira
