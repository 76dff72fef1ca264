// Topic 4's room: its state, its lesson pages (one row each) and its exercise
// set.
#pragma once

#include <span>

#include "exercises/exercise_definition.h"
#include "topics/topic4/factor_tree_rules.h"
#include "ui/match_board.h"
#include "ui/lesson_page.h"
#include "ui/random_generator.h"

namespace numira {

// Everything topic 4's pages remember between clicks; it lives for the whole
// run and goes back to its initial values at every change of user.
struct Topic4State {
    MatchLinks primeMatch;       // screen 241: numbers, divisor lists, kinds
    FactorTreeState factorTree;  // screen 24101
    MatchLinks kindMatch;        // exercise 1 of the exercise set
};

void resetTopic4State(Topic4State& state, RandomGenerator& random);

// What topic 4's pages and exercises are handed: the page's context with this
// room's state.
using Topic4Context = RoomContext<Topic4State>;
using Topic4Behaviour = LessonBehaviour<Topic4State>;
using Topic4Page = RoomLessonPage<Topic4State>;

// The room's lesson pages in reading order (topic4_pages.h names each) and its
// exercise set.
std::span<const Topic4Page* const> topic4LessonPages();
const TopicExercises<Topic4State>& topic4Exercises();

}  // namespace numira
