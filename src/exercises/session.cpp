// The exercise sets at start-up and at every change of user.
#include "exercises/session.h"

namespace numira {

void setSolutionPanelRect(ExerciseState& exercises) { exercises.panel = kSolutionPanelPlace; }

// No boxes need destroying here: every way of leaving a page has already done so.
void resetExerciseState(ExerciseState& exercises) {
    clearTopicResults(exercises.results);
    exercises.pages = {};
}

}  // namespace numira
