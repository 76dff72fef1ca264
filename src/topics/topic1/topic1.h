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

std::span<const LessonPage> topic1LessonPages();
const TopicExercises& topic1Exercises();

}  // namespace numira
