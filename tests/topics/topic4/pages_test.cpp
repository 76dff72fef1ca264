// Topic 4's pages on the scripted host: navigation of every page against its
// table, the divisor counter, the joining pages, the factor tree, the typed
// tasks and the exercise set, with what stays and what goes when a page is left
// or the user changes.
#include <gtest/gtest.h>

#include "app/topic_rooms.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exercises/exercise_set_cases.h"
#include "topic4_fixture.h"
#include "support/room_pages.h"
#include "topics/topic4/match_boards.h"
#include "topics/topic4/topic4.h"

namespace numira {
namespace {

using testing::textEntry;
using testing::Topic4Fixture;

// Where the buttons of a topic page are clicked.
enum Button { Back, Forward, Section1, Section2, Section3, Section4, Previous, Next };
// Indexed in the order of the Button enum, which is also the order of NavigationRow's targets. An
// entry moved in one of the three has to move in the others, or a click is compared with another
// button's target.
constexpr Point kButtonClicks[] = {{720, 540}, {770, 540}, {700, 120}, {700, 150},
                                   {700, 185}, {700, 215}, {680, 255}, {730, 255}};

// One page and where its eight buttons lead. The position in targets picks the click point from
// kButtonClicks.
struct NavigationRow {
    ScreenId screen;
    // Per button, in the order above; nullopt: the button does nothing here.
    std::array<std::optional<ScreenId>, 8> targets;
};

// Previous and Next run in rings: 241, 24101, 24102 and back to 241, and likewise 242, 24201,
// 24202. The subpages also pair up across sections: from 24101 both Forward and Section3 lead to
// 24201, not to 242, and from 24201 both Back and Section2 return to 24101.
const NavigationRow kNavigation[] = {
    {24, {2, 241, 24, 241, 242, 243, std::nullopt, std::nullopt}},
    {241, {24, 242, 24, 241, 242, 243, 24102, 24101}},
    {242, {241, 243, 24, 241, 242, 243, 24202, 24201}},
    {24101, {24, 24201, 24, 241, 24201, 243, 241, 24102}},
    {24102, {24, 24202, 24, 241, 24202, 243, 24101, 241}},
    {24201, {24101, 243, 24, 24101, 242, 243, 242, 24202}},
    {24202, {24102, 243, 24, 24102, 242, 243, 24201, 242}},
    {243, {242, 25, 24, 241, 242, 243, std::nullopt, std::nullopt}},
};

TEST(Topic4Pages, TheTableHasEveryPageOfTheTopic) {
    // The member pointer lets the shared helper read the screen out of this file's own row type. A
    // page added to the topic needs a row in kNavigation too.
    testing::expectEveryPageInTable(topic4LessonPages(), kNavigation, &NavigationRow::screen);
}

// Tries all eight buttons of each row, one click per fresh program, so no click depends on where
// an earlier one led. A nullopt target is compared with the row's own screen, meaning the page
// must stay.
TEST(Topic4Pages, EveryButtonLeadsWhereThePageSays) {
    for (const NavigationRow& row : kNavigation) {
        for (std::size_t button = 0; button < row.targets.size(); ++button) {
            Topic4Fixture f(row.screen);
            f.click(kButtonClicks[button].x, kButtonClicks[button].y);
            EXPECT_EQ(f.program.shell.screen, row.targets[button].value_or(row.screen))
                << "screen " << row.screen << " button " << button;
            // Leaving a page leaves none of its boxes on screen.
            if (f.program.shell.screen != row.screen && f.program.shell.screen != 243) {
                // Screen 243 is left out as a destination because its number of boxes depends on
                // the exercise selected there, not on a page table.
                f.repaintAll();
                const LessonPage* target = findLessonPage(f.program.shell.screen);
                // A destination that findLessonPage does not know must show no boxes at all, so
                // the expected count falls back to 0.
                const std::size_t expected = target ? target->answerBoxes.size() : 0;
                EXPECT_EQ(f.boxCount(), expected) << "screen " << row.screen << " button " << button;
            }
        }
    }
}

// A message box during a full repaint counts as a failure, and the transcript is printed with it
// to show what was drawn up to then.
TEST(Topic4Pages, EveryPageDrawsItsPictures) {
    for (const NavigationRow& row : kNavigation) {
        Topic4Fixture f(row.screen);
        f.repaintAll();
        EXPECT_FALSE(f.anyMessageBox()) << "screen " << row.screen << ": " << f.transcript.str();
    }
}

// A factorisation is unique only with its primes in order: both lesson boxes that
// state it name the primes as p1 < p2 < ... < pk.
TEST(Topic4Pages, TheUniqueFactorisationIsStatedWithThePrimesInOrder) {
    // Both pages are looked up by code, and the null check stops the test before the page is used.
    // The picture is recognised by its path alone, so renaming the bitmap means changing this test
    // as well.
    for (ScreenId code : {24101u, 24102u}) {
        const LessonPage* page = findLessonPage(code);
        ASSERT_NE(page, nullptr);
        const bool ordered = std::any_of(page->pictures.begin(), page->pictures.end(), [](const PagePicture& picture) {
            return std::string(picture.path) == "bmp/t4/nerovn3.bmp";
        });
        EXPECT_TRUE(ordered) << code;
    }
}

// The counter's cell of column c (0..4) in the result row.
Rect resultCell(int column) { return {121 + 40 * column, 201, 160 + 40 * column, 230}; }

// The texts go into the boxes from left to right and one click counts them all. 999 = 3^3 . 37
// gives 4 . 2 = 8 divisors, and "007" is read as 7, giving 2.
TEST(DivisorCounterPage, DrawsTheCountsOfTheNumbersTyped) {
    Topic4Fixture f(24);
    ASSERT_EQ(f.boxCount(), 5u);
    f.type({"1", "121", "999", "007", "2"});
    f.click(400, 225);
    // Each count starts 4 px inside its cell: column 2 has its left edge at 121 + 80 = 201 and its
    // text at 205.
    for (const auto& [column, count] :
         std::vector<std::pair<int, const char*>>{{0, "1"}, {1, "3"}, {2, "8"}, {3, "2"}, {4, "2"}})
        EXPECT_TRUE(f.drew(textEntry(125 + 40 * column, 205, "#000000", count))) << column;
    // The counter only draws; it gives no verdict message.
    EXPECT_TRUE(f.takeVerdicts().empty());
}

// The pages ask for numbers below 1000: their 30-px boxes take three digits in the
// page font, not four in its narrow cut.
TEST(DivisorCounterPage, CounterAndTableBoxesTakeThreeDigits) {
    for (ScreenId screen : {24u, 24201u}) {
        Topic4Fixture f(screen);
        // Screen 24201 has 17 boxes, but only the first 13 belong to the table. The four behind
        // them hold bases and exponents and are not typed into here.
        const std::size_t boxes = screen == 24 ? 5 : 13;
        f.type(std::vector<std::string>(boxes, "1234"));
        const auto texts = f.boxTexts();
        for (std::size_t box = 0; box < boxes; ++box) EXPECT_EQ(texts[box], "123") << screen << " box " << box + 1;
    }
}

// Counts twice on the same page to see what the second count does to the first one's drawing. 720
// has 30 divisors, so its first cell starts with two digits.
TEST(DivisorCounterPage, SkipsWhatIsNoNumberAndClearsACellBeforeDrawing) {
    Topic4Fixture f(24);
    f.type({"720", "121", "121", "121", "5"});
    f.click(360, 215);
    EXPECT_TRUE(f.inkIn({134, 205, 141, 220}));  // the 0 of 30
    // Only "7" and the last box hold numbers now. The last box keeps three digits, so it holds 999
    // and counts, which is why the loop below stops at column 3.
    f.type({"7", "", "0", "12a", "99999999999"});
    f.click(470, 235);
    EXPECT_TRUE(f.drew(textEntry(125, 205, "#000000", "2")));
    // The new count 2 is one digit wide and would not cover the second digit of 30, so the cell
    // has to be wiped before the count is drawn.
    EXPECT_FALSE(f.inkIn({134, 205, 141, 220})) << "the 0 of 30 is left over";
    // Columns 1 to 3 now hold an empty text, a zero and a text with a letter. They are skipped, so
    // the 3 counted for 121 is still on screen in each.
    for (int column = 1; column <= 3; ++column) EXPECT_TRUE(f.inkIn(resultCell(column))) << column;
    // The counts are not kept: a full repaint shows the row empty; the boxes keep
    // their text.
    f.repaintAll();
    for (int column = 0; column < 5; ++column) EXPECT_FALSE(f.inkIn(resultCell(column))) << column;
    EXPECT_EQ(f.host.editBoxes()[0]->text.toStdString(), "7");
}

// Both directions are tested: moving onto the button must draw its label in red, and moving away
// must draw it in black again, without a full repaint in between.
TEST(DivisorCounterPage, TheButtonTurnsRedUnderThePointer) {
    Topic4Fixture f(24);
    const auto over = f.drawnByMove(365, 220);
    EXPECT_NE(std::find(over.begin(), over.end(), textEntry(360, 215, "#FF0000", "Spočítať delitele")), over.end());
    const auto away = f.drawnByMove(300, 300);
    EXPECT_NE(std::find(away.begin(), away.end(), textEntry(360, 215, "#000000", "Spočítať delitele")), away.end());
}

// Joins row r of screen 241 to divisor list `list` and kind `kind` by clicks.
void joinPrimeRow(Topic4Fixture& f, int row, int list, int kind) {
    // The first click picks the row's number, and the next one joins it to a list. Lists are 20 px
    // apart, so list 5 is clicked at y = 215.
    f.click(310, 155 + 40 * row);
    f.click(90, 115 + 20 * list);
    // A join ends the pick, so the number has to be picked again before it can be joined to a
    // kind. Without this click the one on the kind would do nothing.
    f.click(310, 155 + 40 * row);
    f.click(500, kind == 1 ? 150 : 250);
}

// Goes from no joins to all six, checking in between. 93 takes list 5 and composite, 215 list 3
// and composite, 269 list 2 and prime; the check is right only when all of them are there.
TEST(PrimeMatchPage, ChecksTheJoinsAndDrawsTheLinks) {
    Topic4Fixture f(241);
    f.click(560, 270);
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongWide});
    joinPrimeRow(f, 0, 5, 2);
    joinPrimeRow(f, 1, 3, 2);
    // 269 is joined to its list by separate clicks rather than by joinPrimeRow, so that the check
    // can run while its kind is still open.
    f.click(300, 230);
    f.click(50, 150);
    f.click(560, 270);
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongWide}) << "kinds of 269 not joined";
    f.click(325, 250);
    f.click(450, 140);
    f.click(620, 280);
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kRightWide});
    // The line from 93 to "1, 3, 31, 93" and from 269 to "Prvočíslo", halfway.
    f.repaintAll();
    // The link of 93 runs from (296, 157) to (130, 217), so its midpoint (213, 187) lies in this
    // small rectangle, away from the texts at both ends.
    EXPECT_TRUE(f.inkIn({213, 180, 218, 200}));
    // The link of 269 runs from (325, 237) to (446, 147), with its midpoint near (385, 192).
    EXPECT_TRUE(f.inkIn({385, 186, 390, 200}));
}

