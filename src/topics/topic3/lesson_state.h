// The state of topic 3's lessons and derivations (screens 23 .. 23103).
#pragma once

#include "ui/random_generator.h"

namespace numira {

struct Topic3LessonState {};

void resetTopic3Lessons(Topic3LessonState& state, RandomGenerator& random);

}  // namespace numira
