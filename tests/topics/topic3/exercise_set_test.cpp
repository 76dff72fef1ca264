// Topic 3's exercise set: the acceptance tests of its six exercises, their boxes and
// panel texts, exercise 6's digit cards on the page, and its middle digit drawn from
// the program's generator at log-in.
#include "topics/topic3/topic3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_set_cases.h"
#include "topics/topic3/cards_rules.h"
#include "support/work_dir.h"

namespace numira {
namespace {

using testing::AcceptanceCase;
using testing::Answers;
using testing::BoxCase;
using testing::ExercisePageFixture;

// Takes the number shown to the pupil, which starts at 1.
const ExerciseDefinition& exercise(int number) { return testing::exerciseOf(topic3Exercises(), number); }

// One text per box, in the order of the boxes. Exercises 2 to 4 depend on that order: 3, 4 passes
// in exercise 2 but 4, 3 does not. Exercise 5 takes its five numbers in any order but none twice.
// There, 24424 fails: its digit sum 16 is not a multiple of three, while the accepted numbers have
// 12 or 18. Exercise 6 has no rows, since its answer depends on the cards, and is tested on the
// page.
const AcceptanceCase kAcceptanceCases[] = {
    {1, {"10"}, true},
    {1, {"9"}, false},
    {1, {""}, false},
    {1, {"10a"}, false},
    {2, {"3", "4", "3"}, true},
    {2, {"7", "0", "3"}, true},
    {2, {"8", "8", "3"}, true},
    {2, {"3", "4", "2"}, false},
    {2, {"7", "", "3"}, false},
    {2, {"4", "3", "3"}, false},
    {3, {"9", "8", "7", "3", "0"}, true},
    {3, {"9", "8", "7", "3", ""}, false},
    {3, {"9", "8", "7", "0", "3"}, false},
    {4, {"9", "8", "7", "3", "6", "1", "0", "2", "7", "4"}, true},
    {4, {"9", "8", "7", "3", "6", "1", "", "2", "7", "4"}, false},
    {4, {"1", "0", "2", "7", "4", "9", "8", "7", "3", "6"}, false},
    {5, {"22224", "24444", "42444", "44244", "44424"}, true},
    {5, {"44424", "22224", "44244", "24444", "42444"}, true},
    {5, {"22224", "22224", "42444", "44244", "44424"}, false},
    {5, {"22224", "24444", "42444", "44244", ""}, false},
    {5, {"22224", "24444", "42444", "44244", "24424"}, false},
};

TEST(Topic3Exercises, AcceptExactlyTheRightAnswers) { testing::expectAcceptance(topic3Exercises(), kAcceptanceCases); }

TEST(Topic3Exercises, PanelTextsHaveTheirCodes) {
    const ExercisePage& page = exercisePage(3);
    // Stops here if the count is wrong, because the loop and the code 362 below rely on six
    // exercises.
    ASSERT_EQ(topic3Exercises().exercises.size(), 6u);
    for (int number = 1; number <= 6; ++number) {
        // The code is 300, plus ten times the exercise, plus 1 for the hint or 2 for the solution.
        // Exercise 6 thus has 361 and 362.
        EXPECT_EQ(panelText(page, topic3Exercises(), 300 + number * 10 + 1), exercise(number).hint);
        EXPECT_EQ(panelText(page, topic3Exercises(), 300 + number * 10 + 2), exercise(number).solution);
        // Two missing texts would count as equal above, so their presence is checked separately.
        EXPECT_NE(exercise(number).hint, nullptr);
        EXPECT_NE(exercise(number).solution, nullptr);
    }
    // Converting to std::string compares the characters and not addresses. The text gives the rule
    // that the card tests below use: three solutions for an even tens digit, two for an odd one.
    EXPECT_EQ(std::string(panelText(page, topic3Exercises(), 362)),
              "Počet riešení závisí od číslice, ktorá je na \nmieste desiatok. Ak je párna, úloha má tri \nriešenia, v "
              "opačnom prípade existujú \ndve riešenia.");
}

// Boxes for single digits, 15 by 20 pixels, in one row. Only the left edges differ.
std::vector<Rect> digitBoxes(std::initializer_list<int> lefts, int top) {
    std::vector<Rect> places;
    for (int left : lefts) places.push_back(Rect::fromSize(left, top, 15, 20));
    return places;
}

TEST(Topic3ExercisePage, EachExerciseHasItsBoxesAndTheyHoldTheRightAnswer) {
    ExercisePageFixture f(233);
    // The rectangles are written out, so a moved box is noticed. In exercise 2 the third box
    // stands one pixel higher than the other two. The box of exercise 6 is checked in the card
    // test, because its answer depends on the cards.
    const BoxCase cases[] = {
        {1, {Rect::fromSize(300, 370, 30, 20)}, {"10"}},
        {2,
         {Rect::fromSize(118, 378, 15, 20), Rect::fromSize(218, 378, 15, 20), Rect::fromSize(400, 377, 15, 20)},
         {"8", "8", "3"}},
        {3, digitBoxes({100, 120, 140, 160, 180}, 380), {"9", "8", "7", "3", "0"}},
        {4,
         digitBoxes({100, 120, 140, 160, 180, 300, 320, 340, 360, 380}, 380),
         {"9", "8", "7", "3", "6", "1", "0", "2", "7", "4"}},
        {5,
         {Rect::fromSize(50, 330, 45, 20), Rect::fromSize(120, 380, 45, 20), Rect::fromSize(190, 330, 45, 20),
          Rect::fromSize(260, 380, 45, 20), Rect::fromSize(330, 330, 45, 20)},
         {"22224", "24444", "42444", "44244", "44424"}},
    };
    testing::expectBoxesTakeTheRightAnswers(f, cases);
}

TEST(Topic3ExercisePage, FiguresAreDrawnWithTheStatement) {
    ExercisePageFixture f(233);
    struct FigureCase {
        int exercise;
        std::vector<std::string> entries;
    };
    // The captions of exercise 4 explain its two groups of boxes: the largest number is on the
    // left from x 100, the smallest on the right from x 300. The cards of exercise 6 run from 0 at
    // x 201 to 9 at x 381, 20 pixels apart.
    const FigureCase cases[] = {
        {1, {"text 100 370 #000000 \"2 481 240\"", "text 300 400 #000000 \"Počet deliteľov\""}},
        {2, {"text 100 380 #000000 \"5\"", "text 200 380 #000000 \"8\"", "text 300 380 #000000 \"Počet riešení:\""}},
        {4, {"text 100 410 #000000 \"Najväčšie číslo\"", "text 300 410 #000000 \"Najmenšie číslo\""}},
        {6,
         {"text 201 300 #000000 \"0\"", "text 381 300 #000000 \"9\"",
          "text 280 490 #000000 \"Počet možných doplnení:\""}},
    };
    for (const FigureCase& c : cases) {
        f.select(c.exercise);
        for (const std::string& entry : c.entries) EXPECT_TRUE(f.drew(entry)) << c.exercise << ": " << entry;
    }
}

// Exercise 6 with a chosen middle digit, so the tests do not depend on the one drawn by the
// generator. -1 marks an empty outer place.
struct CardsPage : ExercisePageFixture {
    explicit CardsPage(int middle) : ExercisePageFixture(233) {
        program.topic3.practice.exerciseCards.slots = {-1, middle, -1};
        // Selected after the places are set, so that the exercise is drawn with the chosen digit.
        select(6);
    }
    // Two clicks, first on the card and then on the place. Card 9 is at 205 + 180 = 385, and the
    // places 0 to 2 are at 205, 225 and 245. A place that refuses the card leaves it waiting.
    void place(int card, int slot) {
        click(205 + 20 * card, 310);
        click(205 + 20 * slot, 500);
    }
    // A reference to the program's own state, so each call sees the places as they are after the
    // latest click.
    const std::array<int, 3>& places() const { return program.topic3.practice.exerciseCards.slots; }
};

TEST(Topic3ExercisePage, ExerciseSixBuildsItsNumberFromTheCards) {
    CardsPage f(4);
    EXPECT_TRUE(f.drew("text 221 480 #000000 \"4\""));  // the given middle digit
    ASSERT_EQ(f.host.editBoxes().size(), 1u);
    EXPECT_EQ(f.host.editBoxes()[0]->rect, Rect::fromSize(450, 487, 15, 20));
    f.place(9, 1);  // the middle place ignores the card, which still waits
    EXPECT_EQ(f.places(), (std::array{-1, 4, -1}));
    // No new pick is needed: the 9 refused by the middle place goes to the last one.
    f.click(245, 500);
    EXPECT_EQ(f.places(), (std::array{-1, 4, 9}));
    f.place(6, 0);
    // The last place already holds the 9. A new card replaces it, and the number becomes 648.
    f.place(8, 2);
    EXPECT_EQ(f.places(), (std::array{6, 4, 8}));
    EXPECT_EQ(f.pixel(240, 488), kBlack);  // the glided card stands at the last place
    // Another exercise and back: the boxes come back empty, the places stay.
    f.select(1);
    f.select(6);
    EXPECT_EQ(f.places(), (std::array{6, 4, 8}));
    EXPECT_EQ(f.boxTexts(), std::vector<std::string>{""});
    // The tens digit 4 is even, so three completions exist: 2 is wrong, and the 3 typed afterwards
    // is right.
    f.type({"2"});
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kWrongVerdict});
    f.click(testing::kQuietClick);  // the hint goes
    f.type({"3"});
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kRightVerdict});
    EXPECT_EQ(f.slot(6, 3), (ExerciseSlot{1, 1, 1}));
}