// The joins belong to the user's state, not to the page: going to 24 and back keeps them, while
// resetUserState clears the links and also a pick still waiting for its partner.
TEST(PrimeMatchPage, JoinsStayWhenThePageIsLeftAndGoWithTheUser) {
    Topic4Fixture f(241);
    joinPrimeRow(f, 0, 5, 2);
    f.click(720, 540);  // back to 24
    f.click(770, 540);  // forward to 241
    EXPECT_EQ(f.program.shell.screen, 241);
    EXPECT_EQ(f.topic().primeMatch.link(prime_match::kDivisorGroup, 0), 5);
    EXPECT_EQ(f.topic().primeMatch.link(prime_match::kKindGroup, 0), 2);
    f.click(310, 200);  // 215 waits for its partner
    resetUserState(f.program, f.host);
    // A link of 0 means not joined; lists and kinds are numbered from 1.
    EXPECT_EQ(f.topic().primeMatch.link(prime_match::kDivisorGroup, 0), 0);
    EXPECT_EQ(f.topic().primeMatch.link(prime_match::kKindGroup, 0), 0);
    EXPECT_EQ(f.topic().primeMatch.picked, std::nullopt);
}

// A join repaints every link of its group: what the screen shows after it is what a
// full repaint draws. A number waiting for its partner is drawn red on every paint.
TEST(PrimeMatchPage, AJoinLeavesNothingStaleAndAWaitingNumberStaysRed) {
    Topic4Fixture f(241);
    joinPrimeRow(f, 0, 5, 2);
    EXPECT_TRUE(f.screenUpToDate());
    // 93 moves from list 5 to list 1 and from composite to prime, so both old lines must
    // disappear. One left behind would make the screen differ from a full repaint.
    joinPrimeRow(f, 0, 1, 1);  // both links of 93 replaced
    EXPECT_TRUE(f.screenUpToDate());
    f.click(310, 240);  // 269 waits: red at once, the pointer not moved
    EXPECT_TRUE(f.drew(textEntry(300, 230, "#FF0000", "269")));
    f.repaintAll();
    EXPECT_TRUE(f.drew(textEntry(300, 230, "#FF0000", "269")));
    f.show(241);
    EXPECT_TRUE(f.drew(textEntry(300, 230, "#FF0000", "269")));
}

