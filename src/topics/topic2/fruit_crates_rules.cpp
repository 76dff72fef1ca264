/*
 * Moves fruits into crates in two clicks: one takes a fruit in hand, a later one on a crate adds
 * its weight there. The page offers a click to pickFruit first and to packFruit only when that
 * returns nothing, so fruitPicked decides which can act.
 */
#include "topics/topic2/fruit_crates_rules.h"

namespace numira {

void resetFruitBoxPage(FruitBoxPageState& state) { state = {}; }

std::optional<int> pickFruit(FruitBoxPageState& state, int x, int y) {
    if (state.fruitPicked) return std::nullopt;
    for (int fruit = 0; fruit < kFruitCount; ++fruit) {
        const Fruit& candidate = kFruits[static_cast<std::size_t>(fruit)];
        if (!candidate.hot().contains(x, y)) continue;
        int& taken = state.fruitTaken[static_cast<std::size_t>(fruit)];
        if (taken) return std::nullopt;
        taken = 1;
        state.fruitPicked = true;
        state.pickedWeight = candidate.kilograms;
        state.pickedRect = candidate.block();
        return fruit;
    }
    return std::nullopt;
}

std::optional<PackedFruit> packFruit(FruitBoxPageState& state, int x, int y) {
    if (!state.fruitPicked) return std::nullopt;
    for (int crate = 0; crate < kCrateCount; ++crate) {
        if (!kCrates[static_cast<std::size_t>(crate)].hot.contains(x, y)) continue;
        state.crateWeights[static_cast<std::size_t>(crate)] += state.pickedWeight;
        state.fruitPicked = false;
        return PackedFruit{crate, state.pickedRect};
    }
    // A click outside the crates leaves the fruit in hand, which still blocks another pick.
    return std::nullopt;
}

// Repeats the conditions of pickFruit and packFruit without changing the state, so the three must
// change together.
bool fruitPageReactsAt(const FruitBoxPageState& state, int x, int y) {
    if (state.fruitPicked) {
        for (const auto& crate : kCrates)
            if (crate.hot.contains(x, y)) return true;
        return false;
    }
    for (int fruit = 0; fruit < kFruitCount; ++fruit)
        if (kFruits[static_cast<std::size_t>(fruit)].hot().contains(x, y) &&
            !state.fruitTaken[static_cast<std::size_t>(fruit)])
            return true;
    return false;
}

// pickedWeight and pickedRect may stay stale, as packFruit reads them only after pickFruit has set
// them anew.
void restartFruitBoxPage(FruitBoxPageState& state) {
    state.fruitTaken = {};
    state.fruitPicked = false;
    state.crateWeights = {};
}

}  // namespace numira
