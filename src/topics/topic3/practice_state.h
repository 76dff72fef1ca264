// The state of topic 3's practice pages (screens 232 .. 23203) and of its
// exercise set's digit cards. Everything here lasts until the next change of
// user; leaving a page keeps it.
#pragma once

#include <array>

#include "ui/digit_cards.h"
#include "ui/match_board.h"
#include "ui/random_generator.h"

namespace numira {

inline constexpr int kEmptySlot = -1;

// A number built from the ten digit cards: the card waiting for its slot and
// the digits placed so far, left to right (kEmptySlot where none is yet).
template <int kSlots>
struct CardNumberState {
    DigitCardPick pick;
    std::array<int, kSlots> slots = [] {
        std::array<int, kSlots> empty{};
        empty.fill(kEmptySlot);
        return empty;
    }();
};

// Swapping two of eight digits: the digits shown and the first digit of a swap.
// The number the swap task starts from: 54703682.
inline constexpr std::array<int, 8> kSwapTaskStart{5, 4, 7, 0, 3, 6, 8, 2};

struct SwapTaskState {
    std::array<int, 8> digits = kSwapTaskStart;
    bool digitPicked = false;
    int pickedIndex = 0;
    int pickedValue = 0;
};

struct Topic3PracticeState {
    CardNumberState<4> cards232;    // largest number divisible by four and five
    CardNumberState<4> cards23201;  // largest number divisible by nine and four
    CardNumberState<4> cards23202;  // divisible by eleven with the greatest digit sum
    SwapTaskState swap;             // screen 232, task 1
    MatchLinks match;               // screen 23201, task 1
    // Exercise 6 of the exercise set: three places, the middle one a fixed digit.
    CardNumberState<3> exerciseCards;
};

// Back to the initial values; the middle digit of exercise 6 is drawn anew.
void resetTopic3Practice(Topic3PracticeState& state, RandomGenerator& random);

}  // namespace numira