// The pointer marks only what the next click can use: numbers while nothing is picked, lists and
// kinds while a number waits. A change to the click rules has to be matched in the hover drawing.
TEST(PrimeMatchPage, OnlyWhatCanBeClickedNextTurnsRed) {
    Topic4Fixture f(241);
    // Moves the pointer and tells whether that move drew the given entry. Each call starts from
    // where the last one left the pointer, so the order of the expectations matters.
    auto redrawn = [&](int x, int y, const std::string& entry) {
        const auto drawn = f.drawnByMove(x, y);
        return std::find(drawn.begin(), drawn.end(), entry) != drawn.end();
    };
    EXPECT_TRUE(redrawn(310, 200, textEntry(300, 190, "#FF0000", "215")));
    EXPECT_FALSE(redrawn(60, 135, textEntry(50, 130, "#FF0000", "1, 5, 47, 215")));
    f.click(310, 200);
    EXPECT_TRUE(redrawn(60, 135, textEntry(50, 130, "#FF0000", "1, 5, 47, 215")));
    EXPECT_TRUE(redrawn(460, 245, textEntry(450, 240, "#FF0000", "Zložené číslo")));
    EXPECT_FALSE(redrawn(310, 200, textEntry(300, 190, "#FF0000", "215")));
}

// Screen 242 holds two tasks with a check button each: the first reads box 1, the second boxes 2
// and 3. Each button must judge its own boxes only.
TEST(PrimeTasksPage, ChecksBothTasks) {
    struct Case {
        std::vector<std::string> boxes;
        Point check;
        std::string message;
    };
    // The first right answer leaves the second task's boxes empty, and the last case shows the
    // reverse: the first task's 8 does not help the second button. A leading zero is accepted, a
    // leading blank is not.
    const Case cases[] = {
        {{"8", "", ""}, {460, 210}, testing::kRightVerdict},  {{"08", "", ""}, {460, 210}, testing::kRightVerdict},
        {{" 8", "", ""}, {460, 210}, testing::kWrongVerdict}, {{"", "1", "0"}, {510, 460}, testing::kRightVerdict},
        {{"", "1", "7"}, {510, 460}, testing::kWrongVerdict}, {{"", "3", "0"}, {510, 460}, testing::kWrongVerdict},
        {{"8", "", ""}, {510, 460}, testing::kWrongVerdict},
    };
    for (const Case& c : cases) {
        Topic4Fixture f(242);
        ASSERT_EQ(f.boxCount(), 3u);
        f.type(c.boxes);
        f.click(c.check.x, c.check.y);
        EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{c.message})
            << c.boxes[0] << "|" << c.boxes[1] << "|" << c.boxes[2];
    }
}

