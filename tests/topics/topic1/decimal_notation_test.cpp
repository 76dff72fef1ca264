// The decimal-notation page: the demonstration, placing cards into rows c and d and
// the one verdict; then the page on the scripted host.
#include "topics/topic1/decimal_notation_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "topic1_page_fixture.h"

namespace numira {
namespace {

using testing::Topic1PageFixture;

// Tests the decimal-notation task first through its rules on a bare state, then through clicks on
// the page. The steps have a fixed order: the demonstration must be finished before rows c and d
// take cards, a card is picked and then placed, and a successful placing uses up the pick.
// giveNotationVerdict judges rows c and d together, once, and leaves the right digits in both. The
// helper here fills a row the same way, picking a card anew for each of its places.
void fill(DecimalNotationPageState& state, int row, const NotationDigits& digits) {
    for (int place = 0; place < kNotationPlaces; ++place) {
        pickDigitCard(state.pickedCard, {{}, {0, 0}, digits[static_cast<std::size_t>(place)]}, RepickRule::Replace);
        placeNotationCard(state, row, place);
    }
}

TEST(DecimalNotationRules, TheDemonstrationFillsRowsAAndB) {
    DecimalNotationPageState state;
    std::array<NotationDigits, 2> flown{};
    // Rebuilds the two rows from the flights alone, each naming a card, a row and a place.
    // Comparing them with what finishDemonstration stores keeps the animation and the final rows
    // in step when one of them is changed.
    for (const DemonstrationFlight& flight : demonstrationFlights())
        flown[static_cast<std::size_t>(flight.row)][static_cast<std::size_t>(flight.place)] =
            kNotationCardDigits[static_cast<std::size_t>(flight.card)];
    finishDemonstration(state);
    EXPECT_EQ(flown[0], state.rowDigits[kRowA]);
    // The first digit is the highest place: 7 1 5 4 1 reads as 71541.
    EXPECT_EQ(rowNumber(state.rowDigits[kRowA]), 71541);
    EXPECT_EQ(rowNumber(state.rowDigits[kRowB]), 77777);
    EXPECT_EQ(flown[1], state.rowDigits[kRowB]);
    EXPECT_FALSE(state.demoPending);
    // This flag opens rows c and d to the pupil.
    EXPECT_TRUE(state.partTwoShown);
}

// A 0 stands for an empty box. The right rows are 11111 and 77541, whose digits add up to 7 + 7 +
// 5 + 4 + 1 = 24. With 7 7 5 4 0 one box is still empty, so the rows are neither right nor full
// and no verdict falls.
TEST(DecimalNotationRules, OneVerdictOnceBothRowsAreRightOrFull) {
    struct Case {
        const char* name;
        NotationDigits c;
        NotationDigits d;
        NotationVerdict verdict;
    };
    const Case cases[] = {
        {"right", kSmallestNumber, kLargestWithDigitSum24, NotationVerdict::Right},
        {"both full, d wrong", kSmallestNumber, {7, 7, 7, 4, 1}, NotationVerdict::Corrected},
        {"both full, c wrong", {1, 1, 1, 1, 4}, kLargestWithDigitSum24, NotationVerdict::Corrected},
        {"nine of ten", kSmallestNumber, {7, 7, 5, 4, 0}, NotationVerdict::None},
        {"nothing", {}, {}, NotationVerdict::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecimalNotationPageState state;
        finishDemonstration(state);
        state.rowDigits[kRowC] = c.c;
        state.rowDigits[kRowD] = c.d;
        EXPECT_EQ(giveNotationVerdict(state), c.verdict);
        if (c.verdict != NotationVerdict::None) {
            // Holds for both verdicts: a correction writes the right digits over the wrong ones,
            // and right rows stay as they are.
            EXPECT_EQ(state.rowDigits[kRowC], kSmallestNumber);
            EXPECT_EQ(state.rowDigits[kRowD], kLargestWithDigitSum24);
            EXPECT_EQ(giveNotationVerdict(state), NotationVerdict::None);  // once only
        }
    }
}

TEST(DecimalNotationRules, CardsGoOnlyIntoThePupilsRowsAndOnlyOnce) {
    DecimalNotationPageState state;
    // This one pick serves the next three attempts: a refused placing keeps the card, so it can
    // still go into row c afterwards.
    pickDigitCard(state.pickedCard, {{}, {0, 0}, 5}, RepickRule::Replace);
    EXPECT_FALSE(placeNotationCard(state, kRowC, 0));  // rows c and d not shown yet
    finishDemonstration(state);
    // Row a belongs to the demonstration and takes no card even when it is over.
    EXPECT_FALSE(placeNotationCard(state, kRowA, 0));
    // A successful placing returns the digit it put down.
    EXPECT_EQ(placeNotationCard(state, kRowC, 0), 5);
    // The card was used by the placing before, so the next box gets nothing.
    EXPECT_FALSE(placeNotationCard(state, kRowC, 1));
    fill(state, kRowD, {4, 4, 4, 4, 4});
    EXPECT_EQ(rowNumber(state.rowDigits[kRowD]), 44444);
}

// Screen points.
constexpr Point kCards[] = {{68, 178}, {97, 178}, {125, 178}, {153, 178}};  // 1 4 5 7
// Click points of a row's five boxes from the highest place to the lowest, shared by rows c and d,
// which differ only in height.
constexpr std::array<int, 5> kBoxX{12, 85, 147, 202, 250};
constexpr int kRowCY = 336;
constexpr int kRowDY = 384;

class DecimalNotationPage : public ::testing::Test {
protected:
    // `card` is an index into kCards and not the digit: 0 is the card 1 and 3 is the card 7.
    void place(int card, int y, int box) {
        page.click(kCards[card].x, kCards[card].y);
        page.click(kBoxX[static_cast<std::size_t>(box)], y);
    }
    void fillRow(int y, const std::array<int, 5>& cards) {
        for (int box = 0; box < 5; ++box) place(cards[static_cast<std::size_t>(box)], y, box);
    }
    // The digits of a row's number boxes as the page shows them.
    std::string number(int top) const { return page.textsAt(top, 222, 290); }

    Topic1PageFixture page{211};
};

TEST_F(DecimalNotationPage, TheDemonstrationRunsOnceAndShowsRowsCAndD) {
    // The first paint ran the demonstration: the flights went to row a's and b's boxes.
    EXPECT_EQ(number(200), "7 1 5 4 1");
    EXPECT_EQ(number(247), "7 7 7 7 7");
    EXPECT_TRUE(page.drewText("c>, d> skúste doplniť sami"));
    EXPECT_FALSE(page.topic1().decimalNotation.demoPending);
    // Leaves the page and comes back: with demoPending cleared the demonstration does not run
    // again, and its rows are still there.
    page.click(660, 115);
    page.goTo(211);
    EXPECT_EQ(number(200), "7 1 5 4 1");
    EXPECT_TRUE(page.takeVerdicts().empty());
}

TEST_F(DecimalNotationPage, TheLineAboveTheCardsSaysWhatTheDemonstrationShows) {
    EXPECT_TRUE(page.drewText("Pozri sa, ako sa číslo zapíše; potom skús sám."));
}

// A click during the demonstration ends it at once, wherever it is: before row a, in a
// card's flight, in row b's; the page then looks as a full repaint draws it (no card
// left half-way) and the click itself does nothing else.
TEST_F(DecimalNotationPage, AClickDuringTheDemonstrationEndsItAtOnce) {
    for (const int wait : {1, 5, 60}) {
        SCOPED_TRACE(wait);
        resetTopic1State(page.topic1(), page.program.random);
        page.takeTranscriptLines("");
        page.host.executeLine("click-during-wait " + std::to_string(wait));
        page.goTo(211);
        EXPECT_EQ(page.takeTranscriptLines("wait ended by a click").size(), 1u);
        EXPECT_FALSE(page.topic1().decimalNotation.demoPending);
        EXPECT_FALSE(page.topic1().decimalNotation.pickedCard.picked);
        page.host.flushPaint();
        const QImage shown = page.host.screenImage();
        page.repaintAll();
        EXPECT_EQ(number(200), "7 1 5 4 1");
        EXPECT_EQ(number(247), "7 7 7 7 7");
        EXPECT_TRUE(page.host.screenImage() == shown);
    }
}

TEST_F(DecimalNotationPage, TheRightRowsAreAnsweredRight) {
    fillRow(kRowCY, {0, 0, 0, 0, 0});
    // The cards 3 3 2 1 0 are the digits 7 7 5 4 1.
    fillRow(kRowDY, {3, 3, 2, 1, 0});
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{"right \"Správne. Všetko ste doplnili bez chýb.\""});
    EXPECT_EQ(number(312), "1 1 1 1 1");
    EXPECT_EQ(number(359), "7 7 5 4 1");
}

TEST_F(DecimalNotationPage, WrongRowsAreCorrectedOnceAndNineDigitsGiveNoMessage) {
    // The digits are 4 1 1 1 1 in row c and 7 7 7 4 1 in row d: all ten boxes are full, both rows
    // are wrong, and still one message is given.
    fillRow(kRowCY, {1, 0, 0, 0, 0});
    fillRow(kRowDY, {3, 3, 3, 1, 0});
    auto messages = page.takeVerdicts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "wrong \"Nie všetko ste doplnili správne. Chyby, ktoré ste urobili, budú opravené.\"");
    page.goTo(211);
    EXPECT_EQ(number(312), "1 1 1 1 1");
    EXPECT_EQ(number(359), "7 7 5 4 1");
    // No second verdict until the next reset.
    fillRow(kRowCY, {3, 3, 3, 3, 3});
    EXPECT_TRUE(page.takeVerdicts().empty());

