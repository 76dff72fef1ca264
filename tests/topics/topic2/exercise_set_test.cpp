// Topic 2's exercise set: the acceptance tests of its five exercises, its answer boxes
// and panel texts, and the page walked through on the scripted host.
#include "topics/topic2/topic2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_set_cases.h"

namespace numira {
namespace {

using testing::AcceptanceCase;
using testing::BoxCase;
using testing::ExercisePageFixture;

const ExerciseDefinition& exercise(int number) { return testing::exerciseOf(topic2Exercises(), number); }

const AcceptanceCase kAcceptanceCases[] = {
    // A divisor of 750 greater than the remainder 18.
    {1, {"50"}, true},
    {1, {"750"}, true},
    {1, {"25"}, true},
    {1, {"375"}, true},
    {1, {" 30"}, true},
    {1, {"18"}, false},
    {1, {"19"}, false},
    {1, {"15"}, false},
    {1, {"6"}, false},
    {1, {"0"}, false},
    {1, {""}, false},
    {1, {"-50"}, false},
    {1, {"1500"}, false},
    {2, {"5"}, true},
    {2, {"4"}, false},
    {2, {"6"}, false},
    {2, {""}, false},
    // The remainder 0 must be typed.
    {3, {"0"}, true},
    {3, {""}, false},
    {3, {" 0"}, false},
    {3, {"x"}, false},
    {3, {"13"}, false},
    // Twelve arrows, 142 = 13.9 + 11.2 + 3.1; no more, no fewer.
    {4, {"12"}, true},
    {4, {"13"}, false},
    {4, {"11"}, false},
    {4, {""}, false},
    {5, {"60", "5"}, true},
    {5, {"5", "60"}, true},
    {5, {"15", "50"}, true},
    {5, {"50", "15"}, true},
    {5, {"30", "35"}, false},
    {5, {"35", "30"}, false},
    {5, {"60", "60"}, false},
    {5, {"5", "5"}, false},
    {5, {"65", "0"}, false},
    {5, {"60", ""}, false},
    {5, {"", ""}, false},
};

TEST(Topic2Exercises, AcceptExactlyTheRightAnswers) { testing::expectAcceptance(topic2Exercises(), kAcceptanceCases); }

TEST(Topic2Exercises, NoOtherTwelveArrowsOrFewerScore142) {
    // The fewest arrows, counted by a plain search over the target's values: the
    // accepted answer of exercise 4 is this number and the solution derives it.
    constexpr int kValues[] = {2, 3, 5, 11, 13};
    std::vector<int> fewest(143, 1000);
    fewest[0] = 0;
    for (int sum = 1; sum <= 142; ++sum)
        for (int value : kValues)
            if (value <= sum &&
                fewest[static_cast<std::size_t>(sum - value)] + 1 < fewest[static_cast<std::size_t>(sum)])
                fewest[static_cast<std::size_t>(sum)] = fewest[static_cast<std::size_t>(sum - value)] + 1;
    EXPECT_EQ(fewest[142], 12);
    EXPECT_TRUE(testing::accepts(topic2Exercises(), 4, {std::to_string(fewest[142])}));
    EXPECT_NE(std::string(exercise(4).solution).find("142 = 13.9 + 11.2 + 3.1"), std::string::npos);
}

TEST(Topic2Exercises, PanelTextsHaveTheirCodes) {
    const ExercisePage& page = exercisePage(2);
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(panelText(page, topic2Exercises(), 200 + number * 10 + 1), exercise(number).hint);
        EXPECT_EQ(panelText(page, topic2Exercises(), 200 + number * 10 + 2), exercise(number).solution);
        EXPECT_NE(exercise(number).hint, nullptr);
        EXPECT_NE(exercise(number).solution, nullptr);
    }
    EXPECT_EQ(panelText(page, topic2Exercises(), 261), nullptr);
    EXPECT_EQ(panelText(page, topic2Exercises(), 111), nullptr);
    // The last solution names the second answer instead of breaking off.
    EXPECT_NE(std::string(exercise(5).solution).find("ešte jedno \nriešenie: 5 + 60."), std::string::npos);
}

TEST(Topic2ExercisePage, EachExerciseHasItsBoxesAndAllRightGiveTenPoints) {
    ExercisePageFixture f(223);
    const Rect first = Rect::fromSize(100, 350, 30, 20);
    const std::vector<BoxCase> cases{
        {1, {first}, {"50"}},
        {2, {first}, {"5"}},
        {3, {first}, {"0"}},
        {4, {first}, {"12"}},
        {5, {first, Rect::fromSize(180, 350, 30, 20)}, {"60", "5"}},
    };
    testing::expectBoxesTakeTheRightAnswers(f, cases);
    EXPECT_EQ(topicPoints(f.program.exercises.results, 2), 10);
}

TEST(Topic2ExercisePage, FiguresAreDrawnWithTheStatement) {
    ExercisePageFixture f(223);
    f.select(2);
    // 4 to the 99th: the exponent raised after the 4, the line's rest after it.
    EXPECT_TRUE(f.drew("text 179 232 #000000 \"4\""));
    EXPECT_TRUE(f.drew("text 187 227 #000000 \"99\""));
    f.select(5);
    EXPECT_TRUE(f.drew("text 150 350 #000000 \"+\""));
}

TEST(Topic2ExercisePage, WrongTwiceShowsHintThenSolution) {
    ExercisePageFixture f(223);
    f.select(4);
    f.type({"13"});
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
    EXPECT_EQ(f.slot(4, 2), (ExerciseSlot{0, 1, 0}));
    f.click(testing::kQuietClick);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
    EXPECT_EQ(f.slot(4, 2), (ExerciseSlot{2, 2, 0}));
    EXPECT_EQ(topicPoints(f.program.exercises.results, 2), 0);
}

}  // namespace
}  // namespace numira
