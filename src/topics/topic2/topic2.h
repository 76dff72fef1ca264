// Topic 2's room: its state, its lesson pages (one row each) and its exercise set.
#pragma once

#include <span>

#include "exercises/exercise_definition.h"
#include "topics/topic2/fruit_crates_rules.h"
#include "ui/lesson_page.h"
#include "ui/random_generator.h"

namespace numira {

// Everything topic 2's pages remember between clicks; it lives for the whole run and
// goes back to its initial values at every change of user. Only the fruit crates
// remember anything: the divisor tasks record nothing.
struct Topic2State {
    FruitBoxPageState fruitCrates;
};

void resetTopic2State(Topic2State& state, RandomGenerator& random);

// What topic 2's pages and exercises are handed: the page's context with this
// room's state.
using Topic2Context = RoomContext<Topic2State>;
using Topic2Behaviour = LessonBehaviour<Topic2State>;
using Topic2Page = RoomLessonPage<Topic2State>;

// The room's lesson pages in reading order (topic2_pages.h names each) and its
// exercise set.
std::span<const Topic2Page* const> topic2LessonPages();
const TopicExercises<Topic2State>& topic2Exercises();

}  // namespace numira
