// Topic 1's room: its state, its lesson pages (one row each) and its exercise set.
#pragma once

#include <span>

#include "exercises/exercise_definition.h"
#include "topics/topic1/banknote_rules.h"
#include "topics/topic1/decimal_notation_rules.h"
#include "topics/topic1/digit_sum_rules.h"
#include "ui/lesson_page.h"
#include "ui/random_generator.h"

namespace numira {

// Everything topic 1's pages remember between clicks; it lives for the whole run
// and goes back to its initial values at every change of user.
struct Topic1State {
    BanknotePageState banknotes;               // screen 2101
    DecimalNotationPageState decimalNotation;  // screen 211
    DigitSumPageState digitSums;               // screen 212
};

void resetTopic1State(Topic1State& state, RandomGenerator& random);

// What topic 1's pages and exercises are handed: the page's context with this
// room's state.
using Topic1Context = RoomContext<Topic1State>;
using Topic1Behaviour = LessonBehaviour<Topic1State>;
using Topic1Page = RoomLessonPage<Topic1State>;

// The room's lesson pages in reading order (topic1_pages.h names each) and its
// exercise set.
std::span<const Topic1Page* const> topic1LessonPages();
const TopicExercises<Topic1State>& topic1Exercises();

}  // namespace numira
