// The derivation pages of topic 3: which typed numbers are taken, the verdicts
// by four and by eleven, the filled-in derivation lines, and both pages on the
// scripted host.
#include "topics/topic3/derivation_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic3/derivation_formula.h"
#include "topics/topic3/topic3_page_fixture.h"

namespace numira {
namespace {

using testing::Topic3PageFixture;
using Boxes = std::vector<std::string>;

// The number of box texts picks the task: four texts give a four-digit number, six a six-digit
// one. Both kinds go through the same derivationNext, so one table can mix them.
struct InputCase {
    Boxes boxes;
    bool shown;
};

TEST(DerivationRules, TakeOneDigitPerBoxWithANonZeroFirst) {
    const InputCase cases[] = {
        {{"1", "2", "3", "6"}, true},
        {{"9", "0", "0", "0"}, true},
        {{"1", "2", "1", "0", "0", "0"}, true},
        {{"0", "2", "3", "6"}, false},   // no four-digit number
        {{"1", "", "3", "6"}, false},    // an empty box
        {{"1", "2", "7a", "6"}, false},  // a letter
        {{"1", "2", "12", "0"}, false},  // two digits in one box
        {{"1", "2", " 3", "6"}, false},  // a blank
        {{"1", "2", "-3", "6"}, false},  // a sign
        {{"10", "2", "3", "6"}, false},  // the first box with two digits
        {{"1", "0", "0", "0", "0", "x"}, false},
    };
    // Each row needs its own state. Once a number is shown, derivationNext answers Ignored, and a
    // later row would no longer reach the check of its boxes.
    for (const InputCase& c : cases) {
        DerivationPageState state;
        const DerivationOutcome outcome = derivationNext(state, c.boxes);
        std::string shown;
        // The brackets keep odd input readable in a failure: an empty box prints as "[]" and a
        // blank before a digit as "[ 3]".
        for (const std::string& box : c.boxes) shown += "[" + box + "]";
        EXPECT_EQ(outcome, c.shown ? DerivationOutcome::Shown : DerivationOutcome::Refused) << shown;
        EXPECT_EQ(state.resultShown, c.shown ? 1 : 0) << shown;
        // A refusal must not leave half a number behind. In the row 1, 2, 7a, 6 the first two
        // boxes are fine, yet the digits still have to equal those of an untouched state.
        if (!c.shown) {
            EXPECT_EQ(state.digits, DerivationPageState{}.digits) << shown;
        }
    }
}

TEST(DerivationRules, KeepTheShownNumberUntilStartedAgain) {
    DerivationPageState state;
    ASSERT_EQ(derivationNext(state, Boxes{"1", "2", "3", "6"}), DerivationOutcome::Shown);
    EXPECT_EQ(state.digits[0], 1);
    EXPECT_EQ(state.digits[3], 6);
    // 5555 would be a valid number, so Ignored rather than Refused shows that the shown result
    // blocks the call before the boxes matter.
    EXPECT_EQ(derivationNext(state, Boxes{"5", "5", "5", "5"}), DerivationOutcome::Ignored);
    // Powers count from the units while the array counts from the left. With four digits of 1236,
    // power 0 is digits[3] = 6 and power 3 is digits[0] = 1.
    EXPECT_EQ(digitAtPower(state, 4, 0), 6);
    EXPECT_EQ(digitAtPower(state, 4, 3), 1);
    // Starting again clears the flag and the digits together. Only then is the same 5555 that was
    // ignored above accepted.
    derivationAgain(state);
    EXPECT_EQ(state.resultShown, 0);
    EXPECT_EQ(state.digits, DerivationPageState{}.digits);
    EXPECT_EQ(derivationNext(state, Boxes{"5", "5", "5", "5"}), DerivationOutcome::Shown);
}

// The expected verdict is written by hand, so the rule under test and plain division are both
// measured against it instead of against each other.
struct VerdictCase {
    Boxes boxes;
    bool divisible;
};

TEST(DerivationRules, DivisibilityByFourFollowsTheLastTwoDigits) {
    const VerdictCase cases[] = {
        {{"1", "2", "3", "6"}, true},  {{"1", "2", "3", "4"}, false}, {{"9", "0", "0", "0"}, true},
        {{"7", "7", "0", "8"}, true},  {{"1", "0", "1", "0"}, false}, {{"3", "3", "9", "6"}, true},
        {{"1", "1", "0", "2"}, false},
    };
    for (const VerdictCase& c : cases) {
        DerivationPageState state;
        // The verdict is read from the digits that derivationNext stored, so a refused row would
        // make the checks below meaningless. The ASSERT ends the test there.
        ASSERT_EQ(derivationNext(state, c.boxes), DerivationOutcome::Shown);
        // The texts are joined before the conversion: "1", "2", "3", "6" become "1236" and then
        // 1236, whose last two digits 36 = 4 . 9 give the verdict.
        const int number = std::stoi(c.boxes[0] + c.boxes[1] + c.boxes[2] + c.boxes[3]);
        EXPECT_EQ(divisibleByFour(state), c.divisible) << number;
        // This line guards the table itself: a mistyped expectation fails here even if the rule
        // happens to agree with it.
        EXPECT_EQ(number % 4 == 0, c.divisible) << number;
    }
}

// The sum starts with a plus at the units. For 121000 it is 0 - 0 + 0 - 1 + 2 - 1 = 0, and for
// 918181 it is 1 - 8 + 1 - 8 + 1 - 9 = -22. Negative sums therefore have to count as multiples of
// eleven too.
TEST(DerivationRules, DivisibilityByElevenFollowsTheAlternatingSum) {
    const VerdictCase cases[] = {
        {{"1", "2", "1", "0", "0", "0"}, true},                                           // 121 . 1000
        {{"1", "0", "0", "0", "0", "0"}, false}, {{"9", "0", "2", "0", "0", "0"}, true},  // the alternating sum is -11
        {{"9", "0", "9", "0", "9", "0"}, false},                                          // -27
        {{"9", "1", "8", "1", "8", "1"}, true},                                           // 918181 = 11 . 83471
        {{"1", "0", "0", "0", "0", "1"}, true},                                           // 100001 = 11 . 9091
        {{"9", "9", "9", "9", "9", "8"}, false},
    };
    for (const VerdictCase& c : cases) {
        DerivationPageState state;
        ASSERT_EQ(derivationNext(state, c.boxes), DerivationOutcome::Shown);
        std::string digits;
        // Six boxes of one digit each give at most 999999, which fits the int that std::stoi
        // returns.
        for (const std::string& box : c.boxes) digits += box;
        EXPECT_EQ(divisibleByEleven(state), c.divisible) << digits;
        EXPECT_EQ(std::stoi(digits) % 11 == 0, c.divisible) << digits;
    }
}

TEST(DerivationLines, PutTheDigitsInRedAndTheFactorInGreen) {
    DerivationPageState state;
    ASSERT_EQ(derivationNext(state, Boxes{"1", "2", "3", "6"}), DerivationOutcome::Shown);
    // In the pattern "$k" stands for the digit at power k, so for 1236 $3 is 1 and $0 is 6, and
    // text between two % signs turns green. Neighbouring digits stay separate pieces, and markup
    // such as "^{2}" passes through as black text.
    const std::vector<FormulaPiece> pieces = fillDerivationLine("$3$2.100 + $1$0 = %11%.$0^{2}", state, 4);
    const std::vector<FormulaPiece> expected{
        {"1", kRed},     {"2", kRed},    {".100 + ", kBlack}, {"3", kRed}, {"6", kRed},
        {" = ", kBlack}, {"11", kGreen}, {".", kBlack},       {"6", kRed}, {"^{2}", kBlack},
    };
    // The sizes have to agree before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(pieces.size(), expected.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].formula, expected[i].formula) << i;
        EXPECT_EQ(pieces[i].colour, expected[i].colour) << i;
    }
}

// Screen 231.
constexpr int kNextX = 180, kNextY = 95;
// A point on "Znovu" of this screen only; the page by eleven has its button lower, at y 500.
constexpr int kAgainX = 560, kAgainY = 485;
// Messages are compared as whole entries: the kind, a space and the text in quotes.
const std::string kRefusedByFour = "refused \"Zadali ste nesprávne 4-ciferné číslo!\"";

TEST(ByFourPage, ShowsTheDerivationAndTheVerdict) {
    struct Case {
        Boxes boxes;
        const char* verdict;
    };
    // The rows differ only in the last digit, 36 against 34, so the change of verdict comes from
    // the last two digits.
    for (const Case& c : {Case{{"1", "2", "3", "6"}, "Číslo, ktoré ste zadali, je deliteľné štyrmi."},
                          Case{{"1", "2", "3", "4"}, "Číslo, ktoré ste zadali, nie je deliteľné štyrmi."}}) {
        // The page is rebuilt for each number, because an accepted one makes "Ďalej" do nothing
        // until "Znovu" is clicked.
        Topic3PageFixture page(231);
        // Checked before the click, so that the derivation text found afterwards must come from
        // it.
        EXPECT_FALSE(page.drewText("mocnín desiatky"));
        page.type(c.boxes);
        page.click(kNextX, kNextY);
        EXPECT_TRUE(page.takeVerdicts().empty());
        // A search for part of a text is enough to tell the verdicts apart: "zadali, je" does not
        // occur in "zadali, nie je".
        EXPECT_TRUE(page.drewText(c.verdict)) << c.verdict;
        EXPECT_TRUE(page.drewText("Z prvej témy vieme, že zadané štvorciferné číslo"));
        // The digits stand in red in the expansion and in the regrouped number.
        for (const std::string& digit : c.boxes) EXPECT_TRUE(page.drewText("\"" + digit + "\"", "#FF0000")) << digit;
        EXPECT_TRUE(page.drewText("ôsmimi", "#FF0000"));
    }
}

// (A box of the page is one digit wide: two digits cannot be typed into it, and
// the rules refuse them should they get there.)
TEST(ByFourPage, RefusesWhatIsNotAFourDigitNumber) {
    // One row for each reason to refuse: a leading zero, an empty box and a letter.
    for (const Boxes& boxes : {Boxes{"0", "2", "3", "6"}, Boxes{"1", "", "3", "6"}, Boxes{"1", "2", "a", "6"}}) {
        Topic3PageFixture page(231);
        page.type(boxes);
        page.click(kNextX, kNextY);
        // Comparing the whole list also catches a second message for the same click.
        EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kRefusedByFour}) << boxes[1] << boxes[2];
        EXPECT_EQ(page.program.topic3.lessons.byFour.resultShown, 0);
        EXPECT_EQ(page.boxTexts(), boxes);  // the boxes keep their text
    }
}

