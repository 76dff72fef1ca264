// Topic 5's exercise set: the acceptance tests of its five exercises, their boxes and
// panel texts, and one exercise solved on the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_set_cases.h"
#include "topics/topic5/topic5.h"

namespace numira {
namespace {

using testing::AcceptanceCase;
using testing::BoxCase;
using testing::ExercisePageFixture;

// A row gives the exercise number, the typed texts in box order and whether they are accepted.
// Leading zeros pass ("04" for 4), while a space on either side of the number does not. Exercise 5
// takes its pairs in either order, and the numbers within a pair may be swapped. The accepted
// pairs have greatest common divisor 2 and least common multiple 180, so 6 and 60 fail although 6
// * 60 = 360 like the others.
const AcceptanceCase kAcceptanceCases[] = {
    {1, {"60", "60", "437"}, true},
    {1, {"60", "30", "437"}, false},
    {1, {"30", "30", "1748"}, false},
    {1, {"60", "60", ""}, false},
    {1, {" 60", "60", "437"}, false},
    {2, {"317", "180"}, true},
    {2, {"634", "360"}, false},
    {2, {"180", "317"}, false},
    {3, {"4"}, true},
    {3, {"04"}, true},
    {3, {"4 "}, false},
    {3, {"5"}, false},
    {4, {"14"}, true},
    {4, {"7"}, false},
    {4, {""}, false},
    {5, {"18", "20", "10", "36", "4", "90", "2", "180"}, true},
    {5, {"20", "18", "36", "10", "90", "4", "180", "2"}, true},
    {5, {"2", "180", "90", "4", "18", "20", "36", "10"}, true},
    // One pair four times is not four pairs.
    {5, {"18", "20", "18", "20", "18", "20", "18", "20"}, false},
    {5, {"18", "20", "20", "18", "4", "90", "2", "180"}, false},
    {5, {"6", "60", "10", "36", "4", "90", "2", "180"}, false},
    {5, {"18", "20", "10", "36", "4", "90", "2", ""}, false},
    {5, {"18", "20", "10", "36", "4", "90", "180", "180"}, false},
};

TEST(Topic5Exercises, AcceptExactlyTheRightAnswers) { testing::expectAcceptance(topic5Exercises(), kAcceptanceCases); }

// A panel code is 500 + 10 * exercise + 1 for the hint and + 2 for the solution, so exercise 4 has
// 541 and 542.
TEST(Topic5Exercises, PanelTextsHaveTheirCodes) {
    const ExercisePage& page = exercisePage(5);
    // A wrong count stops the test here, before the loop looks up exercises 1 to 5 by number.
    ASSERT_EQ(topic5Exercises().exercises.size(), 5u);
    for (int exercise = 1; exercise <= 5; ++exercise) {
        const ExerciseDefinition& definition = testing::exerciseOf(topic5Exercises(), exercise);
        ASSERT_NE(definition.hint, nullptr);
        ASSERT_NE(definition.solution, nullptr);
        EXPECT_EQ(panelText(page, topic5Exercises(), 500 + exercise * 10 + 1), definition.hint);
        EXPECT_EQ(panelText(page, topic5Exercises(), 500 + exercise * 10 + 2), definition.solution);
    }
    // Converting to std::string makes this a comparison of characters. The number in the text
    // agrees with the accepted answer 14 of exercise 4.
    EXPECT_EQ(std::string(panelText(page, topic5Exercises(), 542)), "Počet všetkých dvojíc je 14.");
}

// The right answers typed here for exercise 5 are in yet another order than in the acceptance
// table, and its boxes are the ones expected without a border.
TEST(Topic5ExercisePage, EachExerciseHasItsBoxesAndTheyHoldTheRightAnswer) {
    ExercisePageFixture f(253);
    const BoxCase cases[] = {
        {1,
         {Rect::fromSize(180, 298, 30, 20), Rect::fromSize(270, 298, 30, 20), Rect::fromSize(180, 348, 30, 20)},
         {"60", "60", "437"}},
        {2, {Rect::fromSize(420, 326, 30, 20), Rect::fromSize(420, 355, 30, 20)}, {"317", "180"}},
        {3, {Rect::fromSize(280, 348, 20, 20)}, {"04"}},
        {4, {Rect::fromSize(140, 348, 30, 20)}, {"14"}},
        {5,
         {Rect::fromSize(60, 331, 30, 20), Rect::fromSize(115, 331, 30, 20), Rect::fromSize(190, 331, 30, 20),
          Rect::fromSize(245, 331, 30, 20), Rect::fromSize(320, 331, 30, 20), Rect::fromSize(375, 331, 30, 20),
          Rect::fromSize(450, 331, 30, 20), Rect::fromSize(505, 331, 30, 20)},
         {"180", "2", "4", "90", "36", "10", "18", "20"},
         EditBorder::Borderless},
    };
    // The points are read after this call because they come from the results it leaves in the
    // program: five solved exercises give topic 5 its 10 points.
    testing::expectBoxesTakeTheRightAnswers(f, cases);
    EXPECT_EQ(topicPoints(f.program.exercises.results, 5), 10);
}

// The typed pair is a right one, but it fills the places of all four. Checking the unchanged boxes
// a second time still counts as a second wrong answer.
TEST(Topic5ExercisePage, TwoWrongAnswersCloseTheExerciseWithTheSolution) {
    ExercisePageFixture f(253);
    f.select(5);
    f.type({"18", "20", "18", "20", "18", "20", "18", "20"});
    f.check();
    f.check();
    EXPECT_EQ(f.takeVerdicts(), (std::vector<std::string>{testing::kWrongVerdict, testing::kWrongVerdict}));
    EXPECT_EQ(f.slot(5, 5), (ExerciseSlot{2, 2, 0}));
    EXPECT_EQ(f.page(5).panelShown, 1);
}

// Halving 634/360 gives 317/180, so its value is right and just the form is not. 634/361 is a
// different number and 317/180 is the accepted answer.
TEST(Topic5ExercisePage, AnEqualFractionNotInLowestTermsIsANearMiss) {
    testing::expectNearMissScoresNothing(
        {5, 2, {"634", "360"}, "Zlomok je správny, ale dá sa ešte skrátiť.", {"634", "361"}, {"317", "180"}});
}

}  // namespace
}  // namespace numira
