// Topic 3's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic3/topic3.h"

namespace numira {
namespace {

const std::array kPages = std::to_array<LessonPage>({
    {23, 3, 1, 0, {2, 231, std::nullopt, std::nullopt}},
    {231, 3, 2, 1, {23, 23101, std::nullopt, 23101}},
    {23101, 3, 2, 2, {231, 23102, 231, 23102}},
    {23102, 3, 2, 3, {23101, 23103, 23101, 23103}},
    {23103, 3, 2, 4, {23102, 232, 23102, std::nullopt}},
    {232, 3, 3, 1, {23103, 23201, std::nullopt, 23201}},
    {23201, 3, 3, 2, {232, 23202, 232, 23202}},
    {23202, 3, 3, 3, {23201, 23203, 23201, 23203}},
    {23203, 3, 3, 4, {23202, 233, 23202, std::nullopt}},
});

}  // namespace

void resetTopic3State(Topic3State& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic3LessonPages() { return kPages; }

}  // namespace numira
