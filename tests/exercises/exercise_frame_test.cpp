// The exercise-set frame through the screen: selection, check, help, scoring, the
// solution panel, the status row, hover, navigation and the frame-only pages.
#include "exercises/exercise_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/answer_reading.h"
#include "exercises/exercise_page_fixture.h"
#include "app/page_controls.h"
#include "platform/scripted/transcript.h"
#include "platform/qt/verdict_bubble.h"
#include "topics/topic1/topic1.h"

namespace numira {
namespace {

using testing::ExercisePageFixture;
using testing::kRightVerdict;
using testing::kWrongVerdict;

// Answers in the order of the boxes. The wrong set differs in the fourth box alone, so a test can
// tell a wrong box from its right neighbours.
const std::vector<std::string> kExercise1Right{"28", "19", "7", "3"};
const std::vector<std::string> kExercise1Wrong{"28", "19", "7", "4"};

// Builds an entry in the wording of the transcript. Entries are compared as whole strings, so a
// picture shifted by one pixel does not match.
std::string bitmapEntry(int x, int y, const std::string& path) {
    return "bitmap " + std::to_string(x) + " " + std::to_string(y) + " " + path;
}

// The text goes through quoteText because the transcript holds it quoted; the colour is written as
// "#RRGGBB".
std::string textEntry(int x, int y, const char* color, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " " + color + " " + testing::quoteText(text);
}

// The first words of the panel's text (the panel wraps it to its width).
std::string panelStart(int code) {
    // Only the part before the first blank or line break is kept. A text with neither is kept
    // whole, as substr then takes everything.
    const std::string text = panelText(exercisePage(1), topic1Exercises(), code);
    return text.substr(0, text.find_first_of(" \n"));
}

// What the whole page shows for the exercise's status cell.
void expectStatus(ExercisePageFixture& f, int exercise, const std::string& icon, int questionMarks, int points) {
    // Asks for a repaint of the whole page and carries it out at once, so that the cell is drawn
    // in its present state before its entries are looked for.
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    const int x = exerciseColumn(exercise);
    EXPECT_TRUE(f.drew(bitmapEntry(x, 112, "bmp/su/" + icon + ".bmp"))) << "icon " << icon;
    // Compared with EXPECT_EQ, so a question mark too many fails as well as a missing one. With
    // questionMarks 1 the picture at x + 36 must be there and the one at x + 54 must not.
    EXPECT_EQ(f.drew(bitmapEntry(x + 36, 112, "bmp/su/otaznik.bmp")), questionMarks >= 1);
    EXPECT_EQ(f.drew(bitmapEntry(x + 54, 112, "bmp/su/otaznik.bmp")), questionMarks >= 2);
    EXPECT_TRUE(f.drew(textEntry(x, 140, "#000000", std::to_string(points)))) << "points " << points;
}

// The panel is on screen with the text of `code`, drawn over the page.
void expectPanel(ExercisePageFixture& f, int code) {
    EXPECT_EQ(f.page().panelShown, 1);
    EXPECT_EQ(f.page().shownPanelCode, code);
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    EXPECT_TRUE(f.drewText(panelStart(code), "#005800")) << code;
    // Three pixels in from the lower right corner lies the panel's grey fill; the upper left
    // corner itself belongs to the black frame.
    const Rect panel = f.page().shownPanelRect;
    EXPECT_EQ(f.pixel(panel.right - 3, panel.bottom - 3), kLightGrey);
    EXPECT_EQ(f.pixel(panel.left, panel.top), kBlack);  // its frame
}

// Checks the state and the screen. The state alone would miss a panel whose flag was cleared but
// whose picture was left standing on the page.
void expectNoPanel(ExercisePageFixture& f) {
    EXPECT_EQ(f.page().panelShown, 0);
    // The rectangle keeps its value after the panel is removed, which tells where to look. It is
    // empty if no panel has been shown yet, and then there is no pixel to check.
    const Rect panel = f.page().shownPanelRect;  // where the last one was
    if (!panel.isEmpty()) {
        EXPECT_NE(f.pixel(panel.right - 3, panel.bottom - 3), kLightGrey);
    }
}

TEST(ExerciseFrame, TheEmptyPageShowsSelectorsHelpAndFreshStatusButNoCheckButton) {
    ExercisePageFixture f;
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    for (int exercise = 1; exercise <= 5; ++exercise) {
        const int x = exerciseColumn(exercise);
        EXPECT_TRUE(f.drew(bitmapEntry(x, 60, "bmp/su/" + std::to_string(exercise) + "n.bmp")));
        EXPECT_TRUE(f.drew(bitmapEntry(x, 112, "bmp/su/neries.bmp")));
        EXPECT_TRUE(f.drew(textEntry(x, 140, "#000000", "0")));
    }
    // Topic 1 has five exercises, so the place of a sixth selector must stay empty.
    EXPECT_FALSE(f.drew(bitmapEntry(exerciseColumn(6), 60, "bmp/su/6n.bmp")));
    EXPECT_TRUE(f.drew(bitmapEntry(568, 60, "bmp/su/helpn.bmp")));
    EXPECT_TRUE(f.drew(bitmapEntry(71, 14, "bmp/tmpl32.bmp")));
    EXPECT_TRUE(f.drew(bitmapEntry(772, 212, "bmp/tmpl30.bmp")));
    EXPECT_TRUE(f.drew(bitmapEntry(773, 114, "bmp/tmpl31.bmp")));
    EXPECT_FALSE(f.drew(textEntry(562, 490, "#000000", "Skontroluj")));
    EXPECT_TRUE(f.host.editBoxes().empty());
    // Every picture the page draws is one it names.
    EXPECT_EQ(f.transcript.str().find("message \"Numira, v1.0\""), std::string::npos) << f.transcript.str();

    // Check and help do nothing while no exercise is selected.
    f.check();
    // With currentExercise 0 there is no slot to charge the help to; slot 1 is checked to see that
    // it is not taken instead.
    f.help();
    EXPECT_TRUE(f.takeVerdicts().empty());
    EXPECT_EQ(f.slot(1), ExerciseSlot{});
    expectNoPanel(f);
}

TEST(ExerciseFrame, SelectingAnExerciseShowsItsStatementBoxesAndTheCheckButton) {
    ExercisePageFixture f;
    f.select(2);
    EXPECT_EQ(f.page().currentExercise, 2);
    // Exercises are numbered from 1 but stored from 0, so exercise 2 is exercises[1]; boxesCreated
    // below is indexed the same way.
    EXPECT_TRUE(f.drew(textEntry(10, 200, "#000000", topic1Exercises().exercises[1].statement)));
    EXPECT_TRUE(f.drew(textEntry(562, 490, "#000000", "Skontroluj")));
    ASSERT_EQ(f.host.editBoxes().size(), 4u);
    // The boxes are compared with fixed places, the first and the last of the four, so moving a
    // box of this exercise means changing these numbers too.
    EXPECT_EQ(f.host.editBoxes()[0]->rect, Rect::fromSize(130, 360, 40, 20));
    EXPECT_EQ(f.host.editBoxes()[3]->rect, Rect::fromSize(450, 405, 20, 20));
    EXPECT_EQ(f.page().boxesCreated[1], 1);
    // The paint creates them once: more paints add no boxes.
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    EXPECT_EQ(f.host.editBoxes().size(), 4u);
}

TEST(ExerciseFrame, ARightFirstAnswerGivesTheYesIconAndTwoPoints) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Right);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightVerdict});
    // A slot reads as outcome, tries used, points. The outcome is 0 while open, 1 when solved and
    // 2 when failed; a wrong answer or a help uses a try. A right answer with no try used is {1,
    // 0, 2}.
    EXPECT_EQ(f.slot(1), (ExerciseSlot{1, 0, 2}));
    expectNoPanel(f);
    expectStatus(f, 1, "ano", 0, 2);
    // The boxes keep their text; a solved exercise takes no more checks or help.
    EXPECT_EQ(f.boxTexts(), kExercise1Right);
    // The right text is still in the boxes, so a check that was not blocked would give a second
    // verdict here.
    f.check();
    f.help();
    EXPECT_TRUE(f.takeVerdicts().empty());
    EXPECT_EQ(f.slot(1), (ExerciseSlot{1, 0, 2}));
    expectNoPanel(f);
}

