// Topic 1's exercise set: the acceptance tests of its five exercises, its answer
// boxes (places, styles and room for the right answers) and the page walked through.
#include "topics/topic1/topic1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_set_cases.h"

namespace numira {
namespace {

using testing::AcceptanceCase;
using testing::Answers;
using testing::BoxCase;
using testing::ExercisePageFixture;

// Tests topic 1's five exercises at two levels. The acceptance cases and panel codes are checked
// directly on the exercise set, without a window. The page tests then select exercises on the
// scripted host, type into the real edit boxes, and look at verdicts, drawn entries, single pixels
// and the stored results. Exercise numbers start at 1 throughout, and answers are listed in the
// order of the boxes, so a change to an exercise's boxes has to be carried into both the
// acceptance cases and the box cases.
bool accepts(int exercise, const Answers& answers) { return testing::accepts(topic1Exercises(), exercise, answers); }

// Exercises 1 and 3 read numbers: a leading blank passes, and exercise 1 also shows a plus sign
// and trailing letters passing. Exercise 4 is stricter, as " 0" is refused where "0" is right.
// Exercise 5 has two right answers, 1 4 2 and 4 2 1, and the order counts: the same digits as 1 2
// 4 are wrong.
const AcceptanceCase kAcceptanceCases[] = {
    {1, {"28", "19", "7", "3"}, true},
    {1, {" 28", "19abc", "+7", "3 "}, true},
    {1, {"27", "19", "7", "3"}, false},
    {1, {"28", "18", "7", "3"}, false},
    {1, {"28", "19", "6", "3"}, false},
    {1, {"28", "19", "7", "4"}, false},
    {1, {"", "", "", ""}, false},
    {2, {"2148", "15", "5237", "17"}, true},
    {2, {"2148", "15", "5237", "71"}, false},
    {2, {"5237", "17", "2148", "15"}, false},
    {3, {"1000", "99999", "20", "3"}, true},
    {3, {" 1000", "99999", "20", "3"}, true},
    {3, {"1000", "9999", "20", "3"}, false},
    {3, {"1000", "99999", "2", "3"}, false},
    {4, {"3", "2", "1", "2", "0", "0", "5", "6", "1", "8", "3", "7"}, true},
    // The two zeros must be typed: an empty box is not 0.
    {4, {"3", "2", "1", "2", "0", "", "5", "6", "1", "8", "3", "7"}, false},
    {4, {"3", "2", "1", "2", "", "0", "5", "6", "1", "8", "3", "7"}, false},
    {4, {"3", "2", "1", "2", " 0", "0", "5", "6", "1", "8", "3", "7"}, false},
    {4, {"3", "2", "1", "2", "0", "0", "5", "6", "1", "8", "3", "8"}, false},
    {4, {"3", "0", "1", "2", "2", "0", "5", "6", "1", "8", "3", "7"}, false},
    {5, {"1", "4", "2"}, true},
    {5, {"4", "2", "1"}, true},
    {5, {"2", "4", "1"}, false},
    {5, {"1", "2", "4"}, false},
    {5, {"2", "1", "4"}, false},
    {5, {"0", "5", "2"}, false},
    {5, {"", "", ""}, false},
};

TEST(Topic1Exercises, AcceptExactlyTheRightAnswers) { testing::expectAcceptance(topic1Exercises(), kAcceptanceCases); }

TEST(Topic1Exercises, AnOverlongNumberIsNoAnswer) {
    // 2^32 + 3 would read 3 if the reading wrapped around.
    EXPECT_FALSE(accepts(1, {"28", "19", "7", "4294967299"}));
    EXPECT_FALSE(accepts(3, {"1000", "99999", "20", "99999999999"}));
}

// A code is made of topic, exercise and panel: 131 is the hint of exercise 3 and 132 its solution.
// The codes that must give nullptr are a sixth exercise (161), a third panel (113) and a code of
// topic 2 (211).
TEST(Topic1Exercises, PanelTextsHaveTheirCodes) {
    const ExercisePage& page = exercisePage(1);
    for (int exercise = 1; exercise <= 5; ++exercise) {
        const ExerciseDefinition& definition = testing::exerciseOf(topic1Exercises(), exercise);
        EXPECT_EQ(panelText(page, topic1Exercises(), 100 + exercise * 10 + 1), definition.hint);
        EXPECT_EQ(panelText(page, topic1Exercises(), 100 + exercise * 10 + 2), definition.solution);
    }
    EXPECT_EQ(panelText(page, topic1Exercises(), 161), nullptr);
    EXPECT_EQ(panelText(page, topic1Exercises(), 113), nullptr);
    EXPECT_EQ(panelText(page, topic1Exercises(), 211), nullptr);
}

// Builds the places of the one-digit boxes from their upper left corners. The order of the corners
// is kept and becomes the box numbering, so it must match the order of the answers.
std::vector<Rect> rowOf12x20(std::initializer_list<Point> corners) {
    std::vector<Rect> places;
    for (Point corner : corners) places.push_back(Rect::fromSize(corner.x, corner.y, 12, 20));
    return places;
}

// Each case gives an exercise, the places of its boxes, the answers to type and, for exercise 3
// alone, a border style. The 1000 there has a leading blank on purpose: it is an accepted answer,
// so the box 35 wide must have room for five characters.
const std::vector<BoxCase>& boxCases() {
    static const std::vector<BoxCase> cases{
        {1,
         {Rect::fromSize(30, 375, 30, 20), Rect::fromSize(30, 405, 30, 20), Rect::fromSize(30, 440, 30, 20),
          Rect::fromSize(30, 470, 30, 20)},
         {"28", "19", "7", "3"}},
        {2,
         {Rect::fromSize(130, 360, 40, 20), Rect::fromSize(130, 405, 20, 20), Rect::fromSize(450, 360, 40, 20),
          Rect::fromSize(450, 405, 20, 20)},
         {"2148", "15", "5237", "17"}},
        {3,
         {Rect::fromSize(359, 320, 35, 20), Rect::fromSize(405, 320, 40, 20), Rect::fromSize(315, 360, 20, 20),
          Rect::fromSize(270, 399, 10, 20)},
         {" 1000", "99999", "20", "3"},
         EditBorder::Borderless},
        {4,
         rowOf12x20({{50, 330},
                     {75, 365},
                     {100, 365},
                     {125, 365},
                     {150, 365},
                     {175, 330},
                     {350, 330},
                     {375, 365},
                     {400, 365},
                     {425, 365},
                     {450, 365},
                     {475, 330}}),
         {"3", "2", "1", "2", "0", "0", "5", "6", "1", "8", "3", "7"}},
        {5, rowOf12x20({{300, 445}, {470, 445}, {555, 445}}), {"1", "4", "2"}},
    };
    return cases;
}

TEST(Topic1ExercisePage, EachExerciseHasItsBoxesAndTheyHoldTheRightAnswer) {
    ExercisePageFixture f;
    // Typed through the boxes' width limit, every answer fits whole.
    testing::expectBoxesTakeTheRightAnswers(f, boxCases());
    // Each exercise solved at the first try brings 2 points, so all five give 5 * 2 = 10.
    EXPECT_EQ(topicPoints(f.program.exercises.results, 1), 10);
}

// The boxes of exercise 5 are 12 wide and take one digit. Of the typed "12" only the "1" stays,
// which leaves the right answer 1 4 2 in the boxes.
TEST(Topic1ExercisePage, ANarrowBoxRefusesWhatDoesNotFit) {
    ExercisePageFixture f;
    f.select(5);
    f.type({"12", "4", "2"});
    EXPECT_EQ(f.boxTexts(), (Answers{"1", "4", "2"}));
}

TEST(Topic1ExercisePage, FiguresAreDrawnWithTheStatement) {
    ExercisePageFixture f;
    // The entries must equal the host's drawing record exactly: kind, left and top edge, colour
    // and quoted text. Moving a figure by one pixel therefore means changing its entry here.
    struct FigureCase {
        int exercise;
        std::vector<std::string> entries;
    };
    const FigureCase cases[] = {
        {1, {"text 204 265 #000000 \"128.10\"", "text 204 295 #000000 \"25.10\"", "text 204 330 #000000 \"10\""}},
        {3, {"text 70 320 #000000 \"Číslo 1\"", "text 307 320 #000000 \"7481\"", "text 415 360 #000000 \"45\""}},
        // Both written additions show their "+" as 212's does.
        {4,
         {"text 75 330 #000000 \"1\"", "text 475 365 #000000 \"4\"", "text 175 405 #000000 \"1\"",
          "text 32 365 #000000 \"+\"", "text 332 365 #000000 \"+\""}},
        {5, {"bitmap 23 380 bmp/t1/vlacik.bmp", "text 215 445 #000000 \"3\"", "text 385 445 #000000 \"5\""}},
    };
    for (const FigureCase& c : cases) {
        f.select(c.exercise);
        for (const std::string& entry : c.entries) EXPECT_TRUE(f.drew(entry)) << c.exercise << ": " << entry;
    }
    // The table of exercise 3: its frame and its inner lines in black.
    f.select(3);
    // Columns 50 and 449 are the table's left and right edges. The other three points lie on lines
    // inside it or along its top.
    EXPECT_EQ(f.pixel(50, 360), kBlack);
    EXPECT_EQ(f.pixel(449, 360), kBlack);
    EXPECT_EQ(f.pixel(100, 340), kBlack);
    EXPECT_EQ(f.pixel(150, 410), kBlack);
    EXPECT_EQ(f.pixel(400, 305), kBlack);
    // The sum lines of exercise 4.
    f.select(4);
    EXPECT_EQ(f.pixel(100, 395), kBlack);
    EXPECT_EQ(f.pixel(400, 395), kBlack);
}

// The page walked through the scripted host's own commands, as numira-drive takes them.
// Exercise 1's labels b>, c>, d> keep the blank from their formulas that a> keeps
// from its number: the empty columns between a label's ink and what follows it.
TEST(Topic1ExercisePage, ExerciseOnesLabelsKeepABlankBeforeTheirNumbers) {
    ExercisePageFixture f(213);
    f.select(1);
    // Measures the blank after a label by scanning columns from x = 180 to 260: skip to the
    // letter, over it, over the space inside the label and over the ">", then count empty columns
    // up to the next ink. On a line without ink the first loop already reaches 260 and the gap is
    // 0, which fails the checks below.
    auto gapAfterLabel = [&](int lineTop) {
        auto inked = [&](int x) {
            for (int y = lineTop; y < lineTop + kPageLineHeight + 4; ++y) {
                // Only clearly dark pixels count as ink: the three channels together must be below
                // 300 of at most 765, so pale edges of smoothed glyphs are ignored.
                const Rgb p = f.pixel(x, y);
                if (p.r + p.g + p.b < 300) return true;
            }
            return false;
        };
        int x = 180;
        while (x < 260 && !inked(x)) ++x;  // the label starts
        while (x < 260 && inked(x)) ++x;   // its first glyph ...
        while (x < 260 && !inked(x)) ++x;
        while (x < 260 && inked(x)) ++x;  // ... and the ">"
        int gap = 0;
        while (x < 260 && !inked(x)) ++x, ++gap;
        return gap;
    };
    const int aGap = gapAfterLabel(232);
    EXPECT_GE(aGap, 3);
    // One column less than after a> is tolerated: with a gap of 4 there, the others need at least
    // 3.
    for (int lineTop : {264, 296, 328}) EXPECT_GE(gapAfterLabel(lineTop), aGap - 1) << lineTop;
}

TEST(Topic1ExercisePage, AScriptWalksThePage) {
    ExercisePageFixture f;
    // All the commands are queued first and run in the message loop. They solve exercise 1, answer
    // exercise 2 wrongly twice with three of its boxes left empty, and leave for the topic list.
    f.host.queueLines({
        "click 20 80",
        "boxes",
        "type 1 28",
        "type 2 19",
        "type 3 7",
        "type 4 3",
        "click 570 500",
        "click 104 80",
        "boxes",
        "type 1 5237",
        "click 570 500",
        "click 570 500",
        "click 100 540",
    });
    EXPECT_EQ(f.host.runMessageLoop(), 0);
    const std::string transcript = f.transcript.str();
    const std::vector<std::string> expectedInOrder{
        "box 1 30 375 30 20 \"\"",
        "box 4 30 470 30 20 \"\"",
        "verdict right \"Správne.\"",
        "box 1 130 360 40 20 \"\"",
        "verdict wrong \"Nesprávne.\"",
        "verdict wrong \"Nesprávne.\"",
        "screen 2",
    };
    // Each search starts behind the previous match, so the order is checked and the two equal
    // "wrong" verdicts must really appear twice. The assertion has to stop the test on a miss,
    // because npos plus the line's length would wrap round to a small position.
    std::size_t at = 0;
    for (const std::string& line : expectedInOrder) {
        const std::size_t found = transcript.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << transcript;
        at = found + line.size();
    }
    EXPECT_EQ(transcript.find("error"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("message \"NUMIRA\""), std::string::npos) << transcript;
    // In a slot the second value counts the wrong answers and the third holds the points: exercise
    // 1 has none wrong and 2 points, exercise 2 has two wrong and no points.
    EXPECT_EQ(f.slot(1), (ExerciseSlot{1, 0, 2}));
    EXPECT_EQ(f.slot(2), (ExerciseSlot{2, 2, 0}));
    EXPECT_EQ(topicPoints(f.program.exercises.results, 1), 2);
    EXPECT_TRUE(f.host.editBoxes().empty());
}

}  // namespace
}  // namespace numira
