// The typed questions of topic 3's lesson pages (screens 23 and 23103): the
// accepted answers as table cases and both pages on the scripted host.
#include "topics/topic3/lesson_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic3/topic3_page_fixture.h"

namespace numira {
namespace {

using testing::kRightVerdict;
using testing::kWrongVerdict;
using testing::Topic3PageFixture;

// The typed text is read as a number from its start: leading blanks and trailing letters do no
// harm, while an empty text, zero, one and a negative number are wrong. The largest right answer,
// 12233450, is twice the accepted 6116725, so 4 fails because it leaves a remainder, and 24466900
// fails because it is a multiple and not a divisor.
TEST(IntroQuestion, AcceptsEveryDivisorAboveOne) {
    struct Case {
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {"2", true},       {"5", true},         {"10", true},          {"25", true}, {"50", true}, {"12233450", true},
        {"6116725", true}, {"1", false},        {"0", false},          {"3", false}, {"", false},  {"-2", false},
        {"4", false},      {"24466900", false}, {"4294967298", false},  // 2^32 + 2 must not read as 2
        {"10abc", true},   {"  5", true},
    };
    for (const Case& c : cases) EXPECT_EQ(introAnswerRight(c.typed), c.right) << "[" << c.typed << "]";
}

// The pair 3 and 6 also multiplies to 18 but is wrong: the number 6 is divisible by both and not
// by 18. 2 and 9 share no divisor above one, so together they do decide it.
TEST(CriteriaQuestion, AcceptsTwoAndNineInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        bool right;
    };
    const Case cases[] = {
        {"2", "9", true},  {"9", "2", true},  {"3", "6", false}, {"18", "", false},
        {"2", "3", false}, {"9", "9", false}, {"", "", false},   {"1", "18", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(criteriaAnswerRight(c.first, c.second), c.right) << "[" << c.first << "] [" << c.second << "]";
}

// A point 10 right of and 5 below the place (150, 130) where the word Skontroluj is drawn.
constexpr int kIntroCheckX = 160, kIntroCheckY = 135;

TEST(IntroPage, AnswersTheQuestionAndForgetsTheBoxOnLeaving) {
    Topic3PageFixture page(23);
    ASSERT_EQ(page.boxTexts(), std::vector<std::string>{""});
    EXPECT_TRUE(page.drewText("desiatimi", "#FF0000"));
    page.click(kIntroCheckX, kIntroCheckY);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kWrongVerdict});  // the empty box
    page.type({"25"});
    page.click(kIntroCheckX, kIntroCheckY);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kRightVerdict});
    page.type({"3"});
    page.click(kIntroCheckX, kIntroCheckY);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kWrongVerdict});

    page.click(769, 540);  // on to screen 231 and back
    page.click(719, 540);
    // Stops here if the way back failed, because the box check below would then be about another
    // page.
    ASSERT_EQ(page.screen(), 23u);
    EXPECT_EQ(page.boxTexts(), std::vector<std::string>{""});
}

TEST(IntroPage, HighlightsSkontrolujUnderThePointer) {
    Topic3PageFixture page(23);
    bool red = false;
    // The whole entry is compared, so the word must turn red at its own place.
    for (const std::string& drawn : page.drawnByMove(kIntroCheckX, kIntroCheckY))
        red = red || drawn == "text 150 130 #FF0000 \"Skontroluj\"";
    EXPECT_TRUE(red);
    red = false;
    // The flag is reused, so it is cleared first. This search leaves out the position: a red word
    // anywhere fails.
    for (const std::string& drawn : page.drawnByMove(300, 300))
        red = red || drawn.find("#FF0000 \"Skontroluj\"") != std::string::npos;
    EXPECT_FALSE(red);
}

TEST(CriteriaPage, AnswersTheQuestion) {
    Topic3PageFixture page(23103);
    EXPECT_TRUE(page.drewText("osemnástimi?"));
    EXPECT_TRUE(page.drewText("dvanástimi", "#FF0000"));
    struct Case {
        std::vector<std::string> typed;
        std::string message;
    };
    // The boxes are not cleared between the cases. The third one is right only if typing 2 and 9
    // replaces the 3 and 6 left by the second.
    for (const Case& c : {Case{{"9", "2"}, kRightVerdict}, Case{{"3", "6"}, kWrongVerdict},
                          Case{{"2", "9"}, kRightVerdict}, Case{{"1", ""}, kWrongVerdict}}) {
        page.type(c.typed);
        page.click(260, 500);
        EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{c.message}) << c.typed[0] << " " << c.typed[1];
    }
    // Checking an answer, right or wrong, must not change the page.
    EXPECT_EQ(page.screen(), 23103u);
}

}  // namespace
}  // namespace numira
