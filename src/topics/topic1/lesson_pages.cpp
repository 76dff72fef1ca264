// Topic 1's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic1/topic1.h"

namespace numira {
namespace {

const std::array kPages = std::to_array<LessonPage>({
    {21, 1, 1, 1, {2, 2101, std::nullopt, 2101}},
    {2101, 1, 1, 2, {2, 211, 21, std::nullopt}},
    {211, 1, 2, 0, {21, 212, std::nullopt, std::nullopt}},
    {212, 1, 3, 0, {211, 213, std::nullopt, std::nullopt}},
});

}  // namespace

void resetTopic1State(Topic1State& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic1LessonPages() { return kPages; }

}  // namespace numira
