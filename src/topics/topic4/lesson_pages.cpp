// Topic 4's lesson pages as rows of the page kit.
#include <array>

#include "topics/topic4/topic4_pages.h"

namespace numira {
void resetTopic4State(Topic4State& state, RandomGenerator&) { state = {}; }

namespace {

constinit const std::array<const Topic4Page*, 7> kPages{
    &kCounterPage,      &kPrimeMatchPage,         &kPrimeTasksPage,       &kFactorTreePage,
    &kDivisorCountPage, &kFactorisationTasksPage, &kDivisorCountTasksPage};

}  // namespace

std::span<const Topic4Page* const> topic4LessonPages() { return kPages; }

}  // namespace numira