TEST(ExerciseFrame, AWrongFirstAnswerShowsTheHintThenARightOneGivesOnePoint) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Wrong);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kWrongVerdict});
    EXPECT_EQ(f.slot(1), (ExerciseSlot{0, 1, 0}));
    // In topic 1 the hint of exercise 1 has code 111 and its solution 112; exercises 2 and 3
    // follow with 121 and 122, 131 and 132.
    expectPanel(f, 111);
    expectStatus(f, 1, "neries", 1, 0);

    f.click(testing::kQuietClick);  // removes the hint
    expectNoPanel(f);
    // Selecting the exercise again empties its boxes but leaves its slot alone, so the try used
    // above still counts.
    f.select(1);  // fresh boxes
    f.type(kExercise1Right);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightVerdict});
    // One try was used before the right answer, so it brings one point instead of two, and the
    // question mark stays beside the yes icon.
    EXPECT_EQ(f.slot(1), (ExerciseSlot{1, 1, 1}));
    expectStatus(f, 1, "ano", 1, 1);
}

TEST(ExerciseFrame, TwoWrongAnswersFailTheExerciseAndShowTheSolution) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Wrong);
    f.check();
    f.check();  // the first click on the check removes the hint before checking
    EXPECT_EQ(f.takeVerdicts(), (std::vector<std::string>{kWrongVerdict, kWrongVerdict}));
    // Each of the two checks used a try: {0, 1, 0} after the first, {2, 2, 0} after the second.
    // The second one closes the exercise and brings the solution in place of the hint.
    EXPECT_EQ(f.slot(1), (ExerciseSlot{2, 2, 0}));
    expectPanel(f, 112);
    expectStatus(f, 1, "nie", 2, 0);

    f.select(1);
    // The answers are right this time, so the missing verdict can only come from the exercise
    // being closed.
    f.type(kExercise1Right);
    f.check();
    EXPECT_TRUE(f.takeVerdicts().empty());
    EXPECT_EQ(f.slot(1), (ExerciseSlot{2, 2, 0}));
    // Help on a failed exercise shows the solution again.
    f.help();
    expectPanel(f, 112);
}

