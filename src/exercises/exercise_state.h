// The exercise sets' state: the results of every exercise of the five topics.
#pragma once

#include "exercises/results.h"

namespace numira {

struct ExerciseState {
    ExerciseResults results;
};

}  // namespace numira
