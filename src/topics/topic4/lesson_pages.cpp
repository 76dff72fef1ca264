// Topic 4's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic4/topic4.h"

namespace numira {
namespace {

const std::array kPages = std::to_array<LessonPage>({
    {24, 4, 1, 0, {2, 241, std::nullopt, std::nullopt}},
    {241, 4, 2, 1, {24, 242, 24102, 24101}},
    {24101, 4, 2, 2, {241, 24102, 241, 24102}},
    {24102, 4, 2, 3, {24101, 242, 24101, std::nullopt}},
    {242, 4, 3, 1, {24102, 24201, std::nullopt, 24201}},
    {24201, 4, 3, 2, {242, 24202, 242, 24202}},
    {24202, 4, 3, 3, {24201, 243, 24201, std::nullopt}},
});

}  // namespace

void resetTopic4State(Topic4State& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic4LessonPages() { return kPages; }

}  // namespace numira
