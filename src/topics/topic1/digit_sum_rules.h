// The digit-sum puzzles: (1) two four-digit numbers made of the digits 1, 2, 3, 7
// and 9 with digit sum 20, number a with repeated digits allowed and number b
// without; (2) six missing digits of the addition 7A2B78C + 15D9EF4 chosen so that
// the digit sum of the result is as large as possible. Cards are placed with two
// clicks (pick, then slot); the rules know no pixels.
#pragma once

#include <array>
#include <optional>

#include "ui/digit_cards.h"

namespace numira {

inline constexpr int kNumberLength = 4;
inline constexpr int kPuzzleBoxes = 6;   // A..F
inline constexpr int kResultLength = 7;  // millions .. units
inline constexpr int kNoDigit = -1;      // an empty box of the addition
inline constexpr int kWantedDigitSum = 20;
inline constexpr int kLargestResultDigitSum = 62;

struct DigitSumPageState {
    std::array<int, kNumberLength> leftDigits{};   // number a, 0 = empty
    std::array<int, kNumberLength> rightDigits{};  // number b, 0 = empty
    std::array<int, kPuzzleBoxes> puzzleDigits{kNoDigit, kNoDigit, kNoDigit, kNoDigit, kNoDigit, kNoDigit};
    // The result's digits, units first; kNoDigit until all six boxes are filled.
    std::array<int, kResultLength> resultDigits{kNoDigit, kNoDigit, kNoDigit, kNoDigit, kNoDigit, kNoDigit, kNoDigit};
    int resultDigitSum = kNoDigit;
    DigitCardPick pickedCard;          // from the card row 1, 2, 3, 7, 9
    DigitCardPick pickedPaletteDigit;  // from the palette 0..9
};

void resetDigitSumPage(DigitSumPageState& state);

// Places the picked card into a slot of number a (any digit) or of number b (only a
// digit the other three slots of b do not hold; otherwise the pick keeps waiting).
// Returns the digit placed, or nothing when no card was placed.
std::optional<int> placeInNumberA(DigitSumPageState& state, int slot);
std::optional<int> placeInNumberB(DigitSumPageState& state, int slot);
// Places the picked palette digit into box A..F (0..5) and, once all six boxes are
// filled, works the addition out again.
std::optional<int> placeInAddition(DigitSumPageState& state, int box);

// Works the addition out column by column from the units when all six boxes are
// filled (each column's digit is its sum modulo 10, its carry the tenth part).
void workOutAddition(DigitSumPageState& state);

enum class NumberVerdict {
    Right,       // four digits with digit sum 20
    WrongSum,    // the digits do not add up to 20
    Incomplete,  // the digits add up to 20 but a slot is empty: no four-digit number
};
NumberVerdict checkNumber(const std::array<int, kNumberLength>& digits);
bool additionRight(const DigitSumPageState& state);

}  // namespace numira
