// The fruit-crates puzzle of topic 2's first page: the pupil picks one of seven kinds
// of fruit and packs it into the left or the right crate; the crates' weights add up.
// "Znovu" makes every fruit free again and empties both crates. Plain data and plain
// functions: the page maps clicks to these calls and draws the state.
#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"

namespace numira {

inline constexpr int kFruitCount = 7;
inline constexpr int kCrateCount = 2;
inline constexpr int kFruitTop = 200;
inline constexpr int kFruitBottom = 265;

struct FruitBoxPageState {
    std::array<int, kFruitCount> fruitTaken{};    // 1 once the fruit was picked (covered when painted)
    bool fruitPicked = false;                     // while a picked fruit waits for its crate
    std::array<int, kCrateCount> crateWeights{};  // kilograms in the left and the right crate
    int pickedWeight = 0;                         // kilograms of the picked fruit
    Rect pickedRect{};                            // where the picked fruit lies on the picture
};

// A fruit's part of the fruit picture, y 200..265: its x range takes clicks (both ends
// included) and the same corners bound its cover and its flying block.
struct Fruit {
    int kilograms;
    int left;
    int right;
    constexpr Rect hot() const { return Rect::inclusive(left, kFruitTop, right, kFruitBottom); }
    constexpr Rect block() const { return {left, kFruitTop, right, kFruitBottom}; }
};

// The fruits left to right, in the order the statement names them: oranges, lemons,
// apples, cherries, bananas, pineapples, grapes.
inline constexpr std::array<Fruit, kFruitCount> kFruits{{
    {30, 70, 120},
    {20, 130, 190},
    {14, 210, 260},
    {10, 280, 335},
    {9, 340, 425},
    {6, 440, 480},
    {1, 490, 570},
}};

// The crates' click areas and where a packed fruit flies to, left crate first.
struct Crate {
    Rect hot;
    Point landing;
};
inline constexpr std::array<Crate, kCrateCount> kCrates{{
    {Rect::inclusive(60, 390, 260, 490), {100, 330}},
    {Rect::inclusive(400, 390, 600, 490), {450, 330}},
}};

void resetFruitBoxPage(FruitBoxPageState& state);

// A click on the fruit picture: picks the fruit under the point when none waits and
// that fruit is still free. Returns the fruit (0-based) that was picked.
std::optional<int> pickFruit(FruitBoxPageState& state, int x, int y);

// Whether a click at the point would pick a fruit or pack the waiting one.
bool fruitPageReactsAt(const FruitBoxPageState& state, int x, int y);

// What packing a fruit did: which crate took it and where the fruit came from.
struct PackedFruit {
    int crate;  // 0 left, 1 right
    Rect from;
};
// A click on a crate while a fruit waits: the crate's weight grows by the fruit's.
std::optional<PackedFruit> packFruit(FruitBoxPageState& state, int x, int y);

// "Znovu": every fruit free, no fruit waiting, both crates empty.
void restartFruitBoxPage(FruitBoxPageState& state);

}  // namespace numira
