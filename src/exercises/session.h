// The exercise sets as start-up and the change of user use them.
#pragma once

#include "app/program.h"

namespace numira {

void setSolutionPanelRect(Program& program);
void resetExerciseState(Program& program);

}  // namespace numira
