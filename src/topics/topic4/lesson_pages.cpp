// Topic 4's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4.h"

namespace numira {
namespace {

const std::array kPages{
    counterPage(),    primeMatchPage(),         factorTreePage(),   divisorCountPage(),
    primeTasksPage(), factorisationTasksPage(), divisorTasksPage(),
};

}  // namespace

void resetTopic4State(Topic4State& state, RandomGenerator&) { state = {}; }

std::span<const LessonPage> topic4LessonPages() { return kPages; }

}  // namespace numira
