// The frame shared by the five exercise pages: selector buttons, status row, help
// and check buttons, the statement area, the check-and-help flow with its scoring and
// the solution panel. A topic adds only its exercises (exercise_definition.h).
#pragma once

#include "exercises/exercise_pages.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

void paintExercisePage(Program& program, Host& host, Canvas& canvas, const ExercisePage& page);
// In this order: the topic's own click step, panel removal, check, help, selection,
// navigation.
void clickExercisePage(Program& program, Host& host, const ExercisePage& page, int x, int y);
void hoverExercisePage(Program& program, Host& host, const ExercisePage& page, int x, int y);

// Draws the panel with the text of `code` at once and marks it shown.
void showSolutionPanel(Program& program, Host& host, const ExercisePage& page, int code);
// A click on "Skontroluj" for the exercise: the acceptance test, the message, the new
// result, the hint or solution where due, and the repaint of the status cell.
void checkExercise(Program& program, Host& host, const ExercisePage& page, int exercise);
// A click on the help button for the exercise.
void helpStep(Program& program, Host& host, const ExercisePage& page, int exercise);
// Destroys the boxes of every exercise of the page that has them. The panel goes with
// them (it is never shown without its page); the selection and the results stay.
void destroyAnswerBoxes(ExercisePageState& state, Host& host);

// The panel's text for `code` on this page; nullptr when the topic has none.
const char* panelText(const ExercisePage& page, int code);
Rect solutionPanelRect(const SolutionPanel& panel);
// What a check repaints of the exercise's status cell: the whole cell, or only its
// part above the panel where the cell reaches into the panel's columns and the panel
// is shown.
Rect statusCellRepaintArea(int exercise, const ExercisePageState& state, const SolutionPanel& panel);

// The screen functions and the teardown of topic T's exercise page.
template <int kTopic>
void paintExerciseScreen(Program& program, Host& host, Canvas& canvas) {
    paintExercisePage(program, host, canvas, exercisePage(kTopic));
}
template <int kTopic>
void clickExerciseScreen(Program& program, Host& host, int x, int y) {
    clickExercisePage(program, host, exercisePage(kTopic), x, y);
}
template <int kTopic>
void hoverExerciseScreen(Program& program, Host& host, int x, int y) {
    hoverExercisePage(program, host, exercisePage(kTopic), x, y);
}
template <int kTopic>
void destroyExercisePageBoxes(Program& program, Host& host) {
    destroyAnswerBoxes(program.exercises.page(kTopic), host);
}

}  // namespace numira
