// The exercise sets as start-up and the change of user use them.
#pragma once

#include "exercises/exercise_state.h"

namespace numira {

void setSolutionPanelRect(ExerciseState& exercises);
void resetExerciseState(ExerciseState& exercises);

}  // namespace numira
