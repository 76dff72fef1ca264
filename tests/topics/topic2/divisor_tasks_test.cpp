// Topic 2's divisor tasks: the two questions' answers without a window, and the page on
// the scripted host (its boxes, the messages, empty boxes after leaving).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic2/divisor_tasks_rules.h"
#include "topics/topic2/topic2_page_fixture.h"

namespace numira {
namespace {

// Tests the two divisor questions, first as a plain function of question and typed text, then on
// screen 222. There each question has its own edit box and its own check, and the tests type,
// click and read back the verdicts. The page tests also pin down the click areas, the red text
// under the pointer and the removal of the boxes when the page is left, after which they come back
// empty.
struct AnswerCase {
    DivisorQuestion question;
    std::string typed;
    bool right;
};

// The two questions read their text differently. Rows takes a leading number, so "  13" and "13
// radov" pass, while SumDivisor refuses " 6", "6 " and "+6". Both refuse 0, empty text and
// multiples such as 78 = 2 * 39 or 1476 = 2 * 738.
const AnswerCase kAnswerCases[] = {
    // Into how many equal rows the 39 pupils can stand.
    {DivisorQuestion::Rows, "1", true},
    {DivisorQuestion::Rows, "3", true},
    {DivisorQuestion::Rows, "13", true},
    {DivisorQuestion::Rows, "39", true},
    {DivisorQuestion::Rows, "40", false},
    {DivisorQuestion::Rows, "2", false},
    {DivisorQuestion::Rows, "78", false},
    {DivisorQuestion::Rows, "0", false},
    {DivisorQuestion::Rows, "", false},
    {DivisorQuestion::Rows, "abc", false},
    {DivisorQuestion::Rows, "-3", false},
    {DivisorQuestion::Rows, "  13", true},
    {DivisorQuestion::Rows, "13 radov", true},
    {DivisorQuestion::Rows, "4294967309", false},  // 2^32 + 13 is no 13
    // A divisor of 246 + 492 = 738, typed as digits only.
    {DivisorQuestion::SumDivisor, "41", true},
    {DivisorQuestion::SumDivisor, "6", true},
    {DivisorQuestion::SumDivisor, "738", true},
    {DivisorQuestion::SumDivisor, "1", true},
    {DivisorQuestion::SumDivisor, "2", true},
    {DivisorQuestion::SumDivisor, "369", true},
    {DivisorQuestion::SumDivisor, "5", false},
    {DivisorQuestion::SumDivisor, "0", false},
    {DivisorQuestion::SumDivisor, "", false},
    {DivisorQuestion::SumDivisor, "1476", false},
    {DivisorQuestion::SumDivisor, " 6", false},
    {DivisorQuestion::SumDivisor, "6 ", false},
    {DivisorQuestion::SumDivisor, "+6", false},
};

TEST(DivisorTasksRules, RightExactlyForTheDivisors) {
    for (const AnswerCase& c : kAnswerCases)
        EXPECT_EQ(divisorAnswerRight(c.question, c.typed), c.right)
            << "question " << static_cast<int>(c.question) + 1 << " [" << c.typed << "]";
}

using testing::kRightShown;
using testing::kWrongShown;
using testing::Topic2PageFixture;

constexpr Point kCheckFirst{120, 190};
constexpr Point kCheckSecond{120, 420};

TEST(DivisorTasksPage, EachQuestionHasItsBoxAndItsCheck) {
    Topic2PageFixture f(222);
    const auto boxes = f.host.editBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->rect, Rect::fromSize(100, 130, 30, 20));
    EXPECT_EQ(boxes[1]->rect, Rect::fromSize(100, 360, 30, 20));
    EXPECT_EQ(boxes[0]->border, EditBorder::Bordered);
    EXPECT_EQ(boxes[1]->border, EditBorder::Bordered);

    struct Step {
        int box;
        const char* typed;
        Point check;
        std::string shown;
    };
    const Step steps[] = {
        {1, "13", kCheckFirst, kRightShown},  {1, "40", kCheckFirst, kWrongShown},  {1, "0", kCheckFirst, kWrongShown},
        {2, "41", kCheckSecond, kRightShown}, {2, " 6", kCheckSecond, kWrongShown}, {2, "5", kCheckSecond, kWrongShown},
    };
    for (const Step& step : steps) {
        f.type(step.box, step.typed);
        f.click(step.check.x, step.check.y);
        EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{step.shown}) << step.typed;
    }
    // The boxes keep what was typed, and the page stays.
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"0", "5"}));
    EXPECT_EQ(f.screen(), 222);
    // The checks' edges: inside the click rectangle or the word's button answers,
    // beyond both does nothing.
    f.click(170, 200);
    f.click(100, 410);
    f.click(97, 190);
    f.click(120, 409);
    EXPECT_EQ(f.takeVerdicts().size(), 4u);
    f.click(180, 190);
    f.click(95, 190);
    f.click(120, 201);
    f.click(120, 407);
    EXPECT_TRUE(f.takeVerdicts().empty());
}

// The boxes are removed together with the page, whether it is left by a button or by a menu
// command, and what was typed is not kept for the return.
TEST(DivisorTasksPage, LeavingAndReturningGivesEmptyBoxes) {
    Topic2PageFixture f(222);
    f.type(1, "13");
    f.type(2, "41");
    f.click(720, 540);  // back
    EXPECT_EQ(f.screen(), 221);
    EXPECT_TRUE(f.host.editBoxes().empty());
    f.click(760, 540);  // forward
    EXPECT_EQ(f.screen(), 222);
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"", ""}));
    // A menu command removes them as well.
    f.type(1, "3");
    f.menu(40006);
    EXPECT_EQ(f.screen(), 21);
    EXPECT_TRUE(f.host.editBoxes().empty());
}

TEST(DivisorTasksPage, SkontrolujTurnsRedUnderThePointer) {
    Topic2PageFixture f(222);
    f.move(150, 190);
    EXPECT_TRUE(f.drew("text 100 180 #FF0000 \"Skontroluj\""));
    // Only the check under the pointer turns red, so the second one must be drawn in black while
    // the pointer is on the first.
    EXPECT_TRUE(f.drew("text 100 410 #000000 \"Skontroluj\""));
    f.move(150, 425);
    EXPECT_TRUE(f.drew("text 100 410 #FF0000 \"Skontroluj\""));
}

// Enter in a box checks its own question (the "Skontroluj" below it); the pointer is
// the hand over a check word and the arrow beside it.
TEST(DivisorTasksPage, EnterChecksTheQuestionOfItsBoxAndTheWordsShowTheHand) {
    Topic2PageFixture f(222);
    f.type(1, "13");
    f.type(2, "5");
    ASSERT_TRUE(f.host.pressEnterInBox(2));
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kWrongShown});
    ASSERT_TRUE(f.host.pressEnterInBox(1));
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightShown});
    f.type(2, "41");
    ASSERT_TRUE(f.host.pressEnterInBox(2));
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightShown});

    f.move(120, 190);
    EXPECT_EQ(f.host.pointer(), PointerShape::Hand);
    f.move(300, 250);
    EXPECT_EQ(f.host.pointer(), PointerShape::Arrow);
    f.move(120, 420);
    EXPECT_EQ(f.host.pointer(), PointerShape::Hand);
}

}  // namespace
}  // namespace numira
