// Topic 3's lessons and derivations as rows of the page kit.
#include <array>

#include "topics/topic3/topic3.h"

namespace numira {
namespace {

const std::array kRows = std::to_array<LessonPage>({
    {23, 3, 1, 0, {2, 231, std::nullopt, std::nullopt}},
    {231, 3, 2, 1, {23, 23101, std::nullopt, 23101}},
    {23101, 3, 2, 2, {231, 23102, 231, 23102}},
    {23102, 3, 2, 3, {23101, 23103, 23101, 23103}},
    {23103, 3, 2, 4, {23102, 232, 23102, std::nullopt}},
});

}  // namespace

void resetTopic3Lessons(Topic3LessonState& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic3LessonRows() { return kRows; }

}  // namespace numira
