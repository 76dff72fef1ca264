// The per-page constants of the five exercise pages.
#include "exercises/exercise_pages.h"

#include <array>
#include <cassert>

namespace numira {
namespace {

// Back goes to the topic's third section, forward to the next topic (the topic menu
// after the last one).
constexpr std::array<ExercisePage, 5> kPages{{
    {1, 213, 212, 22},
    {2, 223, 222, 23},
    {3, 233, 232, 24},
    {4, 243, 242, 25},
    {5, 253, 252, 2},
}};

}  // namespace

std::span<const ExercisePage> exercisePages() { return kPages; }

const ExercisePage& exercisePage(int topic) {
    assert(topic >= 1 && topic <= static_cast<int>(kPages.size()));
    return kPages[static_cast<std::size_t>(topic - 1)];
}

int panelCode(int topic, int exercise, PanelKind kind) { return topic * 100 + exercise * 10 + static_cast<int>(kind); }

}  // namespace numira
