// The banknote task: its rules without a window, then the page on the scripted host
// (the two sum lines, the congratulation, the limit and the restarts).
#include "topics/topic1/banknote_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "topic1_page_fixture.h"

namespace numira {
namespace {

using testing::Topic1PageFixture;

// Checks the sums of the banknote task, first with the rule functions on a bare BanknotePageState,
// then by clicks and drawn texts on the page. The savings start at 2258 and aim at 7500, so 5242
// has to be added. addBanknote changes the state and returns Added below the goal, Reached exactly
// on it and Passed above it. Reaching it turns `asking` from 1 to 0, and startAgainAfterSuccess
// acts only in that state. A NotesCase holds the notes of one run with the sums and the outcome
// expected after the last of them.
struct NotesCase {
    const char* name;
    std::vector<Banknote> notes;
    int savings;
    int added;
    BanknoteOutcome last;
};

// `times` must not be negative: the cast to size_t would turn -1 into an enormous length.
std::vector<Banknote> repeat(Banknote note, int times) {
    return std::vector<Banknote>(static_cast<std::size_t>(times), note);
}
// The left side is taken by value and extended, so a chain of + leaves the named operands
// unchanged.
std::vector<Banknote> operator+(std::vector<Banknote> a, const std::vector<Banknote>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The table is built at the first call and kept for the whole run, so the returned reference stays
// valid.
const std::vector<NotesCase>& notesCases() {
    using enum Banknote;
    // Only the sum counts, neither the order nor the choice of notes: 5000 + 100 + 140 + 2 is 5242
    // as well. A sixth 1000 gives 2258 + 6000 = 8258, over 7500. In the last case 5241 is already
    // added and one crown is lacking, so a note of 10 leads to 7509.
    static const std::vector<NotesCase> cases{
        {"one 1", {One}, 2259, 1, BanknoteOutcome::Added},
        {"twelve 1", repeat(One, 12), 2270, 12, BanknoteOutcome::Added},
        {"the answer in order", repeat(Thousand, 5) + repeat(Hundred, 2) + repeat(Ten, 4) + repeat(One, 2), 7500, 5242,
         BanknoteOutcome::Reached},
        {"the answer mixed",
         std::vector{One, Ten, Thousand, Hundred, Ten, Thousand, One, Thousand, Ten, Hundred, Thousand, Ten, Thousand},
         7500, 5242, BanknoteOutcome::Reached},
        {"another way", repeat(Thousand, 5) + repeat(Hundred, 1) + repeat(Ten, 14) + repeat(One, 2), 7500, 5242,
         BanknoteOutcome::Reached},
        {"a sixth 1000", repeat(Thousand, 6), 8258, 6000, BanknoteOutcome::Passed},
        {"one crown too many",
         repeat(Thousand, 5) + repeat(Hundred, 2) + repeat(Ten, 4) + repeat(One, 1) + std::vector{Ten}, 7509, 5251,
         BanknoteOutcome::Passed},
    };
    return cases;
}

TEST(BanknoteRules, NotesAddUpToTheSavings) {
    for (const NotesCase& c : notesCases()) {
        SCOPED_TRACE(c.name);
        BanknotePageState state;
        BanknoteOutcome outcome = BanknoteOutcome::Added;
        // Each note overwrites the outcome, so what is compared is the answer to the last one.
        for (Banknote note : c.notes) outcome = addBanknote(state, note);
        EXPECT_EQ(outcome, c.last);
        EXPECT_EQ(savings(state), c.savings);
        EXPECT_EQ(addedAmount(state), c.added);
        // Passing the goal leaves `asking` at 1 and the too large sum in the state; the rules
        // alone do not start again, which the page does.
        EXPECT_EQ(state.asking, c.last == BanknoteOutcome::Reached ? 0 : 1);
    }
}

// Four digits come back, thousands first and with leading zeros. They are the digits of the amount
// and not the numbers of notes: twelve ones give 0 0 1 2.
TEST(BanknoteRules, SumLinesShowThePlainDigits) {
    EXPECT_EQ(sumLineDigits(0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sumLineDigits(12), (std::array<int, 4>{0, 0, 1, 2}));
    EXPECT_EQ(sumLineDigits(2270), (std::array<int, 4>{2, 2, 7, 0}));
    EXPECT_EQ(sumLineDigits(5242), (std::array<int, 4>{5, 2, 4, 2}));
}

// Before a success the call returns false and leaves the sum alone, both on a fresh state and
// after one note.
TEST(BanknoteRules, ASuccessStartsAgainAtTheNextClickOnly) {
    BanknotePageState state;
    EXPECT_FALSE(startAgainAfterSuccess(state));
    addBanknote(state, Banknote::One);
    EXPECT_FALSE(startAgainAfterSuccess(state));
    EXPECT_EQ(savings(state), 2259);
    // Together with the single crown added above these notes make 5242: one 1 is enough here where
    // the full answer has two.
    for (Banknote note : repeat(Banknote::Thousand, 5) + repeat(Banknote::Hundred, 2) + repeat(Banknote::Ten, 4) +
                             repeat(Banknote::One, 1))
        addBanknote(state, note);
    ASSERT_EQ(state.asking, 0);
    // The success is used up here: the savings return to the start and the task asks again.
    EXPECT_TRUE(startAgainAfterSuccess(state));
    EXPECT_EQ(savings(state), kStartingSavings);
    EXPECT_EQ(state.asking, 1);
}

// Screen points of the notes.
constexpr Point kThousand{45, 210};
constexpr Point kHundred{205, 210};
constexpr Point kTen{365, 210};
constexpr Point kOne{525, 210};

class BanknotePage : public ::testing::Test {
protected:
    void add(Point note, int times = 1) {
        for (int i = 0; i < times; ++i) page.click(note.x, note.y);
    }
    // The two sum lines are recognised by their height on the page, 180 for the added amount and
    // 490 for the savings. Their digits and signs are drawn as separate texts, so a line is
    // compared as the texts joined in order.
    std::string addedLine() const { return page.textsAt(180); }
    std::string savingsLine() const { return page.textsAt(490); }

    // Opens the page under its screen number, the same one that goTo and screen use below.
    Topic1PageFixture page{2101};
};

TEST_F(BanknotePage, StartsWithNothingAddedTo2258) {
    EXPECT_EQ(addedLine(), "0 . 1000 + 0 . 100 + 0 . 10 + 0 . 1 = 0 Sk");
    EXPECT_EQ(savingsLine(), "2 . 1000 + 2 . 100 + 5 . 10 + 8 . 1 = 2258 Sk");
    EXPECT_TRUE(page.drewText("Tomáš si už našetril 2258 korún."));
    for (const char* picture : {"bitmap 40 200 bmp/t1/sk_1000.bmp", "bitmap 520 200 bmp/t1/sk_1.bmp",
                                "bitmap 9 364 bmp/t1/pok1000.bmp", "bitmap 489 364 bmp/t1/pok1.bmp"})
        EXPECT_TRUE(page.drew(picture)) << picture;
    // Each place value has its colour on both lines.
    EXPECT_TRUE(page.drew("text 20 180 #0080FF \"0\""));
    EXPECT_TRUE(page.drew("text 180 490 #FF0000 \"2\""));
    EXPECT_TRUE(page.drew("text 340 490 #AFAF00 \"5\""));
    EXPECT_TRUE(page.drew("text 500 490 #B98B57 \"8\""));
}

TEST_F(BanknotePage, TwelveOnesCarryIntoTheTens) {
    // 2258 + 12 = 2270: the ones go from 8 to 0 and the tens from 5 to 7, although no note of 10
    // was clicked.
    add(kOne, 12);
    EXPECT_EQ(addedLine(), "0 . 1000 + 0 . 100 + 1 . 10 + 2 . 1 = 12 Sk");
    EXPECT_EQ(savingsLine(), "2 . 1000 + 2 . 100 + 7 . 10 + 0 . 1 = 2270 Sk");
    EXPECT_TRUE(page.takeVerdicts().empty());
}

TEST_F(BanknotePage, TheRightNotesShowTheCongratulationAndTheNextClickStartsAgain) {
    // A mixed order on purpose; the goal is met only with the last of the thirteen notes.
    add(kTen, 4);
    add(kThousand, 3);
    add(kOne, 2);
    add(kHundred, 2);
    add(kThousand, 2);
    EXPECT_EQ(addedLine(), "5 . 1000 + 2 . 100 + 4 . 10 + 2 . 1 = 5242 Sk");
    EXPECT_EQ(savingsLine(), "7 . 1000 + 5 . 100 + 0 . 10 + 0 . 1 = 7500 Sk");
    EXPECT_TRUE(page.drewText("Správne! \\nAk ho chce Tomáš kúpiť, potrebuje ešte 5242 korún."));
    // The congratulation takes the place of the task's text instead of joining it.
    EXPECT_FALSE(page.drewText("Tomáš si už našetril"));
    // A success is told on the page itself and gives no message, unlike passing the limit.
    EXPECT_TRUE(page.takeVerdicts().empty());

    // This click does two things: it starts the task again and its note counts, so the savings are
    // 2258 + 100 = 2358 and not the bare start.
    add(kHundred);
    EXPECT_EQ(savingsLine(), "2 . 1000 + 3 . 100 + 5 . 10 + 8 . 1 = 2358 Sk");
    EXPECT_EQ(addedLine(), "0 . 1000 + 1 . 100 + 0 . 10 + 0 . 1 = 100 Sk");
    EXPECT_TRUE(page.drewText("Tomáš si už našetril 2258 korún."));
}

TEST_F(BanknotePage, ASixthThousandPassesTheLimitAndStartsAgain) {
    add(kThousand, 5);
    // Five thousands make 7258, still under 7500, so there is no message yet.
    EXPECT_TRUE(page.takeVerdicts().empty());
    add(kThousand);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{"wrong \"Presiahli ste najväčšiu povolenú hodnotu!\""});
    // After the message the page is back at the start without a further click, whereas a success
    // waits for the next one.
    EXPECT_EQ(savingsLine(), "2 . 1000 + 2 . 100 + 5 . 10 + 8 . 1 = 2258 Sk");
    EXPECT_EQ(addedLine(), "0 . 1000 + 0 . 100 + 0 . 10 + 0 . 1 = 0 Sk");
}

TEST_F(BanknotePage, AClickBesideTheNotesAddsNothing) {
    // The first two points lie 14 to the right of and 22 below the point that hits the 1000 note,
    // so they bound the area that takes a click.
    page.click(59, 210);   // right of the 1000 note
    page.click(45, 232);   // below it
    page.click(300, 300);  // the empty page
    EXPECT_EQ(savingsLine(), "2 . 1000 + 2 . 100 + 5 . 10 + 8 . 1 = 2258 Sk");
}

// Leaving by the bar or the section buttons keeps the task; opening it from the
// introduction's sub-page buttons starts it afresh.
TEST_F(BanknotePage, TheIntroductionsSubPageButtonsStartItAfresh) {
    add(kTen, 3);
    page.click(660, 115);  // section 1: the introduction
    ASSERT_EQ(page.screen(), 21);
    page.goTo(2101);
    // The three tens survived the way out and back: 2258 + 30 = 2288.
    EXPECT_EQ(savingsLine(), "2 . 1000 + 2 . 100 + 8 . 10 + 8 . 1 = 2288 Sk");

    for (Point subPageButton : {Point{660, 250}, Point{720, 250}}) {
        // A note is added in each round so that the sum differs from the start; otherwise the
        // return to 2258 would prove nothing.
        add(kTen);
        page.click(660, 250);  // back to the introduction (both buttons lead there)
        ASSERT_EQ(page.screen(), 21);
        page.click(subPageButton.x, subPageButton.y);
        ASSERT_EQ(page.screen(), 2101);
        EXPECT_EQ(savingsLine(), "2 . 1000 + 2 . 100 + 5 . 10 + 8 . 1 = 2258 Sk");
    }
}

TEST_F(BanknotePage, AChangeOfUserStartsItAfresh) {
    add(kOne);
    resetTopic1State(page.topic1(), page.program.random);
    // Looks at the state itself instead of the drawn line, since the reset is called directly and
    // not through a click.
    EXPECT_EQ(savings(page.topic1().banknotes), kStartingSavings);
}

}  // namespace
}  // namespace numira
