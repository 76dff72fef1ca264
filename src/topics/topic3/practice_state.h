// The state of topic 3's practice pages (screens 232 .. 23203) and of its exercise
// set's digit cards.
#pragma once

#include "ui/random_generator.h"

namespace numira {

struct Topic3PracticeState {};

void resetTopic3Practice(Topic3PracticeState& state, RandomGenerator& random);

}  // namespace numira
