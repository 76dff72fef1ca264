// The behaviours of topic 3's practice pages (screens 232, 23201, 23202, 23203)
// and what their rows and behaviours share.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "topics/topic3/topic3.h"
#include "ui/match_board.h"

namespace numira {

extern constinit const Topic3Behaviour kSwapPageBehaviour;        // 232: swap two digits; cards
extern constinit const Topic3Behaviour kMatchPageBehaviour;       // 23201: numbers to divisors; cards
extern constinit const Topic3Behaviour kElevenPageBehaviour;      // 23202: missing digits; cards with digit sum
extern constinit const Topic3Behaviour kTwentyFourPageBehaviour;  // 23203: divisors; missing digits

// Task 1 of screen 23202: its first line is written close to the area's width, so it is
// drawn in the narrow cut of the page font.
inline constexpr Rect kElevenTaskArea{10, 60, 637, 514};
inline constexpr const char* kElevenTaskText =
    "1>  Doplňte chýbajúce cifry tak, aby výsledné číslo bolo deliteľné jedenástimi a aby všetky cifry\n"
    "      boli navzájom rôzne. Určte počet riešení.";

// The click words' actions.
inline constexpr int kCheckTask1 = 1;
inline constexpr int kCheckTask2 = 2;

// The matching task: five numbers on the left, their lists of divisors to the right.
constexpr MatchItem matchNumber(const char* text, int row) {
    return {text, {50, 120 + 20 * row}, Rect::inclusive(50, 120 + 20 * row, 140, 139 + 20 * row)};
}
constexpr MatchItem divisorList(const char* text, int list) {
    return {text, {300, 100 + 20 * list}, Rect::inclusive(300, 100 + 20 * list, 360, 119 + 20 * list)};
}
inline constexpr std::array kMatchNumbers{matchNumber("2 677 114 440", 0), matchNumber("     66 927 861", 1),
                                          matchNumber("1 338 557 220", 2), matchNumber("   133 855 722", 3),
                                          matchNumber("     22 309 287", 4)};
inline constexpr std::array kDivisorLists{divisorList("3", 1), divisorList("9", 2), divisorList("2, 3, 9", 3),
                                          divisorList("3, 4, 9", 4), divisorList("3, 4, 8, 9", 5)};
inline constexpr std::array kDivisorListOfNumber{5, 2, 4, 3, 1};
inline constexpr std::array kDivisorMatchGroups{MatchGroup{kDivisorLists, kDivisorListOfNumber}};
inline constexpr MatchBoard kDivisorMatchBoard{kMatchNumbers, kDivisorMatchGroups, /*topic, for the buttons' colours*/ 3};
static_assert(matchBoardFits(kDivisorMatchBoard));

}  // namespace numira
