// Joining numbers by clicks: a number row is picked, then joined to a divisor
// list or to its kind ("Prvočíslo", "Zložené číslo"). Screen 241 uses three
// rows with both kinds of link; exercise 1 of the exercise set ten rows with
// kinds only.
#pragma once

#include <array>
#include <span>

#include "platform/geometry.h"

namespace numira {

inline constexpr int kMaxMatchRows = 10;
inline constexpr int kPrimeKind = 1;
inline constexpr int kCompositeKind = 2;

struct MatchState {
    std::array<int, kMaxMatchRows> divisorLink{};  // per row: 0 none, 1.. the list joined
    std::array<int, kMaxMatchRows> kindLink{};     // per row: 0 none, 1 prime, 2 composite
    int selectedRow = -1;                          // the row picked last
    int rowPicked = 0;                             // 1 while the picked row waits for its partner
};

enum class MatchOutcome {
    Nothing,
    Picked,         // a row is picked and waits
    JoinedDivisor,  // the picked row got its divisor list
    JoinedKind,     // the picked row got its kind
};

// Picking works only while no row waits; joining only while one does. A new
// link replaces the row's earlier link of the same sort.
MatchOutcome pickRow(MatchState& state, int row);
MatchOutcome joinDivisorList(MatchState& state, int list);
MatchOutcome joinKind(MatchState& state, int kind);

// Whether the first rows' links are exactly the expected ones.
bool linksEqual(std::span<const int> links, std::span<const int> expected);

// Screen 241: three numbers, seven divisor lists, two kinds.
namespace prime_match {
inline constexpr int kRows = 3;
inline constexpr int kLists = 7;
inline constexpr std::array<const char*, kRows> kNumbers{" 93", "215", "269"};
inline constexpr std::array<const char*, kLists> kListTexts{"1, 5, 47, 215",    "          1, 269", "1, 5, 43, 215",
                                                            "1, 3, 13, 269",    "1, 3, 31,   93",   "1, 5, 45, 215",
                                                            "          1,   93"};
inline constexpr std::array<int, kRows> kExpectedDivisors{5, 3, 2};
inline constexpr std::array<int, kRows> kExpectedKinds{2, 2, 1};

constexpr Point numberText(int row) { return {300, 150 + 40 * row}; }
constexpr Rect numberHot(int row) { return Rect::inclusive(300, 150 + 40 * row, 325, 170 + 40 * row); }
constexpr Point listText(int list) { return {50, 110 + 20 * list}; }
constexpr Rect listHot(int list) { return Rect::inclusive(50, 110 + 20 * list, 130, 129 + 20 * list); }
constexpr Point kindText(int kind) { return {450, kind == kPrimeKind ? 140 : 240}; }
constexpr Rect kindHot(int kind) {
    return kind == kPrimeKind ? Rect::inclusive(450, 140, 540, 160) : Rect::inclusive(450, 240, 540, 260);
}
// Where the links leave a number row and reach a list or a kind.
constexpr int rowLinkY(int row) { return 157 + 40 * row; }
constexpr Point listLinkEnd(int list) { return {130, 20 * list + 117}; }
constexpr Point kindLinkEnd(int kind) { return {450, 100 * kind + 47}; }
inline constexpr Rect kDivisorLinkArea{130, 130, 300, 270};
inline constexpr Rect kKindLinkArea{325, 130, 450, 270};

// What a click at (x, y) does to the state (picking or joining).
MatchOutcome click(MatchState& state, int x, int y);
bool answerRight(const MatchState& state);
}  // namespace prime_match

// Exercise 1 of the exercise set: ten numbers joined to their kinds.
namespace kind_match {
inline constexpr int kRows = 10;
inline constexpr std::array<const char*, kRows> kNumbers{"  51", "  53", "  63", "  94", "103",
                                                         "117",  "123",  "147",  "163",  "199"};
inline constexpr std::array<int, kRows> kExpectedKinds{2, 1, 2, 2, 1, 2, 2, 2, 1, 1};

constexpr Point numberText(int row) { return {50, 280 + 20 * row}; }
constexpr Rect numberHot(int row) { return Rect::inclusive(50, 280 + 20 * row, 75, 299 + 20 * row); }
constexpr Point kindText(int kind) { return {250, kind == kPrimeKind ? 280 : 310}; }
constexpr Rect kindHot(int kind) {
    return kind == kPrimeKind ? Rect::inclusive(250, 280, 340, 300) : Rect::inclusive(250, 310, 340, 330);
}
constexpr Point rowLinkStart(int row) { return {75, 287 + 20 * row}; }
constexpr Point kindLinkEnd(int kind) { return {250, 30 * kind + 257}; }
inline constexpr Rect kLinkArea{75, 280, 250, 480};

MatchOutcome click(MatchState& state, int x, int y);
bool answerRight(const MatchState& state);
}  // namespace kind_match

}  // namespace numira
