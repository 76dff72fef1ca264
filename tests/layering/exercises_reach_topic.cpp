// Refused by the include check: the exercise-set frame lies below the topics that use it.
#include "exercises/exercise_frame.h"
#include "topics/topic1/topic1.h"