// A help and a wrong answer use up the same two tries. The help takes the first without a verdict,
// and the wrong answer takes the second and closes the exercise.
TEST(ExerciseFrame, HelpThenAWrongAnswerClosesTheExerciseWithTheSolution) {
    ExercisePageFixture f;
    f.select(3);
    f.help();
    EXPECT_TRUE(f.takeVerdicts().empty());
    EXPECT_EQ(f.slot(3), (ExerciseSlot{0, 1, 0}));
    expectPanel(f, 131);
    expectStatus(f, 3, "neries", 1, 0);

    // Nothing was typed after the selection: empty boxes are judged as a wrong answer, not passed
    // over.
    f.check();  // empty boxes
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kWrongVerdict});
    EXPECT_EQ(f.slot(3), (ExerciseSlot{2, 2, 0}));
    expectPanel(f, 132);
    expectStatus(f, 3, "nie", 2, 0);
}

TEST(ExerciseFrame, HelpTwiceShowsTheSolutionAndBlocksTheCheck) {
    ExercisePageFixture f;
    f.select(2);
    f.help();
    expectPanel(f, 121);
    // Help is ignored while the panel is shown.
    f.help();
    // The second help came while the hint was on screen, so no try was taken for it and the count
    // is still 1.
    EXPECT_EQ(f.slot(2), (ExerciseSlot{0, 1, 0}));
    EXPECT_EQ(f.page().shownPanelCode, 121);
    // A click elsewhere removes the hint; help then shows the solution.
    f.click(testing::kQuietClick);
    expectNoPanel(f);
    f.help();
    // Two helps use both tries but leave the outcome at 0, unlike two wrong answers, which set it
    // to 2. The status cell therefore keeps the "neries" icon, now with two question marks.
    EXPECT_EQ(f.slot(2), (ExerciseSlot{0, 2, 0}));
    expectPanel(f, 122);
    expectStatus(f, 2, "neries", 2, 0);

    // These are the right answers of exercise 2. A check that still worked would give a verdict
    // and points, so the silence below shows that two used tries block it even with outcome 0.
    f.type({"2148", "15", "5237", "17"});
    f.check();
    EXPECT_TRUE(f.takeVerdicts().empty());
    EXPECT_EQ(f.slot(2), (ExerciseSlot{0, 2, 0}));
    expectNoPanel(f);  // the click on the check still removed the panel
    // Help keeps showing the solution and changes nothing.
    f.help();
    expectPanel(f, 122);
    EXPECT_EQ(f.slot(2), (ExerciseSlot{0, 2, 0}));
}

TEST(ExerciseFrame, SwitchingExercisesEmptiesTheBoxesAndKeepsTheResults) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Wrong);
    f.check();
    f.select(5);
    EXPECT_EQ(f.page().currentExercise, 5);
    // Leaving exercise 1 clears its mark as well as its boxes. The mark has to go, since the paint
    // creates boxes only once while it is set.
    EXPECT_EQ(f.page().boxesCreated[0], 0);
    expectNoPanel(f);
    ASSERT_EQ(f.host.editBoxes().size(), 3u);
    EXPECT_EQ(f.host.editBoxes()[0]->rect, Rect::fromSize(300, 445, 12, 20));
    // Typed only to have something that must be gone later; the answers are not checked here.
    f.type({"1", "4", "2"});

    f.select(1);
    // Four empty boxes again: neither the earlier answers of exercise 1 nor the texts just typed
    // for exercise 5 may show up.
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(f.slot(1), (ExerciseSlot{0, 1, 0}));
    expectStatus(f, 1, "neries", 1, 0);
    f.select(5);
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"", "", ""}));

    // Selecting the exercise already selected also empties its boxes.
    f.type({"1", "4", "2"});
    f.select(5);
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"", "", ""}));
}

