/*
 * Applies the pupil's placements to the page state and judges the results. The two numbers share
 * one pick, and only number b refuses repeated digits; the addition has its own pick and is worked
 * out again after each placement once its boxes are full. The checks read the stored digits and
 * change nothing.
 */
#include "topics/topic1/digit_sum_rules.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace numira {
namespace {

// The addition 7A2B78C + 15D9EF4, millions to units: a fixed digit, or the box that
// holds it.
struct Column {
    int first;   // digit of the first addend, or -1 - box index
    int second;  // digit of the second addend, or -1 - box index
};
// Shifts box indexes below zero so that 0 to 9 stay free for fixed digits: box 0 becomes -1 and
// box 5 becomes -6. digitOf applies the same formula to get the index back.
constexpr int box(int index) { return -1 - index; }
constexpr std::array<Column, kResultLength> kColumns{{
    {7, 1},
    {box(0), 5},
    {2, box(3)},
    {box(1), 9},
    {7, box(4)},
    {8, box(5)},
    {box(2), 4},
}};

int digitOf(const DigitSumPageState& state, int entry) {
    return entry >= 0 ? entry : state.puzzleDigits[static_cast<std::size_t>(-1 - entry)];
}

}  // namespace

void resetDigitSumPage(DigitSumPageState& state) { state = {}; }

std::optional<int> placeInNumberA(DigitSumPageState& state, int slot) {
    const std::optional<int> digit = dropDigitCard(state.pickedCard);
    if (digit) state.leftDigits[static_cast<std::size_t>(slot)] = *digit;
    return digit;
}

std::optional<int> placeInNumberB(DigitSumPageState& state, int slot) {
    if (!state.pickedCard.picked) return std::nullopt;
    // Runs before the card is dropped, so a refused digit stays picked. The target slot is
    // skipped, so its own digit may be placed there again.
    for (int other = 0; other < kNumberLength; ++other)
        if (other != slot && state.rightDigits[static_cast<std::size_t>(other)] == state.pickedCard.digit)
            return std::nullopt;
    const std::optional<int> digit = dropDigitCard(state.pickedCard);
    state.rightDigits[static_cast<std::size_t>(slot)] = *digit;
    return digit;
}

std::optional<int> placeInAddition(DigitSumPageState& state, int box) {
    const std::optional<int> digit = dropDigitCard(state.pickedPaletteDigit);
    if (!digit) return std::nullopt;
    state.puzzleDigits[static_cast<std::size_t>(box)] = *digit;
    workOutAddition(state);
    return digit;
}

void workOutAddition(DigitSumPageState& state) {
    if (std::ranges::count(state.puzzleDigits, kNoDigit) > 0) return;
    int carry = 0;
    for (int place = 0; place < kResultLength; ++place) {  // units first
        const Column& column = kColumns[static_cast<std::size_t>(kResultLength - 1 - place)];
        const int sum = digitOf(state, column.first) + digitOf(state, column.second) + carry;
        state.resultDigits[static_cast<std::size_t>(place)] = sum % 10;
        // With C = 9 the units give 9 + 4 = 13: digit 3, carry 1. The millions reach at most 7 + 1
        // + 1 = 9, so no carry is left over after the last column.
        carry = sum / 10;
    }
    state.resultDigitSum = std::accumulate(state.resultDigits.begin(), state.resultDigits.end(), 0);
}

NumberVerdict checkNumber(const std::array<int, kNumberLength>& digits) {
    // Empty slots count as 0 here, so the sum is tested first and a missing digit matters only
    // when the rest already make 20. Repeated digits are not checked; number b relies on
    // placeInNumberB for that.
    if (std::accumulate(digits.begin(), digits.end(), 0) != kWantedDigitSum) return NumberVerdict::WrongSum;
    if (std::ranges::count(digits, 0) > 0) return NumberVerdict::Incomplete;
    return NumberVerdict::Right;
}

// A 9 in the millions needs a carry, which leaves at most 5 in the next column, so 8999999 with
// sum 62 is the best result; boxes 4, 0, 5, 7, 2, 1 give it. An unfinished addition holds -1 and
// is not right.
bool additionRight(const DigitSumPageState& state) { return state.resultDigitSum == kLargestResultDigitSum; }

}  // namespace numira
