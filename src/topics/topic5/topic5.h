// Topic 5's room: its state, its lesson pages (one row each) and its exercise
// set. Section 1: the common-divisors diagram (25) and Euclid's algorithm
// (2501); section 2: reducing a fraction (251) and the rods of the least common
// multiple (25101); section 3: the practice page (252); section 4: the exercise
// set (253).
#pragma once

#include <span>

#include "exercises/exercise_definition.h"
#include "topics/topic5/common_divisors_rules.h"
#include "topics/topic5/fraction_rules.h"
#include "topics/topic5/piece_rows_rules.h"
#include "ui/lesson_page.h"
#include "ui/random_generator.h"

namespace numira {

// Everything topic 5's pages remember between clicks; it lives for the whole
// run and goes back to its initial values at every change of user.
struct Topic5State {
    VennState venn;
    FractionState fraction;
    RodState rods;
    BoardState board;
};

void resetTopic5State(Topic5State& state, RandomGenerator& random);

// What topic 5's pages and exercises are handed: the page's context with this
// room's state.
using Topic5Context = RoomContext<Topic5State>;
using Topic5Behaviour = LessonBehaviour<Topic5State>;
using Topic5Page = RoomLessonPage<Topic5State>;

// The room's lesson pages in reading order (topic5_pages.h names each) and its
// exercise set.
std::span<const Topic5Page* const> topic5LessonPages();
const TopicExercises<Topic5State>& topic5Exercises();

}  // namespace numira