    // The reset allows a new verdict but also closes rows c and d, so the page has to be opened
    // again to run the demonstration before cards can be placed.
    resetTopic1State(page.topic1(), page.program.random);
    page.goTo(211);  // the demonstration again
    for (int box = 0; box < 5; ++box) place(0, kRowCY, box);
    // Stops before the last box, so nine digits stand and the verdict must wait.
    for (int box = 0; box < 4; ++box) place(3, kRowDY, box);
    EXPECT_TRUE(page.takeVerdicts().empty());
}

// The corrected rows show at once, numbers and expanded forms: the screen looks as a
// full repaint draws it.
TEST_F(DecimalNotationPage, CorrectedRowsShowAtOnce) {
    fillRow(kRowCY, {1, 0, 0, 0, 0});
    fillRow(kRowDY, {3, 3, 3, 1, 0});
    ASSERT_EQ(page.takeVerdicts().size(), 1u);
    const QRect rowsCAndD(0, 300, 300, 110);
    // The picture is taken before the repaint. Had the correction changed the digits without
    // redrawing them, the full repaint would make the two pictures differ.
    const QImage shown = page.host.screenImage().copy(rowsCAndD);
    page.repaintAll();
    EXPECT_TRUE(page.host.screenImage().copy(rowsCAndD) == shown);
}

TEST_F(DecimalNotationPage, ABoxWithoutAPickedCardTakesNothing) {
    // No card is picked yet, so this click must leave the box empty.
    page.click(kBoxX[0], kRowCY);
    page.click(kCards[1].x, kCards[1].y);
    page.click(kBoxX[0], kRowCY);
    page.click(kBoxX[1], kRowCY);  // the pick was used
    // Empty boxes draw no digit, so the single 4 shows that both clicks without a card did
    // nothing.
    EXPECT_EQ(number(312), "4");
}

}  // namespace
}  // namespace numira
