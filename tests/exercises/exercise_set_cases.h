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

inline const ExerciseDefinition& exerciseOf(const TopicExercises& set, int number) {
    return set.exercises[static_cast<std::size_t>(number - 1)];
}

// Whether the exercise takes the answers; they must fill its boxes exactly.
inline bool accepts(const TopicExercises& set, int number, const Answers& answers) {
    const ExerciseDefinition& definition = exerciseOf(set, number);
    EXPECT_EQ(definition.boxes.size(), answers.size()) << "exercise " << number;
    return answersAccepted(definition.check, answers);
}

struct AcceptanceCase {
    int exercise;
    Answers answers;
    bool right;
};

inline void expectAcceptance(const TopicExercises& set, std::span<const AcceptanceCase> cases) {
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
        EXPECT_EQ(f.takeMessages(), std::vector<std::string>{kRightMessage});
    }
}

}  // namespace numira::testing
