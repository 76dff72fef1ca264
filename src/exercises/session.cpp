// The exercise sets at start-up and at every change of user.
#include "exercises/session.h"

namespace numira {

void setSolutionPanelRect(Program& program) { program.exercises.panel = kSolutionPanelPlace; }

// No boxes need destroying here: every way of leaving a page has already done so.
void resetExerciseState(Program& program) {
    clearTopicResults(program.exercises.results);
    program.exercises.pages = {};
}

}  // namespace numira
