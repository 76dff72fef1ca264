// The state of topic 3's lessons and derivations (screens 23 .. 23103). The
// typed questions of screens 23 and 23103 keep nothing but their answer boxes;
// the two derivation pages keep the number they show.
#pragma once

#include "topics/topic3/derivation_rules.h"
#include "ui/random_generator.h"

namespace numira {

struct Topic3LessonState {
    DerivationPageState byFour;    // screen 231, four digits
    DerivationPageState byEleven;  // screen 23102, six digits
};

void resetTopic3Lessons(Topic3LessonState& state, RandomGenerator& random);

}  // namespace numira
