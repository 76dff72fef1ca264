// Topic 2's exercise set (screen 223) as data for the exercise-set frame.
#include "topics/topic2/topic2.h"

namespace numira {

const TopicExercises& topic2Exercises() {
    static const TopicExercises kNone{};
    return kNone;
}

}  // namespace numira