// One list per exercise, in the order of its boxes; exercise 4 alone has twelve. Five exercises at
// two points each make the 10 expected below.
TEST(ExerciseFrame, AllFiveRightAtTheFirstTryGiveTenPoints) {
    const std::vector<std::vector<std::string>> answers{
        kExercise1Right,
        {"2148", "15", "5237", "17"},
        {"1000", "99999", "20", "3"},
        {"3", "2", "1", "2", "0", "0", "5", "6", "1", "8", "3", "7"},
        {"4", "2", "1"},
    };
    ExercisePageFixture f;
    for (int exercise = 1; exercise <= 5; ++exercise) {
        f.select(exercise);
        f.type(answers[static_cast<std::size_t>(exercise - 1)]);
        f.check();
        // takeVerdicts is called in each round, so every comparison sees the verdict of its own
        // exercise only.
        EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{kRightVerdict}) << exercise;
    }
    EXPECT_EQ(topicPoints(f.program.exercises.results, 1), 10);
    for (int exercise = 1; exercise <= 5; ++exercise) expectStatus(f, exercise, "ano", 0, 2);
}

TEST(ExerciseFrame, AStatusRepaintNeverCoversThePanel) {
    // First the rectangle arithmetic by itself: the area to repaint for a status cell must leave
    // out whatever a shown panel covers.
    for (const Rect& panel : {solutionPanelRect(kSolutionPanelPlace)}) {
        ExercisePageState shown;
        shown.panelShown = 1;
        for (int exercise = 1; exercise <= kMaxExercisesPerPage; ++exercise) {
            const int x = exerciseColumn(exercise);
            // A cell is 70 pixels wide and 49 high, as both ends count: x to x + 69 and 112 to
            // 160.
            const Rect cell = Rect::inclusive(x, 112, x + 69, 160);
            // The panel's rectangle is passed here too, but the state says that none is shown, so
            // the cell is repainted whole.
            EXPECT_EQ(statusCellRepaintArea(exercise, ExercisePageState{}, panel), cell);
            const Rect area = statusCellRepaintArea(exercise, shown, panel);
            EXPECT_TRUE(area.intersected(panel).isEmpty()) << exercise;
            // From exercise 5 on the panel reaches into the cell, and the area ends at row 134
            // instead of 160. That leaves 23 rows, with the icon's top at 112 inside them and the
            // points' line at 140 outside. The cells further left do not meet the panel and stay
            // whole.
            EXPECT_EQ(area, exercise >= 5 ? Rect::inclusive(x, 112, x + 69, 134) : cell) << exercise;
        }
    }

    // On screen: the hint of exercise 5, in the band over the status row, stays whole
    // after its cell is repainted: as a full repaint shows it.
    ExercisePageFixture f;
    f.select(5);
    f.check();
    EXPECT_EQ(f.slot(5), (ExerciseSlot{0, 1, 0}));
    const Rect panel = f.page().shownPanelRect;
    // Makes sure that the hint does overlap the cell. Without an overlap the comparison of
    // pictures below would pass and prove nothing.
    ASSERT_FALSE(panel.intersected(Rect::inclusive(exerciseColumn(5), 112, exerciseColumn(5) + 69, 160)).isEmpty());
    // Taken before the full repaint, so it holds the panel as the check and the cell's own repaint
    // left it.
    const QImage afterCheck = f.host.screenImage().copy(panel.left, panel.top, panel.width(), panel.height());
    f.repaintAll();
    EXPECT_TRUE(f.host.screenImage().copy(panel.left, panel.top, panel.width(), panel.height()) == afterCheck);
}

