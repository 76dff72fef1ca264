#include "exercises/session.h"

namespace numira {

void setSolutionPanelRect(Program&) {}

void resetExerciseState(Program& program) { clearTopicResults(program.exercises.results); }

}  // namespace numira