// Enter in any of the four boxes does what "Ďalej" does: refuses, or shows the result.
TEST(ByFourPage, EnterInABoxGoesOnAsDalejDoes) {
    Topic3PageFixture page(231);
    page.type({"0", "2", "3", "6"});
    // Boxes are counted from 1 here. Enter is pressed in the second box although the fault is in
    // the first, so the whole number is judged and not just the box with the cursor.
    ASSERT_TRUE(page.host.pressEnterInBox(2));
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kRefusedByFour});
    // Only the first box changes. The 2, 3 and 6 typed before are still there, which makes the
    // number 1236.
    page.type(1, "1");
    ASSERT_TRUE(page.host.pressEnterInBox(4));
    // The key goes straight to the host, so the pending paint has to be flushed before the drawn
    // texts are searched.
    page.host.flushPaint();
    EXPECT_TRUE(page.takeVerdicts().empty());
    EXPECT_EQ(page.program.topic3.lessons.byFour.resultShown, 1);
    EXPECT_TRUE(page.drewText("Číslo, ktoré ste zadali, je deliteľné štyrmi."));
}

TEST(ByFourPage, KeepsTheDerivationWhenLeftAndIgnoresDalejUntilZnovu) {
    Topic3PageFixture page(231);
    page.type({"9", "0", "0", "0"});
    page.click(kNextX, kNextY);
    page.leaveAndReturn(700,
                        150);  // to 23 and back by the second section's button
    ASSERT_EQ(page.screen(), 231u);
    // The boxes come back empty although the derivation is still shown: its digits are kept in the
    // program's state and not read from the boxes again.
    EXPECT_EQ(page.boxTexts(), (Boxes{"", "", "", ""}));
    EXPECT_TRUE(page.drewText("Číslo, ktoré ste zadali, je deliteľné štyrmi."));

    // "Ďalej" now does nothing, not even with a wrong number, and is not
    // highlighted.
    page.type({"0", "0", "0", "0"});
    // 0000 would be refused on a fresh page. No message and an unchanged first digit 9 show that
    // the click is dropped before the number is looked at.
    page.click(kNextX, kNextY);
    EXPECT_TRUE(page.takeVerdicts().empty());
    EXPECT_EQ(page.program.topic3.lessons.byFour.digits[0], 9);
    for (const std::string& drawn : page.drawnByMove(kNextX, kNextY))
        EXPECT_EQ(drawn.find("#FF0000 \"Ďalej\""), std::string::npos) << drawn;

    // "Znovu" removes the result but leaves the typed 0000 in the boxes, so the pupil can correct
    // it there.
    page.click(kAgainX, kAgainY);
    EXPECT_EQ(page.program.topic3.lessons.byFour.resultShown, 0);
    EXPECT_FALSE(page.drewText("Číslo, ktoré ste zadali"));
    EXPECT_EQ(page.boxTexts(), (Boxes{"0", "0", "0", "0"}));
    // The counterpart of the search above: the same movement must now draw "Ďalej" in red, which
    // shows that the earlier absence was not due to a wrong position.
    bool highlighted = false;
    for (const std::string& drawn : page.drawnByMove(kNextX, kNextY))
        highlighted = highlighted || drawn.find("#FF0000 \"Ďalej\"") != std::string::npos;
    EXPECT_TRUE(highlighted);
    page.type({"1", "2", "3", "4"});
    page.click(kNextX, kNextY);
    EXPECT_TRUE(page.drewText("Číslo, ktoré ste zadali, nie je deliteľné štyrmi."));
}