// A card that waits for its place keeps its frame on every paint, also where the
// hint panel stood over it and closed again.
TEST(Topic3ExercisePage, AWaitingCardKeepsItsFrame) {
    CardsPage f(4);
    f.click(205 + 20 * 8, 310);  // card 8
    f.repaintAll();
    // Card 8 has its digit at x 361, so a black pixel at 359 belongs to the frame and not to the
    // digit.
    EXPECT_EQ(f.pixel(359, 305), kBlack);
    f.help();                       // the hint panel
    f.click(testing::kQuietClick);  // it goes; the card still waits
    // The click that closes the panel must neither drop the pick nor place the card, otherwise the
    // frame check below would have no meaning.
    EXPECT_EQ(f.program.topic3.practice.exerciseCards.pick.picked, 1);
    EXPECT_EQ(f.pixel(359, 305), kBlack);
}

// The hint and solution panel leaves every card of exercise 6 and its pick frame in
// sight.
TEST(Topic3ExercisePage, ThePanelCoversNoCard) {
    CardsPage f(4);
    f.help();
    // Without a shown panel the rectangle would say nothing, so the test stops here in that case.
    ASSERT_EQ(f.page(3).panelShown, 1);
    const Rect panel = f.page(3).shownPanelRect;
    for (int card = 0; card < kCardCount; ++card) {
        // The frame area of the card is used because it has to stay visible together with the
        // digit when the card is picked.
        const Rect frame = pickFrameArea(card);
        EXPECT_TRUE(frame.intersected(panel).isEmpty()) << card;
    }
}

