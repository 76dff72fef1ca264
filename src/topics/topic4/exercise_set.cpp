// Topic 4's exercise set (screen 243) as data for the exercise-set frame.
#include "topics/topic4/topic4.h"

namespace numira {

const TopicExercises& topic4Exercises() {
    static const TopicExercises kNone{};
    return kNone;
}

}  // namespace numira
