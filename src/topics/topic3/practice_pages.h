// The behaviours of topic 3's practice pages (screens 232, 23201, 23202, 23203)
// and what their rows and behaviours share.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "topics/topic3/topic3.h"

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

// The matching task: number row i (0..4) and divisor list j (1..5).
inline constexpr std::array<const char*, 5> kMatchNumbers{"2 677 114 440", "     66 927 861", "1 338 557 220",
                                                          "   133 855 722", "     22 309 287"};
inline constexpr std::array<const char*, 5> kDivisorLists{"3", "9", "2, 3, 9", "3, 4, 9", "3, 4, 8, 9"};
constexpr Point matchNumberAt(int row) { return {50, 120 + 20 * row}; }
constexpr Point divisorListAt(int list) { return {300, 100 + 20 * list}; }
constexpr Rect matchNumberHotArea(int row) { return Rect::inclusive(50, 120 + 20 * row, 140, 139 + 20 * row); }
constexpr Rect divisorListHotArea(int list) { return Rect::inclusive(300, 100 + 20 * list, 360, 119 + 20 * list); }

}  // namespace numira
