// Topic 5's pages on the scripted host: the reactions of each page through clicks and
// typed boxes, the messages shown, what survives leaving, and where every button of
// every page leads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "exercises/exercise_page_fixture.h"
#include "topics/topic5/topic5.h"
#include "support/room_pages.h"

namespace numira {
namespace {

using testing::ExercisePageFixture;

// The fraction and rods tests expect these two texts; the diagram and practice tests compare with
// testing::kRightVerdict and testing::kWrongVerdict instead.
const std::string kRightWide = "right \"Správne\"";
const std::string kWrongWide = "wrong \"Nesprávne\"";

// Opens the given topic 5 screen and adds access to the topic's state, so a test can compare what
// a click changed with what the page then draws.
class Topic5Page : public ExercisePageFixture {
public:
    explicit Topic5Page(ScreenId screen) : ExercisePageFixture(screen) {}
    Topic5State& state() { return program.topic5; }
    // Requests a repaint and carries it out at once. Call it after a change and before asking
    // drew() about the new picture.
    void repaintAll() {
        host.invalidate(std::nullopt, false);
        host.flushPaint();
    }
    // Reading takes the messages away, so the next call returns what was shown since this one.
    // Refusals from the fraction page arrive here as well as the right and wrong verdicts.
    std::vector<std::string> messages() { return takeVerdicts(); }
};

constexpr Point kDiagramCheck{330, 305};
constexpr Point kDiagramPutBack{555, 305};
constexpr Point kBack{710, 540};

// No number is moved into the diagram, so the verdict rests on the typed text alone, and the last
// check confirms that judging moves no number either.
TEST(Topic5DiagramPage, TheTypedDivisorIsJudgedWithoutTheDiagram) {
    Topic5Page page(25);
    ASSERT_EQ(page.host.editBoxes().size(), 1u);
    EXPECT_EQ(page.host.editBoxes()[0]->rect, Rect::fromSize(275, 298, 30, 20));
    const struct {
        const char* typed;
        const std::string& message;
    } cases[] = {{"6", testing::kRightVerdict},
                 {"06", testing::kRightVerdict},
                 {"6 ", testing::kWrongVerdict},
                 {"", testing::kWrongVerdict},
                 {"3", testing::kWrongVerdict}};
    for (const auto& c : cases) {
        page.type({c.typed});
        page.click(kDiagramCheck);
        // Reading the messages inside the loop keeps one verdict per typed text; left until the
        // end, they would run together.
        EXPECT_EQ(page.messages(), std::vector<std::string>{c.message}) << "[" << c.typed << "]";
    }
    EXPECT_EQ(page.state().venn.inPool, VennState{}.inPool);
}

TEST(Topic5DiagramPage, ANumberGlidesOnceAndPutBackReturnsAll) {
    Topic5Page page(25);
    // The click falls within the waiting place of 12 at (360, 90); after it the number is drawn at
    // (130, 180) and no longer at the old place.
    page.click(365, 95);  // 12
    EXPECT_EQ(page.state().venn.inPool[7], 0);
    page.repaintAll();
    EXPECT_TRUE(page.drew("text 130 180 #000000 \"12\""));
    EXPECT_FALSE(page.drew("text 360 90 #000000 \"12\""));
    page.click(365, 95);   // its old place no longer reacts
    page.click(135, 185);  // nor does the placed number
    EXPECT_EQ(page.state().venn.inPool[7], 0);
    // The turn of index 7 clicks a place that is already empty and does nothing; the other clicks
    // send the remaining numbers into the diagram.
    for (int index = 0; index < kDiagramNumberCount; ++index)
        page.click(kDiagramNumbers[static_cast<std::size_t>(index)].waitingX + 3, 100);
    EXPECT_EQ(page.state().venn.inPool, (std::array<int, kDiagramNumberCount>{}));
    page.type({"6"});
    page.click(kDiagramPutBack);
    EXPECT_EQ(page.state().venn.inPool, VennState{}.inPool);
    page.repaintAll();
    EXPECT_TRUE(page.drew("text 360 90 #000000 \"12\""));
    EXPECT_EQ(page.boxTexts(), std::vector<std::string>{"6"});  // the box keeps its text
}

// The click moves number 0 into the diagram. That state lives in the program and outlasts the
// page, while the edit box is removed on leaving and comes back empty.
TEST(Topic5DiagramPage, LeavingRemovesTheBoxAndKeepsTheDiagram) {
    Topic5Page page(25);
    page.click(155, 95);
    page.click(kBack);
    EXPECT_EQ(page.program.shell.screen, 2u);
    EXPECT_TRUE(page.host.editBoxes().empty());
    // The screen is set directly, without a button, so it is the repaint that brings the page's
    // box back.
    page.program.shell.screen = 25;
    page.repaintAll();
    EXPECT_EQ(page.host.editBoxes().size(), 1u);
    EXPECT_EQ(page.boxTexts(), std::vector<std::string>{""});
    EXPECT_EQ(page.state().venn.inPool[0], 0);
}

// The buttons stand 30 pixels apart in one row. The default branch is the button for 11, so a
// divisor without a case of its own would click that one.
Point divisorButton(int divisor) {
    switch (divisor) {
        case 2: return {355, 165};
        case 3: return {385, 165};
        case 5: return {415, 165};
        case 7: return {445, 165};
        default: return {475, 165};
    }
}
constexpr Point kFractionCheck{355, 225};
constexpr Point kFractionAgain{505, 225};

TEST(Topic5FractionPage, BothOrdersReachTheReducedFractionAndTheProduct) {
    // A new page for each order keeps the second run from starting at the fraction the first one
    // reduced.
    for (const std::vector<int>& order : {std::vector<int>{5, 3, 2, 2}, std::vector<int>{2, 2, 3, 5}}) {
        Topic5Page page(251);
        // Checking 2100/1320 before dividing is answered as wrong and must not open the
        // explanation.
        page.click(kFractionCheck);
        EXPECT_EQ(page.messages(), std::vector<std::string>{kWrongWide});
        EXPECT_FALSE(page.state().fraction.explanationShown);
        for (int divisor : order) page.click(divisorButton(divisor));
        // A successful division shows no message, so the list is empty after all four clicks.
        EXPECT_TRUE(page.messages().empty());
        page.repaintAll();
        EXPECT_TRUE(page.drew("text 100 125 #000000 \"35\""));
        EXPECT_TRUE(page.drew("text 100 160 #000000 \"22\""));
        // 60 is the product of the divisors used, 5 * 3 * 2 * 2, and is the same in both orders.
        EXPECT_TRUE(page.drew("text 120 220 #000000 \"=    60\""));
        // 2 still divides the denominator 22 but not the numerator 35, so the page refuses it and
        // the following check still finds 35/22.
        page.click(divisorButton(2));
        EXPECT_EQ(
            page.messages(),
            std::vector<std::string>{"refused \"Číslo 2 nie je spoločným deliteľom čitateľa aj menovateľa zlomku!\""});
        page.click(kFractionCheck);
        EXPECT_EQ(page.messages(), std::vector<std::string>{kRightWide});
        EXPECT_TRUE(page.state().fraction.explanationShown);
        page.repaintAll();
        // This green 60 belongs to the explanation: it is drawn after the right check and gone
        // again after the restart.
        EXPECT_TRUE(page.drew("text 428 424 #008000 \"60\""));
        // "Znovu" starts again and hides the explanation.
        page.click(kFractionAgain);
        EXPECT_EQ(page.state().fraction.numerator, 2100);
        EXPECT_FALSE(page.state().fraction.explanationShown);
        page.repaintAll();
        EXPECT_FALSE(page.drew("text 428 424 #008000 \"60\""));
        EXPECT_FALSE(page.drew("text 120 220 #000000 \"=    60\""));
    }
}

TEST(Topic5FractionPage, SevenAndElevenAreAlwaysRefused) {
    Topic5Page page(251);
    // The first round tries 2100/1320 and the second 35/22. In both, 7 divides the numerator alone
    // and 11 the denominator alone.
    for (int round = 0; round < 2; ++round) {
        page.click(divisorButton(7));
        page.click(divisorButton(11));
        EXPECT_EQ(page.messages(),
                  (std::vector<std::string>{
                      "refused \"Číslo 7 nie je spoločným deliteľom čitateľa aj menovateľa zlomku!\"",
                      "refused \"Číslo 11 nie je spoločným deliteľom čitateľa aj menovateľa zlomku!\""}));
        // The first round reduces the fraction to 35/22. In the second round these four clicks are
        // refused, since none of 2, 3 and 5 divides both 35 and 22, and the numerator stays 35.
        for (int divisor : {2, 2, 3, 5}) page.click(divisorButton(divisor));
    }
    EXPECT_EQ(page.state().fraction.numerator, 35);
}

TEST(Topic5RodsPage, TheRodsAreRightAtOneHundredTwentyAndStopAtTheirLimits) {
    Topic5Page page(25101);
    constexpr Point kAddUpper{110, 130}, kAddLower{110, 215}, kRemoveUpper{60, 130}, kRemoveLower{60, 215};
    constexpr Point kCheck{560, 240};
    // Both rows begin with one rod, the minimum, so removing changes nothing.
    page.click(kRemoveUpper);
    page.click(kRemoveLower);
    EXPECT_EQ(page.state().rods.pieces, (std::array<int, 2>{1, 1}));
    // Twenty clicks are more than the 12 and 10 additions needed to reach the limits, so the
    // surplus ones test the stop.
    for (int click = 0; click < 20; ++click) {
        page.click(kAddUpper);
        page.click(kAddLower);
    }
    EXPECT_EQ(page.state().rods.pieces, (std::array<int, 2>{13, 11}));
    page.repaintAll();
    // The drawn lengths follow from the counts: 13 * 20 = 260 and 11 * 24 = 264.
    EXPECT_TRUE(page.drew("text 15 150 #000000 \"260\""));
    EXPECT_TRUE(page.drew("text 15 180 #000000 \"264\""));
    // 13 - 7 = 6 upper and 11 - 6 = 5 lower rods remain, and 6 * 20 = 5 * 24 = 120.
    for (int click = 0; click < 7; ++click) page.click(kRemoveUpper);
    for (int click = 0; click < 6; ++click) page.click(kRemoveLower);
    page.click(kCheck);
    EXPECT_EQ(page.messages(), std::vector<std::string>{kRightWide});
    while (page.state().rods.pieces[0] < 12) page.click(kAddUpper);
    while (page.state().rods.pieces[1] < 10) page.click(kAddLower);
    // 12 * 20 and 10 * 24 are both 240: the rows are equally long, yet the verdict is wrong
    // because 120 is the least common multiple.
    page.click(kCheck);
    EXPECT_EQ(page.messages(), std::vector<std::string>{kWrongWide});
    EXPECT_TRUE(page.host.editBoxes().empty());
}

// The first six boxes belong to the common divisors and the last two to the fraction; the shelves
// have no box and are judged by their pieces. One button must not judge another task.
TEST(Topic5PracticePage, EachTaskHasItsOwnCheck) {
    Topic5Page page(252);
    ASSERT_EQ(page.host.editBoxes().size(), 8u);
    EXPECT_EQ(page.host.editBoxes()[5]->rect, Rect::fromSize(250, 100, 20, 20));
    EXPECT_EQ(page.host.editBoxes()[7]->rect, Rect::fromSize(210, 256, 20, 20));
    constexpr Point kCheckDivisors{360, 135}, kCheckFraction{510, 295}, kCheckShelves{510, 490};
    page.type({"12", "6", "4", "3", "2", "1", "264", "924"});
    EXPECT_EQ(page.boxTexts()[6], "26");  // a 20-pixel box takes two digits
    page.click(kCheckDivisors);
    page.click(kCheckFraction);
    // The shelves have not been touched and hold one piece each, so their lengths 50, 60 and 75
    // differ.
    page.click(kCheckShelves);
    EXPECT_EQ(page.messages(),
              (std::vector<std::string>{testing::kRightVerdict, testing::kWrongVerdict, testing::kWrongVerdict}));
    // Now the outcomes swap: the repeated 6 spoils the divisors, while 2/7 is the reduced form of
    // 264/924.
    page.type({"1", "2", "3", "4", "6", "6", "2", "7"});
    page.click(kCheckDivisors);
    page.click(kCheckFraction);
    EXPECT_EQ(page.messages(), (std::vector<std::string>{testing::kWrongVerdict, testing::kRightVerdict}));
    // Shelves: 6 of 50, 5 of 60, 4 of 75; the rows stop at 10, 9 and 7.
    const int rowY[] = {415, 435, 455};
    const int wanted[] = {6, 5, 4};
    const int limits[] = {10, 9, 7};
    for (int row = 0; row < 3; ++row) {
        // The longest row needs 9 additions to go from 1 to 10, so 12 clicks take every row to its
        // limit before it is cut back to the wanted count.
        for (int click = 0; click < 12; ++click) page.click(75, rowY[row]);
        EXPECT_EQ(page.state().board.pieces[static_cast<std::size_t>(row)], limits[row]);
        while (page.state().board.pieces[static_cast<std::size_t>(row)] > wanted[row]) page.click(55, rowY[row]);
    }
    // 6 * 50, 5 * 60 and 4 * 75 are all 300.
    page.click(kCheckShelves);
    EXPECT_EQ(page.messages(), std::vector<std::string>{testing::kRightVerdict});
    // Leaving loses the typed answers and keeps the shelves.
    page.click(kBack);
    EXPECT_EQ(page.program.shell.screen, 251u);
    EXPECT_TRUE(page.host.editBoxes().empty());
    EXPECT_EQ(page.state().board.pieces, (std::array<int, 3>{6, 5, 4}));
}

// Where each button of each topic-5 page leads (nullopt: the button does nothing).
struct NavigationCase {
    ScreenId screen;
    // The table rows fill these fields by position, and the button list names them through member
    // pointers. Changing their order would shift the expected targets of every row.
    std::optional<ScreenId> back, forward, section1, section2, section3, section4, previous, next;
};
// Pages 25 and 2501 lead to each other by both previous and next, and so do 251 and 25101. The
// section targets are the same on every page, so on 25 the first section leads back to 25.
const NavigationCase kNavigation[] = {
    {25, 2, 251, 25, 251, 252, 253, 2501, 2501},
    {2501, 2, 251, 25, 251, 252, 253, 25, 25},
    {251, 25, 252, 25, 251, 252, 253, 25101, 25101},
    {25101, 25, 252, 25, 251, 252, 253, 251, 251},
    {252, 251, 253, 25, 251, 252, 253, std::nullopt, std::nullopt},
    {253, 252, 2, 25, 251, 252, 253, std::nullopt, std::nullopt},
};

// The navigation test below visits just the screens in the table, so a page missing from it would
// go untested.
TEST(Topic5Navigation, TheTableHasEveryPageOfTheTopic) {
    testing::expectEveryPageInTable(topic5LessonPages(), kNavigation, &NavigationCase::screen);
}

TEST(Topic5Navigation, EveryButtonLeadsWhereThePageSays) {
    const struct {
        const char* name;
        Point at;
        std::optional<ScreenId> NavigationCase::*target;
    } buttons[] = {
        {"back", {710, 540}, &NavigationCase::back},          {"forward", {760, 540}, &NavigationCase::forward},
        {"section 1", {700, 120}, &NavigationCase::section1}, {"section 2", {700, 150}, &NavigationCase::section2},
        {"section 3", {700, 185}, &NavigationCase::section3}, {"section 4", {700, 215}, &NavigationCase::section4},
        {"previous", {680, 255}, &NavigationCase::previous},  {"next", {730, 255}, &NavigationCase::next},
    };
    for (const NavigationCase& c : kNavigation) {
        for (const auto& button : buttons) {
            // A click may change the screen, so every button starts from a page opened afresh.
            Topic5Page page(c.screen);
            page.click(button.at);
            // A button with nullopt must leave the screen as it was: "next" on 252 is expected to
            // end on 252.
            EXPECT_EQ(page.program.shell.screen, (c.*button.target).value_or(c.screen))
                << c.screen << " " << button.name;
        }
    }
}

}  // namespace
}  // namespace numira
