// The decimal-notation task: the digit cards 1, 4, 5 and 7 go into the expanded form
// d.10 000 + d.1000 + d.100 + d.10 + d.1 of four numbers: a> any number, b> the
// largest, c> the smallest and d> the largest with digit sum 24. The page shows rows
// a and b itself once (the demonstration); the pupil fills rows c and d and gets one
// verdict. The rules know no pixels.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "ui/digit_cards.h"

namespace numira {

inline constexpr int kNotationRows = 4;    // a, b, c, d
inline constexpr int kNotationPlaces = 5;  // 10 000s .. ones
inline constexpr std::array<int, 4> kNotationCardDigits{1, 4, 5, 7};
enum NotationRow { kRowA = 0, kRowB = 1, kRowC = 2, kRowD = 3 };

using NotationDigits = std::array<int, kNotationPlaces>;  // 0 = empty

// What the demonstration writes, and the right answers of rows c and d.
inline constexpr NotationDigits kDemonstratedAnyNumber{7, 1, 5, 4, 1};
inline constexpr NotationDigits kDemonstratedLargest{7, 7, 7, 7, 7};
inline constexpr NotationDigits kSmallestNumber{1, 1, 1, 1, 1};
inline constexpr NotationDigits kLargestWithDigitSum24{7, 7, 5, 4, 1};

// One flight of the demonstration: card `card` (an index into kNotationCardDigits)
// into `place` of `row`.
struct DemonstrationFlight {
    int card;
    int row;
    int place;
};
// The flights in order: row a as 7, 1, 5, 4, 1, then the card 7 five times into row b.
std::span<const DemonstrationFlight> demonstrationFlights();

struct DecimalNotationPageState {
    std::array<NotationDigits, kNotationRows> rowDigits{};
    DigitCardPick pickedCard;
    bool demoPending = true;    // until the demonstration has run
    bool partTwoShown = false;  // rows c and d are on the page
    bool verdictGiven = false;  // the verdict on rows c and d has been shown
};

void resetDecimalNotationPage(DecimalNotationPageState& state);

// Rows a and b as the demonstration leaves them, rows c and d shown.
void finishDemonstration(DecimalNotationPageState& state);

// Puts the picked card into `place` of row c or d (the pupil's rows); returns its
// digit, or nothing when no card waits or the rows are not shown yet.
std::optional<int> placeNotationCard(DecimalNotationPageState& state, int row, int place);

// The number a row reads (0 for an empty row; empty places read as 0).
int rowNumber(const NotationDigits& digits);

enum class NotationVerdict {
    None,       // no verdict yet (rows not complete and not right), or given already
    Right,      // c = 11111 and d = 77541
    Corrected,  // all ten digits placed, not both right: the rows now hold the answer
};
// Given once, after the click that makes rows c and d right or complete.
NotationVerdict giveNotationVerdict(DecimalNotationPageState& state);

}  // namespace numira