// Clicks the numbers of the tree out of order and in order. A step is accepted only when those
// before it are shown, and stepShown keeps that progress while the user visits other pages.
TEST(FactorTreePage, RevealsTheStepsInOrderUnderBothSchemes) {
    Topic4Fixture f(24101);
    // The same result line is drawn twice, under the tree at x = 63 and under the table at x =
    // 350. Both appear only after the third step.
    const std::string result = textEntry(63, 300, "#000000", "56  =  2 . 2 . 2 . 7  =  2");
    const std::string tableResult = textEntry(350, 300, "#000000", "56  =  2 . 2 . 2 . 7  =  2");
    f.click(140, 195);  // "28" first: nothing
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{0, 0, 0}));
    f.click(105, 155);
    f.click(185, 235);  // "14" before "28": nothing
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{1, 0, 0}));
    f.repaintAll();
    // The first step already fills in the quotient 28 in the table on the right, so one click
    // moves both schemes forward.
    EXPECT_TRUE(f.drew(textEntry(450, 175, "#000000", "28")));
    EXPECT_FALSE(f.drew(result));
    f.click(145, 200);
    f.click(190, 240);
    f.repaintAll();
    EXPECT_TRUE(f.drew(result));
    EXPECT_TRUE(f.drew(tableResult));
    EXPECT_TRUE(f.drew(textEntry(570, 175, "#000000", "1")));
    // The state stays when the page is left.
    f.click(730, 255);
    f.click(680, 255);
    EXPECT_EQ(f.program.shell.screen, 24101);
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{1, 1, 1}));
    f.click(600, 310);  // Znovu
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{0, 0, 0}));
    f.repaintAll();
    EXPECT_FALSE(f.drew(result));
    EXPECT_FALSE(f.drew(textEntry(450, 175, "#000000", "28")));
    // After the reset the order starts from the beginning: "28" is refused again until "56" has
    // been clicked.
    f.click(140, 195);
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{0, 0, 0}));
    f.click(110, 160);
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{1, 0, 0}));
    resetUserState(f.program, f.host);
    EXPECT_EQ(f.topic().factorTree.stepShown, (std::array<int, 3>{0, 0, 0}));
}

