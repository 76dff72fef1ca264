// Topic 5's lesson pages: the rows of every family, in reading order.
#include <array>

#include "topics/topic5/topic5_pages.h"

namespace numira {

void resetTopic5State(Topic5State& state, RandomGenerator&) {
    resetVennState(state.venn);
    resetFractionState(state.fraction);
    state.rods = {};
    state.board = {};
}

namespace {

constinit const std::array<const Topic5Page*, 5> kPages{&kCommonDivisorsPage, &kEuclidPage, &kFractionPage, &kRodsPage,
                                                        &kPracticePage};

}  // namespace

std::span<const Topic5Page* const> topic5LessonPages() { return kPages; }

}  // namespace numira
