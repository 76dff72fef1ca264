// Topic 4's two match boards: screen 241 joins three numbers to their lists of
// divisors and to their kind ("Prvočíslo", "Zložené číslo"); exercise 1 of the
// exercise set joins ten numbers to their kinds only.
#pragma once

#include <array>

#include "ui/match_board.h"

namespace numira {

inline constexpr int kPrimeKind = 1;
inline constexpr int kCompositeKind = 2;

// Screen 241: the numbers on the left, the divisor lists left of them, the kinds
// to their right.
namespace prime_match {
inline constexpr int kDivisorGroup = 0;
inline constexpr int kKindGroup = 1;

constexpr MatchItem number(const char* text, int row) {
    return {text, {300, 150 + 40 * row}, Rect::inclusive(300, 150 + 40 * row, 325, 170 + 40 * row)};
}
constexpr MatchItem list(const char* text, int list) {
    return {text, {50, 110 + 20 * list}, Rect::inclusive(50, 110 + 20 * list, 130, 129 + 20 * list)};
}
inline constexpr std::array kNumbers{number(" 93", 0), number("215", 1), number("269", 2)};
inline constexpr std::array kLists{list("1, 5, 47, 215", 1),    list("          1, 269", 2), list("1, 5, 43, 215", 3),
                                   list("1, 3, 13, 269", 4),    list("1, 3, 31,   93", 5),   list("1, 5, 45, 215", 6),
                                   list("          1,   93", 7)};
inline constexpr std::array kKinds{MatchItem{"Prvočíslo", {450, 140}, Rect::inclusive(450, 140, 540, 160)},
                                   MatchItem{"Zložené číslo", {450, 240}, Rect::inclusive(450, 240, 540, 260)}};
inline constexpr std::array kExpectedLists{5, 3, 2};
inline constexpr std::array kExpectedKinds{kCompositeKind, kCompositeKind, kPrimeKind};
inline constexpr std::array kGroups{MatchGroup{kLists, kExpectedLists}, MatchGroup{kKinds, kExpectedKinds}};
inline constexpr MatchBoard kBoard{kNumbers, kGroups, /*topic, for the buttons' colours*/ 4};
static_assert(matchBoardFits(kBoard));
}  // namespace prime_match

// Exercise 1: ten numbers, the two kinds to their right.
namespace kind_match {
constexpr MatchItem number(const char* text, int row) {
    return {text, {50, 280 + 20 * row}, Rect::inclusive(50, 280 + 20 * row, 75, 299 + 20 * row)};
}
inline constexpr std::array kNumbers{number("  51", 0), number("  53", 1), number("  63", 2), number("  94", 3),
                                     number("103", 4),  number("117", 5),  number("123", 6),  number("147", 7),
                                     number("163", 8),  number("199", 9)};
inline constexpr std::array kKinds{MatchItem{"Prvočíslo", {250, 280}, Rect::inclusive(250, 280, 340, 300)},
                                   MatchItem{"Zložené číslo", {250, 310}, Rect::inclusive(250, 310, 340, 330)}};
inline constexpr std::array kExpectedKinds{2, 1, 2, 2, 1, 2, 2, 2, 1, 1};
inline constexpr std::array kGroups{MatchGroup{kKinds, kExpectedKinds}};
inline constexpr MatchBoard kBoard{kNumbers, kGroups, /*topic, for the buttons' colours*/ 4};
static_assert(matchBoardFits(kBoard));
}  // namespace kind_match

}  // namespace numira
