/*
 * Keeps the steps of the factorisation in order: the first hidden step is the one that may be
 * revealed, and hiding them all starts again from step 1.
 */
#include "topics/topic4/factor_tree_rules.h"

namespace numira {

std::optional<int> nextFactorStep(const FactorTreeState& state) {
    for (int step = 1; step <= kFactorSteps; ++step)
        if (!state.stepShown[static_cast<std::size_t>(step - 1)]) return step;
    return std::nullopt;
}

bool revealFactorStep(FactorTreeState& state, int step) {
    // An empty optional equals no number, so this refuses everything after the last step, and
    // out-of-range steps never reach the index below.
    if (nextFactorStep(state) != step) return false;
    state.stepShown[static_cast<std::size_t>(step - 1)] = 1;
    return true;
}

void hideFactorSteps(FactorTreeState& state) { state.stepShown = {}; }

namespace factor_tree {
std::optional<int> stepAt(int x, int y) {
    for (int step = 1; step <= kFactorSteps; ++step)
        if (stepNumberHot(step).contains(x, y)) return step;
    return std::nullopt;
}
}  // namespace factor_tree

}  // namespace numira