TEST(ExerciseFrame, HoverHighlightsTheCheckWordAndTheButtonsUnderThePointer) {
    auto has = [](const std::vector<std::string>& drawn, const std::string& entry) {
        return std::find(drawn.begin(), drawn.end(), entry) != drawn.end();
    };
    ExercisePageFixture f;
    EXPECT_FALSE(has(f.drawnByMove(600, 500), textEntry(562, 490, "#FF0000", "Skontroluj")));  // none selected
    f.select(1);
    auto drawn = f.drawnByMove(600, 500);
    EXPECT_TRUE(has(drawn, textEntry(562, 490, "#FF0000", "Skontroluj")));
    // The selected exercise keeps its own look when the pointer is elsewhere.
    EXPECT_TRUE(has(drawn, bitmapEntry(10, 60, "bmp/su/1s.bmp")));
    EXPECT_TRUE(has(drawn, bitmapEntry(568, 60, "bmp/su/helpn.bmp")));
    EXPECT_TRUE(has(f.drawnByMove(30, 80), bitmapEntry(10, 60, "bmp/su/1s.bmp")));

    drawn = f.drawnByMove(exerciseColumn(3) + 69, 102);
    EXPECT_TRUE(has(drawn, textEntry(562, 490, "#000000", "Skontroluj")));
    EXPECT_TRUE(has(drawn, bitmapEntry(exerciseColumn(3), 60, "bmp/su/3a.bmp")));
    EXPECT_TRUE(has(drawn, bitmapEntry(exerciseColumn(4), 60, "bmp/su/4n.bmp")));
    EXPECT_TRUE(has(f.drawnByMove(637, 60), bitmapEntry(568, 60, "bmp/su/helpa.bmp")));
    EXPECT_TRUE(has(f.drawnByMove(630, 510), textEntry(562, 490, "#FF0000", "Skontroluj")));
    EXPECT_TRUE(has(f.drawnByMove(631, 510), textEntry(562, 490, "#000000", "Skontroluj")));
    // The bar and the section buttons as on every topic page.
    EXPECT_TRUE(has(f.drawnByMove(700, 210), bitmapEntry(653, 203, "bmp/tmpl44.bmp")));
    EXPECT_TRUE(has(f.drawnByMove(100, 540), bitmapEntry(95, 532, "bmp/tmpl05.bmp")));
}

// The points line and the buttons' marks follow every check: the button of each
// exercise shows its result, the selected one its own look, the line the topic's
// points, its maximum and the best (the stored one until the points now pass it).
TEST(ExerciseFrame, PointsLineAndButtonMarksFollowTheChecks) {
    ExercisePageFixture f;
    f.program.users.current.bestPoints[0] = 3;
    f.repaintAll();
    EXPECT_TRUE(f.drew(textEntry(290, 533, "#000000", "Body: 0 / 10 · najlepšie 3")));
    EXPECT_TRUE(f.drew(bitmapEntry(10, 60, "bmp/su/1n.bmp")));

    struct Step {
        int exercise;
        std::vector<std::string> answers;  // checked once each
        const char* line;
        const char* button;  // the checked exercise's button, still selected
    };
    const Step steps[] = {
        {1, {"28", "19", "7", "3"}, "Body: 2 / 10 · najlepšie 3", "bmp/su/1sr.bmp"},
        {2, {"1", "1", "1", "1"}, "Body: 2 / 10 · najlepšie 3", "bmp/su/2s.bmp"},  // wrong once: the hint
        {2, {"2148", "15", "5237", "17"}, "Body: 3 / 10 · najlepšie 3", "bmp/su/2sh.bmp"},
        {3, {"0", "0", "0", "0"}, "Body: 3 / 10 · najlepšie 3", "bmp/su/3s.bmp"},
        {3, {"0", "0", "0", "0"}, "Body: 3 / 10 · najlepšie 3", "bmp/su/3sf.bmp"},
        {4,
         {"3", "2", "1", "2", "0", "0", "5", "6", "1", "8", "3", "7"},
         "Body: 5 / 10 · najlepšie 5",
         "bmp/su/4sr.bmp"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        if (f.page().currentExercise != step.exercise) f.select(step.exercise);
        f.type(step.answers);
        f.check();
        EXPECT_TRUE(f.drew(textEntry(290, 533, "#000000", step.line)));
        EXPECT_TRUE(f.drew(bitmapEntry(exerciseColumn(step.exercise), 60, step.button)));
    }
    // Another selection: the old one's button loses the selected look, keeps its mark.
    f.select(5);
    EXPECT_TRUE(f.drew(bitmapEntry(exerciseColumn(4), 60, "bmp/su/4nr.bmp")));
    EXPECT_TRUE(f.drew(bitmapEntry(exerciseColumn(5), 60, "bmp/su/5s.bmp")));
    f.repaintAll();
    for (const char* button : {"bmp/su/1nr.bmp", "bmp/su/2nh.bmp", "bmp/su/3nf.bmp", "bmp/su/4nr.bmp"})
        EXPECT_TRUE(f.drew(bitmapEntry(exerciseColumn(button[7] - '0'), 60, button))) << button;
    const auto hovered = f.drawnByMove(exerciseColumn(3) + 5, 70);
    EXPECT_NE(std::find(hovered.begin(), hovered.end(), bitmapEntry(exerciseColumn(3), 60, "bmp/su/3af.bmp")),
              hovered.end());
}

// The points line sits in the navigation bar with the program's own pictures: it has
// ink, and the bar's hover looks (drawn at the same points as their buttons) leave
// every pixel of it as it was.
TEST(ExerciseFrame, PointsLineStaysWholeBesideTheBarButtons) {
    testing::ScreenFixture f;
    setSolutionPanelRect(f.program.exercises);
    resetExerciseState(f.program.exercises);
    f.show(213);
    const Rect area = kPointsLineArea;
    const QImage before = f.host.screenImage().copy(area.left, area.top, area.width(), area.height());
    int dark = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) dark += qGray(before.pixel(x, y)) < 100;
    EXPECT_GT(dark, 40) << "the line is drawn";
    for (const Point at : {Point{45, 540}, Point{125, 540}, Point{245, 540}, Point{718, 542}, Point{768, 542},
                           Point{400, 540}})
        f.move(at.x, at.y);
    EXPECT_TRUE(f.host.screenImage().copy(area.left, area.top, area.width(), area.height()) == before);
}

