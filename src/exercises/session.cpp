#include "exercises/session.h"

namespace numira {

// The exercise sets are not built yet: they have no state to reset.
void setSolutionPanelRect(Program&) {}
void resetExerciseState(Program&) {}

}  // namespace numira