TEST(Topic3ExercisePage, TheCardPickedLastFillsBothOuterPlaces) {
    CardsPage f(7);
    f.click(305, 310);  // card 5
    f.click(205, 500);
    // The same card is picked a second time after it has been placed, so cards are not used up and
    // 575 is possible.
    f.click(305, 310);
    f.click(245, 500);
    EXPECT_EQ(f.places(), (std::array{5, 7, 5}));
    // Replacing the last 5 turns 575 into 576. The tens digit 7 is odd, so the right count is 2.
    f.place(6, 2);
    f.type({"2"});
    f.check();
    EXPECT_EQ(f.takeVerdicts(), std::vector<std::string>{testing::kRightVerdict});  // 576
}

TEST(Topic3ExercisePage, CardsDoNothingWhileAnotherExerciseIsShown) {
    CardsPage f(4);
    f.select(1);
    // The same two points pick card 5 and fill the first place while exercise 6 is shown. Here
    // neither the pick nor the places may change.
    f.click(305, 310);
    f.click(205, 500);
    EXPECT_EQ(f.program.topic3.practice.exerciseCards.pick.picked, 0);
    EXPECT_EQ(f.places(), (std::array{-1, 4, -1}));
}

// The whole program with a fixed clock: the middle digit is the generator's first draw
// below 10 after seeding it with the clock, and it shows on exercise 6 after log-in.
TEST(Topic3ExercisePage, TheMiddleDigitFollowsTheClockAtLogIn) {
    struct ClockCase {
        std::int64_t seconds;
        int middle;
    };
    // Two clock values with different digits, so a digit that ignored the seed could not pass
    // both. Each run gets its own folder with fresh data files.
    for (const ClockCase& c : {ClockCase{1234567890, 5}, ClockCase{1, 8}}) {
        testing::WorkDir folder;
        folder.writeDataFilesWithPupil();
        const auto result = testing::runDrive(
            folder, std::string(testing::kLogInPupil) + "menu 40007\nclick 700 215\nclick 440 80\ntexts\n",
            "--clock " + std::to_string(c.seconds));
        // 221, 480 is where the middle digit stands in the card test above. The closing quote
        // makes sure that the text is this single digit. On failure the whole transcript is
        // printed.
        EXPECT_NE(result.transcript.find("text 221 480 #000000 \"" + std::to_string(c.middle) + "\""),
                  std::string::npos)
            << result.transcript;
    }
}

}  // namespace
}  // namespace numira
