// The exercise sets' state: the results of every exercise of the five topics, the
// state of each of the five exercise pages and the rectangle of the solution panel.
#pragma once

#include <array>
#include <cstdint>

#include "exercises/results.h"
#include "platform/host.h"

namespace numira {

// The most exercises a page has (topics 3 and 4) and the most answer boxes one
// exercise has (topic 4, exercise 2).
inline constexpr int kMaxExercisesPerPage = 6;
inline constexpr int kMaxBoxesPerExercise = 16;

using ExerciseBoxes = std::array<EditBoxId, kMaxBoxesPerExercise>;

struct ExercisePageState {
    std::uint8_t currentExercise = 0;  // 1..n, 0 = none selected
    // Per exercise (index exercise - 1): its answer boxes, kNoEditBox while not created.
    std::array<ExerciseBoxes, kMaxExercisesPerPage> answerBoxes{};
    std::array<std::int32_t, kMaxExercisesPerPage> boxesCreated{};
    std::int32_t panelShown = 0;
    // The code of the text the panel shows (repaints draw it again while it is shown).
    int shownPanelCode = 0;
    Rect shownPanelRect{};  // where it is
};

// One rectangle shared by all five pages. Its nine lines of text end above the digit
// cards' row (y 299 and below) that topic 3's sixth exercise shows.
struct SolutionPanel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

inline constexpr SolutionPanel kSolutionPanelPlace{337, 135, 300, 164};

struct ExerciseState {
    ExerciseResults results;
    std::array<ExercisePageState, kTopicCount> pages{};  // index topic - 1
    SolutionPanel panel = kSolutionPanelPlace;

    ExercisePageState& page(int topicNumber) { return pages[static_cast<std::size_t>(topicNumber - 1)]; }
    const ExercisePageState& page(int topicNumber) const { return pages[static_cast<std::size_t>(topicNumber - 1)]; }
};

}  // namespace numira
