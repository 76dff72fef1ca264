// The rules of topic 3's practice tasks: swapping two digits and the acceptance
// tests of the card and typed tasks (the joining task is judged by its match board).
// No drawing: the pages map clicks to these calls and draw the state.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "topics/topic3/practice_state.h"

namespace numira {

// A click on digit `index` (0..7): picks it, or swaps it with the picked one
// (the picked digit clicked again leaves the digits as they were).
void clickSwapDigit(SwapTaskState& state, int index);
// Right when the digits differ from the start by exactly one swap, the first is
// no zero and the last two form a multiple of four.
bool swapTaskRight(const SwapTaskState& state);

// The card tasks, each on its slots left to right.
bool largestByFourAndFiveRight(std::span<const int> slots);  // 9860
bool largestByNineAndFourRight(std::span<const int> slots);  // 9864
// Different digits, divisible by eleven, digit sum 30 (the greatest there is).
bool elevenWithGreatestSumRight(std::span<const int> slots);
// The digit sum shown under the slots once all of them hold a digit.
std::optional<int> slotDigitSum(std::span<const int> slots);

// Typed tasks, given the texts of the page's boxes in their order.
// 6a905b divisible by eleven with all digits different, and the number of
// solutions: boxes a, b, count.
bool elevenMissingDigitsRight(std::span<const std::string> answers);
// Three divisors of 10 695 other than 1 and the number itself, all different.
bool threeDivisorsRight(std::span<const std::string> answers);
// 6ab80 divisible by 24, and the number of solutions: boxes a, b, count.
bool twentyFourMissingDigitsRight(std::span<const std::string> answers);

// Exercise 6: a three-digit number a m b from the cards (the middle digit
// given) divisible by 12 and 18, and the count of such numbers with that middle
// digit.
bool exerciseCardsRight(std::span<const int> places, const std::string& count);
// The middle digit of exercise 6 for a change of user.
int drawMiddleDigit(RandomGenerator& random);

}  // namespace numira
