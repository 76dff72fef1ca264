// Topic 5's lesson pages: the rows of every family, in reading order.
#include <array>

#include "topics/topic5/topic5.h"

namespace numira {

void resetTopic5State(Topic5State& state, RandomGenerator&) {
    resetVennState(state.venn);
    resetFractionState(state.fraction);
    state.rods = {};
    state.board = {};
}

std::span<const LessonPage> topic5LessonPages() {
    static const std::array pages{commonDivisorsRow(), euclidRow(), fractionRow(), rodsRow(), practiceRow()};
    return pages;
}

}  // namespace numira