// Screen 24201 has the table of 720 and the powers of 192, each with its own check button; screen
// 24202 has two tasks of one box each. The button's y tells which task a case checks.
TEST(FactorisationTasksPages, CheckTheTablesPowersAndCounts) {
    struct Case {
        ScreenId screen;
        std::vector<std::string> boxes;
        Point check;
        std::string message;
    };
    // Seven prime divisors, then six quotients: 720 / 2 = 360, 360 / 2 = 180 and so on down to 15
    // / 3 = 5. The final quotient 1 has no box.
    const std::vector<std::string> table{"2", "2", "2", "2", "3", "3", "5", "360", "180", "90", "45", "15", "5"};
    // The power boxes come after the 13 of the table, so a case for them must fill the table
    // first. All 17 texts are then typed in box order.
    auto with = [&](std::vector<std::string> powers) {
        std::vector<std::string> all = table;
        all.insert(all.end(), powers.begin(), powers.end());
        return all;
    };
    // A table starting with 5 is a near miss because its quotients fit: 720 / 5 = 144, 144 / 3 =
    // 48, 48 / 3 = 16. Divisors without quotients are plainly wrong. For 192 = 2^6 . 3 a blank
    // exponent still gives the value but earns the near text.
    const Case cases[] = {
        {24201, with({"", "", "", ""}), {510, 210}, testing::kRightVerdict},
        {24201, with({"2", "6", "3", "1"}), {510, 410}, testing::kRightVerdict},
        {24201,
         with({"2", "6", "3", ""}),
         {510, 410},
         testing::nearVerdict("Hodnota je správna, zapíšte aj exponent 1.")},
        {24201,
         with({"3", "1", "2", "6"}),
         {510, 410},
         testing::nearVerdict("Hodnota je správna, zapíšte prvočísla od najmenšieho.")},
        {24201, with({"2", "6", "3", "2"}), {510, 410}, testing::kWrongVerdict},
        {24201,
         {"5", "3", "3", "2", "2", "2", "2", "144", "48", "16", "8", "4", "2"},
         {510, 210},
         testing::nearVerdict("Hodnota je správna, zapíšte prvočísla od najmenšieho.")},
        {24201, {"2", "2", "2", "2", "3", "3", "5"}, {510, 210}, testing::kWrongVerdict},
        {24202, {"15", ""}, {510, 210}, testing::kRightVerdict},
        {24202, {"", "121"}, {510, 410}, testing::kRightVerdict},
        {24202, {"", "100"}, {510, 410}, testing::kWrongVerdict},
    };
    for (const Case& c : cases) {
        Topic4Fixture f(c.screen);
        EXPECT_EQ(f.boxCount(), c.screen == 24201 ? 17u : 2u);
        f.type(c.boxes);
        f.click(c.check.x, c.check.y);
        EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{c.message}) << c.screen << " " << c.check.y;
    }
}

