// Topic 5's exercise set (screen 253) as data for the exercise-set frame.
#include "topics/topic5/topic5.h"

namespace numira {

const TopicExercises& topic5Exercises() {
    static const TopicExercises kNone{};
    return kNone;
}

}  // namespace numira
