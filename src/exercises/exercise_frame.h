// The frame shared by the five exercise pages: selector buttons, status row, help
// and check buttons, the statement area, the check-and-help flow with its scoring and
// the solution panel. A topic adds only its exercises (exercise_definition.h).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "exercises/exercise_definition.h"
#include "exercises/exercise_pages.h"
#include "exercises/exercise_state.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/page_context.h"

namespace numira {

// One topic's exercise page as the frame handles it: the exercise sets' state, the
// page's window services and navigation, its constants, the topic's exercises, their
// steps bound to the topic's state, and the pupil's best points of the topic as the
// accounts hold them.
struct ExerciseScreen {
    ExerciseState& exercises;
    PageContext& context;
    const ExercisePage& page;
    std::span<const ExerciseDefinition> definitions;
    const ExerciseRoomSteps& steps;
    int storedBest = 0;
};

// The points line of a topic's exercise page: "Body: 7 / 10 · najlepšie 9", the best
// being the stored best or the points now, whichever is higher (what the next save
// keeps).
std::string pointsLine(int points, int maximum, int storedBest);
// Where the line is drawn (its text's top-left corner: in the navigation bar, which no
// panel covers) and what a check repaints of it.
inline constexpr Point kPointsLinePlace{290, 533};
inline constexpr Rect kPointsLineArea = Rect::inclusive(290, 531, 690, 551);
// The picture of an exercise's selector button: its look (selected, under the pointer
// or normal) with the badge of its result.
std::string selectorPicture(int exercise, ExerciseSlot slot, bool selected, bool highlighted);

void paintExercisePage(ExerciseScreen& screen, Canvas& canvas);
// In this order: the topic's own click step, panel removal, check, help, selection,
// navigation.
void clickExercisePage(ExerciseScreen& screen, int x, int y);
// Sets the hand where exercisePageReactsAt.
void hoverExercisePage(ExerciseScreen& screen, int x, int y);
// Whether a click at the point does something: the check, help and exercise buttons,
// the room's extra controls, the frame's buttons.
bool exercisePageReactsAt(ExerciseScreen& screen, int x, int y);
// Where a click checks the selected exercise ("Skontroluj"); nullopt with none selected.
std::optional<Point> exerciseCheckPointFor(ExerciseScreen& screen);

// Draws the panel with the text of `code` at once and marks it shown.
void showSolutionPanel(ExerciseScreen& screen, int code);
// A click on "Skontroluj" for the exercise: the acceptance test, the message, the new
// result, the hint or solution where due, and the repaint of the status cell.
void checkExercise(ExerciseScreen& screen, int exercise);
// A click on the help button for the exercise.
void helpStep(ExerciseScreen& screen, int exercise);
// Destroys the boxes of every exercise of the page that has them. The panel goes with
// them (it is never shown without its page); the selection and the results stay.
void destroyAnswerBoxes(ExercisePageState& state, Host& host);

// The panel's text for `code` on this page; nullptr when the topic has none.
const char* panelText(const ExercisePage& page, std::span<const ExerciseDefinition> exercises, int code);
template <typename State>
const char* panelText(const ExercisePage& page, const TopicExercises<State>& set, int code) {
    return panelText(page, set.exercises, code);
}
Rect solutionPanelRect(const SolutionPanel& panel);
// Where the panel of `exercise` shows `text`: its own place with the height of the
// text wrapped to its width, or the shared panel.
Rect exercisePanelRect(Canvas& canvas, const SolutionPanel& shared, const ExerciseDefinition* exercise,
                       const char* text);
// What a check repaints of the exercise's status cell: the whole cell, or only its
// part above the panel where the cell reaches into the panel's columns and the panel
// is shown.
Rect statusCellRepaintArea(int exercise, const ExercisePageState& state, const Rect& panel);

}  // namespace numira