TEST(ByFourPage, StartsAfreshForTheNextPupil) {
    Topic3PageFixture page(231);
    page.type({"1", "2", "3", "6"});
    page.click(kNextX, kNextY);
    // The digits are cleared along with the flag, so nothing of 1236 is left for the next pupil.
    resetUserState(page.program, page.host);
    EXPECT_EQ(page.program.topic3.lessons.byFour.resultShown, 0);
    EXPECT_EQ(page.program.topic3.lessons.byFour.digits, DerivationPageState{}.digits);
}

// Screen 23102.
TEST(ByElevenPage, ShowsTheVerdictOrRefuses) {
    // Exactly one of the two texts is set in each row: a refused number has no verdict and an
    // accepted one no message.
    struct Case {
        Boxes boxes;
        const char* message;  // nullptr: accepted
        const char* verdict;
    };
    const Case cases[] = {
        {{"1", "2", "1", "0", "0", "0"}, nullptr, "Číslo, ktoré ste zadali, je deliteľné jedenástimi."},
        {{"1", "0", "0", "0", "0", "0"}, nullptr, "Číslo, ktoré ste zadali, nie je deliteľné jedenástimi."},
        {{"1", "2", "1", "0", "0", "x"}, "refused \"Zadali ste nesprávne 6-ciferné číslo!\"", nullptr},
        {{"0", "2", "1", "0", "0", "0"}, "refused \"Zadali ste nesprávne 6-ciferné číslo!\"", nullptr},
    };
    for (const Case& c : cases) {
        Topic3PageFixture page(23102);
        page.type(c.boxes);
        page.click(260, 95);
        const std::vector<std::string> messages = page.takeVerdicts();
        // A refused row ends here, since its verdict is nullptr and there is no text to look for.
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_EQ(page.program.topic3.lessons.byEleven.resultShown, 0);
            continue;
        }
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(page.drewText(c.verdict)) << c.verdict;
        EXPECT_TRUE(page.drewText("Úpravou dostávame:"));
        // The quotes belong to the searched text, so only a piece that is exactly 11 matches and
        // not a longer one containing it.
        EXPECT_TRUE(page.drewText("\"11\"", "#008000"));
        page.click(560, 500);  // "Znovu"
        // Both verdicts begin with these words, so their absence rules out either one.
        EXPECT_FALSE(page.drewText("Číslo, ktoré ste zadali"));
    }
}

}  // namespace
}  // namespace numira
