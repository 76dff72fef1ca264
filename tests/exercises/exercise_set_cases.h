// The tables every topic's exercise-set test runs: answers its exercises must accept
// or refuse, and the answer boxes each exercise shows with an answer that fits them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "exercises/exercise_definition.h"
#include "exercises/exercise_page_fixture.h"
#include "ui/answer_check.h"

namespace numira::testing {

using Answers = std::vector<std::string>;

template <typename State>
const ExerciseDefinition& exerciseOf(const TopicExercises<State>& set, int number) {
    return set.exercises[static_cast<std::size_t>(number - 1)];
}

// Whether the exercise takes the answers; they must fill its boxes exactly.
template <typename State>
bool accepts(const TopicExercises<State>& set, int number, const Answers& answers) {
    const ExerciseDefinition& definition = exerciseOf(set, number);
    EXPECT_EQ(definition.boxes.size(), answers.size()) << "exercise " << number;
    return answersAccepted(definition.check, answers);
}

struct AcceptanceCase {
    int exercise;
    Answers answers;
    bool right;
};

template <typename State>
void expectAcceptance(const TopicExercises<State>& set, std::span<const AcceptanceCase> cases) {
    for (const AcceptanceCase& c : cases) {
        std::string shown;
        for (const std::string& answer : c.answers) shown += "[" + answer + "]";
        EXPECT_EQ(accepts(set, c.exercise, c.answers), c.right) << "exercise " << c.exercise << " " << shown;
    }
}

struct BoxCase {
    int exercise;
    std::vector<Rect> places;
    Answers rightAnswer;
    EditBorder border = EditBorder::Bordered;
};

// Selects each case's exercise on the page, compares its boxes with the case's, types
// the right answer (which must fit whole) and checks that it is taken.
inline void expectBoxesTakeTheRightAnswers(ExercisePageFixture& f, std::span<const BoxCase> cases) {
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.exercise);
        f.select(c.exercise);
        const auto boxes = f.host.editBoxes();
        ASSERT_EQ(boxes.size(), c.places.size());
        for (std::size_t box = 0; box < boxes.size(); ++box) {
            EXPECT_EQ(boxes[box]->rect, c.places[box]) << "box " << box + 1;
            EXPECT_EQ(boxes[box]->border, c.border) << "box " << box + 1;
        }
        f.type(c.rightAnswer);
        EXPECT_EQ(f.boxTexts(), c.rightAnswer);
        f.check();
        EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightVerdict});
    }
}

// A near miss on an exercise: an answer of the right value in another form shows its
// text as information and changes neither result, help level nor points, however
// often it is checked; a wrong answer still costs the first try (the hint shows); the
// near miss again changes nothing; the right answer then earns the point after a hint.
struct NearMissCase {
    int topic;
    int exercise;
    Answers nearMiss;
    std::string nearText;
    Answers wrong;
    Answers right;
};

inline void expectNearMissScoresNothing(const NearMissCase& c) {
    SCOPED_TRACE("exercise " + std::to_string(c.exercise));
    ExercisePageFixture f(topicExercisePage(c.topic));
    const std::string near = nearVerdict(c.nearText);
    f.select(c.exercise);
    f.type(c.nearMiss);
    f.check();
    f.check();
    EXPECT_EQ(f.takeVerdicts(), (std::vector<std::string>{near, near}));
    EXPECT_EQ(f.slot(c.exercise, c.topic), ExerciseSlot{});
    f.type(c.wrong);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kWrongVerdict});
    const ExerciseSlot afterWrong{kResultUnanswered, kHelpHint, 0};
    EXPECT_EQ(f.slot(c.exercise, c.topic), afterWrong);
    f.type(c.nearMiss);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{near});
    EXPECT_EQ(f.slot(c.exercise, c.topic), afterWrong);
    f.type(c.right);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightVerdict});
    EXPECT_EQ(f.slot(c.exercise, c.topic), (ExerciseSlot{kResultRight, kHelpHint, 1}));
}

}  // namespace numira::testing
