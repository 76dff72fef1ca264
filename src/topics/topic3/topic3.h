// Topic 3's room: its state, its lesson pages (one row each) and its exercise set.
// The pages come in two families, each with its own state and rows: the lessons
// and derivations of the first two sections, and the practice pages of the third
// section with the exercise set.
#pragma once

#include <span>

#include "exercises/exercise_definition.h"
#include "topics/topic3/lesson_state.h"
#include "topics/topic3/practice_state.h"
#include "ui/lesson_page.h"
#include "ui/random_generator.h"

namespace numira {

// Everything topic 3's pages remember between clicks; it lives for the whole run
// and goes back to its initial values at every change of user.
struct Topic3State {
    Topic3LessonState lessons;
    Topic3PracticeState practice;
};

void resetTopic3State(Topic3State& state, RandomGenerator& random);

// What topic 3's pages and exercises are handed: the page's context with this
// room's state.
using Topic3Context = RoomContext<Topic3State>;
using Topic3Behaviour = LessonBehaviour<Topic3State>;
using Topic3Page = RoomLessonPage<Topic3State>;

// The room's lesson pages in reading order (topic3_pages.h names each) and its
// exercise set.
std::span<const Topic3Page* const> topic3LessonPages();
const TopicExercises<Topic3State>& topic3Exercises();

}  // namespace numira
