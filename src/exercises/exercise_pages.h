// The five exercise pages (one per topic) with their constants, and the layout the
// frame shares between them.
#pragma once

#include <span>

#include "exercises/exercise_definition.h"
#include "platform/geometry.h"
#include "ui/screen_id.h"

namespace numira {

struct ExercisePage {
    int topic;  // 1..5; its title picture and its exercise count follow from it
    ScreenId screen;
    ScreenId back;
    ScreenId forward;
};

std::span<const ExercisePage> exercisePages();
const ExercisePage& exercisePage(int topic);

enum class PanelKind { Hint = 1, Solution = 2 };

// topic x 100 + exercise x 10 + kind: 111 is the hint of topic 1, exercise 1.
int panelCode(int topic, int exercise, PanelKind kind);

// The left edge of exercise i's selector button and status cell: 10 + 84 (i - 1).
constexpr int exerciseColumn(int exercise) { return 10 + 84 * (exercise - 1); }

inline constexpr Rect kStatementArea = Rect::inclusive(10, 200, 637, 514);
inline constexpr Rect kCheckButton = Rect::inclusive(560, 490, 630, 510);  // click and hover
inline constexpr Rect kCheckFrame{560, 490, 630, 510};                      // the drawn frame
inline constexpr Rect kHelpButton = Rect::inclusive(568, 60, 637, 102);
inline constexpr Point kHelpButtonPicture{568, 60};
inline constexpr Point kCheckText{562, 490};

constexpr Rect selectorButton(int exercise) {
    return Rect::inclusive(exerciseColumn(exercise), 60, exerciseColumn(exercise) + 69, 102);
}

}  // namespace numira