TEST(ExerciseFrame, LeavingThePageDestroysTheBoxesAndComingBackGivesThemEmpty) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Wrong);
    f.check();
    f.click(100, 540);  // TÉMY
    EXPECT_EQ(f.program.shell.screen, kTopicMenu);
    EXPECT_TRUE(f.host.editBoxes().empty());
    // The panel goes with the page; otherwise the hint would be marked as shown on a screen that
    // does not have it.
    EXPECT_EQ(f.page().panelShown, 0);

    goToScreen(f.program, f.host, 213);
    // The boxes are created by the paint, so they exist only after this call, not right after
    // goToScreen.
    f.host.flushPaint();
    // The selection and the slot outlive a change of screen. Only the boxes' texts are lost, since
    // the boxes themselves were destroyed.
    EXPECT_EQ(f.page().currentExercise, 1);
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(f.slot(1), (ExerciseSlot{0, 1, 0}));

    // From outside the page (a menu command): every page's boxes go, the panel with them.
    f.help();
    EXPECT_EQ(f.page().panelShown, 1);
    destroyAllPageControls(f.program, f.host);
    EXPECT_TRUE(f.host.editBoxes().empty());
    EXPECT_EQ(f.page().panelShown, 0);
    // Removing the controls is not a reset: the selected exercise stays, and clearing it takes
    // resetExerciseState, as the next test shows.
    EXPECT_EQ(f.page().currentExercise, 1);
}

TEST(ExerciseFrame, AChangeOfUserStartsEveryTopicAfresh) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Right);
    f.check();
    // Written straight into topic 3, whose page was never opened, so that a reset limited to the
    // topic on screen would be noticed.
    f.program.exercises.results.slot(3, 6) = {0, 2, 0};
    f.program.exercises.page(3).currentExercise = 6;
    // Two steps are needed: this one removes the boxes and the panel but keeps the selection and
    // the results, which the reset then clears.
    destroyAllPageControls(f.program, f.host);
    resetExerciseState(f.program.exercises);
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        EXPECT_EQ(topicPoints(f.program.exercises.results, topic), 0);
        EXPECT_EQ(f.page(topic).currentExercise, 0);
        EXPECT_EQ(f.page(topic).panelShown, 0);
        // Goes over every slot a topic can hold, not just those its exercises use, so nothing
        // stays behind in a spare one.
        for (int exercise = 1; exercise <= kSlotsPerTopic; ++exercise)
            EXPECT_EQ(f.slot(exercise, topic), ExerciseSlot{});
    }
}

TEST(ExerciseFrame, EachPageHasItsTopicsExercisesAndNavigationTargets) {
    struct PageCase {
        ScreenId screen;
        int topic;
        int exercises;
        ScreenId back;
        ScreenId forward;
        const char* title;
    };
    const PageCase cases[] = {
        {213, 1, 5, 212, 22, "bmp/tmpl32.bmp"}, {223, 2, 5, 222, 23, "bmp/tmpl33.bmp"},
        {233, 3, 6, 232, 24, "bmp/tmpl34.bmp"}, {243, 4, 6, 242, 25, "bmp/tmpl35.bmp"},
        {253, 5, 5, 252, 2, "bmp/tmpl36.bmp"},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.screen);
        ExercisePageFixture f(c.screen);
        const int last = c.exercises;
        EXPECT_TRUE(f.drew(bitmapEntry(71, 14, c.title)));
        EXPECT_TRUE(f.drew(bitmapEntry(exerciseColumn(last), 60, "bmp/su/" + std::to_string(last) + "n.bmp")));
        EXPECT_FALSE(f.drew(bitmapEntry(exerciseColumn(last + 1), 60, "bmp/su/" + std::to_string(last + 1) + "n.bmp")));
        f.select(last);
        EXPECT_EQ(f.page(c.topic).currentExercise, last);
        // Clicks where the next selector would be. The selection must neither move on nor fall
        // back to 0.
        f.select(last + 1);  // beyond the page's exercises: not a button
        EXPECT_EQ(f.page(c.topic).currentExercise, last);

        f.click(720, 540);
        EXPECT_EQ(f.program.shell.screen, c.back);
        // The click above left the page. Setting the code directly brings it back without going
        // through the navigator, ready for the next button.
        f.program.shell.screen = c.screen;
        f.click(770, 540);
        EXPECT_EQ(f.program.shell.screen, c.forward);
        for (int section = 1; section <= 4; ++section) {
            f.program.shell.screen = c.screen;
            // The section buttons stand 33 pixels apart, so the four clicks fall at y 110, 143,
            // 176 and 209.
            f.click(700, 110 + 33 * (section - 1));
            const ScreenId first = topicFirstPage(c.topic);
            // Section 1 leads to the topic's first page; the others append a digit to its code.
            // With a first page of 21, section 3 gives 21 * 10 + 2 = 212.
            EXPECT_EQ(f.program.shell.screen, section == 1 ? first : first * 10 + static_cast<ScreenId>(section - 1));
        }
    }
}

