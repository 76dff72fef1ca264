// Topic 5's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic5/topic5.h"

namespace numira {
namespace {

const std::array kPages = std::to_array<LessonPage>({
    {25, 5, 1, 1, {2, 2501, std::nullopt, 2501}},
    {2501, 5, 1, 2, {2, 251, 25, 25}},
    {251, 5, 2, 1, {2501, 25101, std::nullopt, 25101}},
    {25101, 5, 2, 2, {251, 252, 251, std::nullopt}},
    {252, 5, 3, 0, {25101, 253, std::nullopt, std::nullopt}},
});

}  // namespace

void resetTopic5State(Topic5State& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic5LessonPages() { return kPages; }

}  // namespace numira
