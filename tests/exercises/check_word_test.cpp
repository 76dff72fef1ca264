// "Skontroluj" looks the same however often the pointer passes over it: each hover
// repaints its button whole. Enter in an answer box does what a click on it does.
#include <gtest/gtest.h>

#include "exercises/exercise_page_fixture.h"

namespace numira {
namespace {

using testing::ExercisePageFixture;

QImage checkButtonPixels(const ExercisePageFixture& f) {
    return f.host.screenImage().copy(
        QRect(kCheckFrame.left - 2, kCheckFrame.top - 2, kCheckFrame.width() + 4, kCheckFrame.height() + 4));
}

TEST(CheckWord, LooksTheSameAfterOneAndAfterAHundredPassesOfThePointer) {
    ExercisePageFixture f;
    f.select(1);
    const QImage painted = checkButtonPixels(f);
    const Point over{kCheckButton.left + 20, kCheckButton.top + 8};
    const Point away{300, 300};

    f.move(over.x, over.y);
    const QImage highlightedOnce = checkButtonPixels(f);
    f.move(away.x, away.y);
    const QImage afterOnePass = checkButtonPixels(f);
    for (int pass = 0; pass < 99; ++pass) {
        f.move(over.x, over.y);
        f.move(away.x, away.y);
    }
    EXPECT_EQ(checkButtonPixels(f), afterOnePass);
    EXPECT_EQ(afterOnePass, painted);
    f.move(over.x, over.y);
    EXPECT_EQ(checkButtonPixels(f), highlightedOnce);
    EXPECT_NE(highlightedOnce, painted);  // the red look differs from the black one
}

TEST(CheckWord, EnterInABoxChecksTheChosenExerciseAsAClickDoes) {
    ExercisePageFixture f;
    f.select(1);
    f.type({"28", "19", "7", "3"});
    ASSERT_TRUE(f.host.pressEnterInBox(3));
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kRightVerdict});
    EXPECT_EQ(f.slot(1).points, 2);  // scored as a check does
    f.select(2);
    f.type({"1", "1", "1", "1"});
    ASSERT_TRUE(f.host.pressEnterInBox(1));
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
}

}  // namespace
}  // namespace numira
