// Topic 3's exercise set (screen 233) as data for the exercise-set frame.
#include "topics/topic3/topic3.h"

namespace numira {

const TopicExercises& topic3Exercises() {
    static const TopicExercises kNone{};
    return kNone;
}

}  // namespace numira
