// Topic 2's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic2/topic2.h"

namespace numira {
namespace {

const std::array kPages = std::to_array<LessonPage>({
    {22, 2, 1, 0, {2, 221, std::nullopt, std::nullopt}},
    {221, 2, 2, 1, {22, 222, 22101, 22101}},
    {22101, 2, 2, 2, {22, 222, 221, 221}},
    {222, 2, 3, 0, {22101, 223, std::nullopt, std::nullopt}},
});

}  // namespace

void resetTopic2State(Topic2State& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic2LessonPages() { return kPages; }

}  // namespace numira
