// "Skontroluj" looks the same however often the pointer passes over it: each hover
// repaints the background under the word before its text.
#include <gtest/gtest.h>

#include "exercises/exercise_page_fixture.h"

namespace numira {
namespace {

using testing::ExercisePageFixture;

QImage checkButtonPixels(const ExercisePageFixture& f) {
    return f.host.screenImage().copy(QRect(kCheckFrame.left - 2, kCheckFrame.top - 2, kCheckFrame.width() + 4,
                                           kCheckFrame.height() + 4));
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

}  // namespace
}  // namespace numira