// Box 13 is a base and box 14 its exponent, 12 px higher and 2 px to the right of the base's edge.
// Table boxes have no border, power boxes do.
TEST(FactorisationTasksPages, ExponentBoxesSitRaised) {
    Topic4Fixture f(24201);
    const auto boxes = f.host.editBoxes();
    ASSERT_EQ(boxes.size(), 17u);
    EXPECT_EQ(boxes[13]->rect, Rect::fromSize(150, 328, 13, 20));
    EXPECT_EQ(boxes[14]->rect, Rect::fromSize(165, 316, 13, 20));
    EXPECT_EQ(boxes[0]->border, EditBorder::Borderless);
    EXPECT_EQ(boxes[14]->border, EditBorder::Bordered);
}

// The exercise set.
constexpr Point kCheck{570, 500};
// Exercises are numbered from 1 and their buttons are 84 px apart: exercise 3 is clicked at x =
// 188.
void selectExercise(Topic4Fixture& f, int exercise) { f.click(20 + 84 * (exercise - 1), 80); }

// Joins the first rows, at most ten, to their right kinds, 1 for prime and 2 for composite. Rows
// already joined are simply joined again to the same kind, so it can be called with 9 and later
// with 10.
void joinKinds(Topic4Fixture& f, int rows) {
    constexpr int kinds[] = {2, 1, 2, 2, 1, 2, 2, 2, 1, 1};
    for (int row = 0; row < rows; ++row) {
        f.click(60, 285 + 20 * row);
        f.click(300, kinds[row] == 1 ? 290 : 320);
    }
}

// One open row makes the whole exercise wrong. The panel code 411 is built as 400 + 10 . exercise
// + kind, here exercise 1 and kind 1. The wrong attempt does not cost the point: the later right
// check still scores 1.
TEST(Topic4ExerciseSet, NineOfTenJoinedIsWrongAndShowsTheHint) {
    Topic4Fixture f(243);
    selectExercise(f, 1);
    joinKinds(f, 9);
    f.click(kCheck.x, kCheck.y);
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
    EXPECT_EQ(f.program.exercises.page(4).panelShown, 1);
    EXPECT_EQ(f.program.exercises.page(4).shownPanelCode, 411);
    f.click(300, 400);  // removes the hint
    joinKinds(f, 10);
    f.click(kCheck.x, kCheck.y);
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kRightVerdict});
    EXPECT_EQ(f.program.exercises.results.slot(4, 1).points, 1);
}

TEST(Topic4ExerciseSet, AJoinLeavesNothingStale) {
    Topic4Fixture f(243);
    selectExercise(f, 1);
    joinKinds(f, 10);
    EXPECT_TRUE(f.screenUpToDate());
    f.click(60, 285);
    f.click(300, 290);  // 51 moved from composite to prime
    EXPECT_TRUE(f.screenUpToDate());
}

// Both the finished joins and the waiting pick must outlive a change of exercise and a visit to
// screen 242. Only resetUserState clears them.
TEST(Topic4ExerciseSet, JoinsSurviveOtherExercisesAndLeavingAndGoWithTheUser) {
    Topic4Fixture f(243);
    selectExercise(f, 1);
    joinKinds(f, 3);
    f.click(60, 445);  // 163 picked, not joined
    selectExercise(f, 3);
    f.click(720, 540);
    f.click(770, 540);
    EXPECT_EQ(f.program.shell.screen, 243);
    selectExercise(f, 1);
    EXPECT_EQ(f.topic().kindMatch.link(0, 2), 2);
    // Rows count from 0 and are 20 px apart: 163 was clicked at y = 445 = 285 + 20 . 8, so it is
    // row 8.
    EXPECT_EQ(f.topic().kindMatch.picked, 8);
    // Checking while a number is picked tests the joins as they are; it stays
    // picked.
    f.click(kCheck.x, kCheck.y);
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
    EXPECT_EQ(f.topic().kindMatch.picked, 8);
    resetUserState(f.program, f.host);
    EXPECT_EQ(f.topic().kindMatch.link(0, 2), 0);
    EXPECT_EQ(f.topic().kindMatch.picked, std::nullopt);
}

