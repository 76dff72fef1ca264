// Passes the include check: a topic room sees itself, the exercise sets, ui/ and the platform layer.
#include "exercises/exercise_frame.h"
#include "topics/topic1/topic1.h"
