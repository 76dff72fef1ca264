// Topic 3's practice pages as rows of the page kit.
#include <array>

#include "topics/topic3/topic3.h"

namespace numira {
namespace {

const std::array kRows = std::to_array<LessonPage>({
    {232, 3, 3, 1, {23103, 23201, std::nullopt, 23201}},
    {23201, 3, 3, 2, {232, 23202, 232, 23202}},
    {23202, 3, 3, 3, {23201, 23203, 23201, 23203}},
    {23203, 3, 3, 4, {23202, 233, 23202, std::nullopt}},
});

}  // namespace

void resetTopic3Practice(Topic3PracticeState& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic3PracticeRows() { return kRows; }

}  // namespace numira