TEST(Topic4ExerciseSet, TypedExercisesOnTheirBoxes) {
    std::vector<std::string> primes{"2", "3", "5", "7", "11", "13", "17", "19", "23", "29", "31", "37", "41", "43"};
    // Exercise 2 has 16 boxes: 14 primes, a fifteenth that must stay blank and the count. 43^2 =
    // 1849 is below 1999 and 47^2 = 2209 is above, so 47 in the spare box is wrong.
    auto exercise2 = [&](const std::string& fifteenth, const std::string& count) {
        std::vector<std::string> all = primes;
        all.push_back(fifteenth);
        all.push_back(count);
        return all;
    };
    struct Case {
        int exercise;
        std::vector<std::string> boxes;
        std::string message;
    };
    const std::string right = testing::kRightVerdict;
    const std::string wrong = testing::kWrongVerdict;
    // Exercise 4 pairs each base with its exponent: 18 . 4 . 98 = 2^4 . 3^2 . 7^2. The same pairs
    // starting with 7 are a near miss, while 7^3 changes the value and is wrong.
    const Case cases[] = {
        {2, exercise2("", "14"), right},
        {2, exercise2("   ", "14"), right},
        {2, exercise2("47", "14"), wrong},
        {2, exercise2("", ""), wrong},
        {3, {"1009"}, right},
        {4, {"2", "4", "3", "2", "7", "2"}, right},
        {4,
         {"7", "2", "3", "2", "2", "4"},
         testing::nearVerdict("Hodnota je správna, zapíšte prvočísla od najmenšieho.")},
        {4, {"2", "4", "3", "2", "7", "3"}, wrong},
        {5, {"625"}, right},
        {6, {"12"}, right},
        {6, {""}, wrong},
    };
    for (const Case& c : cases) {
        Topic4Fixture f(243);
        selectExercise(f, c.exercise);
        // Stops a case whose answers do not match the exercise's boxes one to one, since the typed
        // texts would then land in the wrong places.
        ASSERT_EQ(f.boxCount(), c.boxes.size()) << c.exercise;
        f.type(c.boxes);
        f.click(kCheck.x, kCheck.y);
        EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{c.message}) << "exercise " << c.exercise;
    }
}

// The first list has the right value with its primes out of order. The second has 7^1 and so a
// wrong value, and the third is the full answer 2^4 . 3^2 . 7^2.
TEST(Topic4ExerciseSet, PowersInAnotherOrderAreANearMiss) {
    testing::expectNearMissScoresNothing({4,
                                          4,
                                          {"7", "2", "2", "4", "3", "2"},
                                          "Hodnota je správna, zapíšte prvočísla od najmenšieho.",
                                          {"2", "4", "3", "2", "7", "1"},
                                          {"2", "4", "3", "2", "7", "2"}});
}

TEST(Topic4ExerciseSet, HasTheTwelvePanelTexts) {
    // Every exercise has two panel texts, with codes from 411 to 462. Code 462 belongs to exercise
    // 6 and states the same 12 that its answer check accepts.
    const ExercisePage& page = exercisePage(4);
    for (int exercise = 1; exercise <= 6; ++exercise)
        for (int kind = 1; kind <= 2; ++kind)
            EXPECT_NE(panelText(page, topic4Exercises(), 400 + 10 * exercise + kind), nullptr) << exercise << kind;
    EXPECT_EQ(std::string(panelText(page, topic4Exercises(), 462)), "Počet párnych deliteľov je 12.");
}

TEST(Topic4ExerciseSet, NumbersOrLabelsTurnRedUnderThePointer) {
    Topic4Fixture f(243);
    selectExercise(f, 1);
    auto redrawn = [&](int x, int y, const std::string& entry) {
        const auto drawn = f.drawnByMove(x, y);
        return std::find(drawn.begin(), drawn.end(), entry) != drawn.end();
    };
    // The two leading blanks are part of the drawn text, so the entry has to contain them to
    // match.
    EXPECT_TRUE(redrawn(60, 305, textEntry(50, 300, "#FF0000", "  53")));
    f.click(60, 305);
    EXPECT_TRUE(redrawn(300, 290, textEntry(250, 280, "#FF0000", "Prvočíslo")));
    // With 53 picked the labels are what can be clicked next, so moving back over the number draws
    // no new red.
    EXPECT_FALSE(redrawn(60, 305, textEntry(50, 300, "#FF0000", "  53")));
}

}  // namespace
}  // namespace numira
