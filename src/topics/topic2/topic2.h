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

std::span<const LessonPage> topic2LessonPages();
const TopicExercises& topic2Exercises();

// The rows of each page family: the fruit crates (22), the divisibility lessons (221,
// 22101) and the divisor tasks (222).
const LessonPage& fruitCratesRow();
std::span<const LessonPage> divisibilityLessonRows();
const LessonPage& divisorTasksRow();

}  // namespace numira
