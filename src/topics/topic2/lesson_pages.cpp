// Topic 2's lesson pages: the rows of its page families, in reading order.
#include <array>

#include "topics/topic2/topic2_pages.h"

namespace numira {

void resetTopic2State(Topic2State& state, RandomGenerator&) { resetFruitBoxPage(state.fruitCrates); }

namespace {

constinit const std::array<const Topic2Page*, 4> kPages{&kFruitCratesPage, &kDivisorsLessonPage, &kRemainderLessonPage,
                                                        &kDivisorTasksPage};

}  // namespace

std::span<const Topic2Page* const> topic2LessonPages() { return kPages; }

}  // namespace numira
