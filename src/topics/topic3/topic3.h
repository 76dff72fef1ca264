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

std::span<const LessonPage> topic3LessonPages();
const TopicExercises& topic3Exercises();

// The rows of each family (screens 23, 231, 23101, 23102, 23103 and 232, 23201,
// 23202, 23203).
std::span<const LessonPage> topic3LessonRows();
std::span<const LessonPage> topic3PracticeRows();

}  // namespace numira
