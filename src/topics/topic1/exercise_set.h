// Topic 1's exercise set (screen 213): its five exercises for the exercise-set frame.
#pragma once

#include "exercises/exercise_definition.h"

namespace numira {

const TopicExercises& topic1Exercises();

}  // namespace numira