TEST(ExerciseFrame, ATopicWithoutWrittenExercisesShowsTheFrameOnly) {
    // An empty set stands in for topic 2's own exercises, while the page's screen, topic and
    // targets are the real ones.
    const TopicExercises<Topic2State> noExercises{};
    const ExercisePage& page = exercisePage(2);
    ExercisePageFixture f(page.screen);
    ProgramNavigator navigator(f.program, f.host);
    LessonPageBoxes noBoxes;
    RoomContext<Topic2State> context{{f.host, navigator, noBoxes}, f.program.topic2};
    const BoundExerciseSteps<Topic2State> steps(noExercises, context);
    // The screen is put together by hand from the program's exercise state and the empty set, so
    // the clicks and paints below must be given this object. Going through the fixture's own
    // dispatch would not use the empty set.
    ExerciseScreen screen{f.program.exercises, context, page, noExercises.exercises, steps};
    // Paints after each click, as the frame is called directly here; the paint is what would
    // create boxes.
    auto click = [&](Point at) {
        clickExercisePage(screen, at.x, at.y);
        paintExercisePage(screen, f.host.directCanvas());
    };
    // A selector works even without a written exercise behind it: the check word appears, but
    // there are no boxes.
    click({exerciseColumn(1) + 10, 80});
    EXPECT_TRUE(f.host.editBoxes().empty());
    EXPECT_TRUE(f.drew(textEntry(562, 490, "#000000", "Skontroluj")));
    click(testing::kCheckClick);
    click(testing::kHelpClick);
    // With nothing to judge and no hint to show, neither button may use a try or open a panel.
    EXPECT_TRUE(f.takeVerdicts().empty());
    EXPECT_EQ(f.slot(1, 2), ExerciseSlot{});
    EXPECT_EQ(f.page(2).panelShown, 0);
}

// A page whose topic takes clicks first (as pages with digit cards do).
struct HookRecord {
    std::vector<std::string> calls;
};
// Global because the topic's step below is a lambda without captures. The test empties it before
// use, so that entries of an earlier run do not count.
HookRecord gHookRecord;

// The arrays the exercise refers to are at namespace scope, so they last as long as the definition
// that names them.
constexpr int kSeven[] = {7};
constexpr AnswerBoxPlace kHookBoxes[] = {{100, 350, 30, 20}};
constexpr ExerciseDefinition kHookExercises[] = {
    {.statement = "úloha 1:", .boxes = kHookBoxes, .check = {kSeven}, .hint = "nápoveda", .solution = "riešenie"},
};
// The topic state the hook sees is the exercise sets' state of this test.
const TopicExercises<ExerciseState> kHookTopic{
    kHookExercises, [](RoomContext<ExerciseState>& context, int exercise, int x, int y) {
        const auto& exercises = roomState<ExerciseState>(context);
        // Notes the panel's flag at the moment of the call, as in "1 300 300 panel 1". This is how
        // the test can tell whether the step ran before or after the frame dealt with the click.
        gHookRecord.calls.push_back(std::to_string(exercise) + " " + std::to_string(x) + " " + std::to_string(y) +
                                    " panel " + std::to_string(exercises.page(2).panelShown));
    }};

