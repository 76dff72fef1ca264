// Topic 3's lesson pages: the rows of both families, in reading order.
#include <array>

#include "topics/topic3/topic3_pages.h"

namespace numira {

void resetTopic3State(Topic3State& state, RandomGenerator& random) {
    resetTopic3Lessons(state.lessons, random);
    resetTopic3Practice(state.practice, random);
}

namespace {

constinit const std::array<const Topic3Page*, 9> kPages{&kIntroQuestionPage, &kByFourPage,   &kByNinePage,
                                                        &kByElevenPage,      &kCriteriaPage, &kSwapPage,
                                                        &kMatchPage,         &kElevenPage,   &kTwentyFourPage};

}  // namespace

std::span<const Topic3Page* const> topic3LessonPages() { return kPages; }

}  // namespace numira
