// The factorisation of 56 revealed step by step: 56 = 2 . 28, 28 = 2 . 14,
// 14 = 2 . 7. Each step needs the one before; "Znovu" hides them all.
#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"

namespace numira {

inline constexpr int kFactorSteps = 3;

struct FactorTreeState {
    std::array<int, kFactorSteps> stepShown{};  // index step - 1
};

// The step a click on its number reveals next (1..3), none after the last.
std::optional<int> nextFactorStep(const FactorTreeState& state);
// A click on the number of `step`: revealed when it is the next one.
bool revealFactorStep(FactorTreeState& state, int step);
void hideFactorSteps(FactorTreeState& state);

namespace factor_tree {
// The number that reveals step k ("56", "28", "14") and where it reacts.
inline constexpr std::array<const char*, kFactorSteps> kStepNumbers{"56", "28", "14"};
inline constexpr std::array<Point, kFactorSteps> kStepNumberText{{{100, 150}, {138, 190}, {178, 230}}};
constexpr Rect stepNumberHot(int step) {
    const Point at = kStepNumberText[static_cast<std::size_t>(step - 1)];
    return Rect::inclusive(at.x, at.y, at.x + 20, at.y + 20);
}
inline constexpr Rect kAgainHot = Rect::inclusive(580, 300, 625, 320);
// The step whose number is at (x, y), if any.
std::optional<int> stepAt(int x, int y);
}  // namespace factor_tree

}  // namespace numira