TEST(ExerciseFrame, TheTopicSeesEveryClickFirstWhileAnExerciseIsSelected) {
    // Topic 2 on screen 223, with 222 as the page before and 23 as the page after.
    const ExercisePage page{2, 223, 222, 23};
    ExercisePageFixture f(223);
    gHookRecord = {};
    ProgramNavigator navigator(f.program, f.host);
    LessonPageBoxes noBoxes;
    RoomContext<ExerciseState> context{{f.host, navigator, noBoxes}, f.program.exercises};
    const BoundExerciseSteps<ExerciseState> steps(kHookTopic, context);
    ExerciseScreen screen{f.program.exercises, context, page, kHookTopic.exercises, steps};
    clickExercisePage(screen, exerciseColumn(1) + 10, 80);
    EXPECT_TRUE(gHookRecord.calls.empty());  // nothing selected yet
    // Lets the page settle after the selection, before the clicks that the topic's step is to see.
    f.host.flushPaint();
    // The corner of the help button, 568 and 60, counts as on it. The step is called for this
    // click too, although the frame's own button handles it, and at that moment the panel is not
    // yet open.
    clickExercisePage(screen, kHelpButton.left, kHelpButton.top);
    EXPECT_EQ(f.page(2).panelShown, 1);
    clickExercisePage(screen, 300, 300);
    // The topic's step runs before the frame removes the panel.
    EXPECT_EQ(gHookRecord.calls, (std::vector<std::string>{"1 568 60 panel 0", "1 300 300 panel 1"}));
    // The step saw the panel still shown during this same click, so the frame must have removed it
    // afterwards.
    EXPECT_EQ(f.page(2).panelShown, 0);
}

}  // namespace
}  // namespace numira

namespace numira {
namespace {

using testing::ExercisePageFixture;

// A point of the owl's bubble that only its fill covers, and one of a box's red frame.
Point bubbleFillPoint(VerdictKind kind) {
    // The rectangle is worked out from a verdict with the kind and the words the program says, as
    // the bubble's place may depend on both. Six pixels in from its right side, at half its
    // height, the point is clear of the text.
    const QRect bubble = verdictBubbleRect(Verdict(kind, kind == VerdictKind::Right ? "Správne." : "Nesprávne."));
    return {bubble.right() - 6, bubble.center().y()};
}
// Two pixels left of the box, at half its height: outside the box itself, where the red frame
// runs. A box at 130, 360 of size 40 by 20 gives the point 128, 370.
Point framePoint(const Rect& box) { return {box.left - 2, box.top + box.height() / 2}; }

TEST(ExerciseVerdict, IsSaidInTheOwlsBubbleAndFramesTheWrongBoxUntilTheNextClick) {
    ExercisePageFixture f;
    f.select(1);
    const Point fill = bubbleFillPoint(VerdictKind::Wrong);
    // Read before the check, while no bubble covers the place, so that the end of the test can
    // compare it with what the page shows again.
    const Rgb pageBefore = f.pixel(fill.x, fill.y);
    f.type(kExercise1Wrong);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
    ASSERT_EQ(f.host.editBoxes().size(), 4u);
    const Point wrongFrame = framePoint(f.host.editBoxes()[3]->rect);
    const Point rightFrame = framePoint(f.host.editBoxes()[2]->rect);
    const Rgb calm{228, 238, 250};
    const Rgb red{214, 40, 40};
    EXPECT_EQ(f.pixel(fill.x, fill.y), calm);
    EXPECT_EQ(f.pixel(wrongFrame.x, wrongFrame.y), red);  // "4" where 3 is right
    // The third box holds the right "7" and must have no frame: a verdict marks the boxes that are
    // wrong, not the whole exercise.
    EXPECT_NE(f.pixel(rightFrame.x, rightFrame.y), red);
    // A repaint of the page and a movement keep it.
    f.repaintAll();
    f.move(fill.x, fill.y);
    EXPECT_EQ(f.pixel(fill.x, fill.y), calm);
    EXPECT_EQ(f.pixel(wrongFrame.x, wrongFrame.y), red);
    // The next click takes it away; the page shows again where it was.
    f.click(testing::kQuietClick);
    EXPECT_EQ(f.pixel(fill.x, fill.y), pageBefore);
    EXPECT_NE(f.pixel(wrongFrame.x, wrongFrame.y), red);
    // The host must have dropped the verdict itself too, not just drawn over it.
    EXPECT_FALSE(f.host.verdict().has_value());
}

TEST(ExerciseVerdict, ARightAnswerIsGreenAndAChangeOfScreenTakesItAway) {
    ExercisePageFixture f;
    f.select(1);
    f.type(kExercise1Right);
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kRightVerdict});
    const Point fill = bubbleFillPoint(VerdictKind::Right);
    // The fill differs from that of a wrong answer, which is {228, 238, 250}, so the kind of the
    // verdict can be told from the bubble's colour.
    EXPECT_EQ(f.pixel(fill.x, fill.y), (Rgb{226, 245, 224}));
    ProgramNavigator navigator(f.program, f.host);
    // Changes the screen without a click, so the verdict has to go with the page and not only
    // through the next click.
    navigator.goToScreen(21);
    f.host.flushPaint();
    EXPECT_FALSE(f.host.verdict().has_value());
}

}  // namespace
}  // namespace numira
