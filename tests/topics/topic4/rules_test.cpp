// Topic 4's rules without a window: the divisor counter, the joining of
// numbers, the factor tree's steps and the answers the typed tasks accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic4/divisor_counter_rules.h"
#include "topics/topic4/factor_tree_rules.h"
#include "topics/topic4/match_boards.h"
#include "topics/topic4/typed_answers.h"

namespace numira {
namespace {

using Answers = std::vector<std::string>;

// Fixed cases first, then a comparison with plain trial division. The squares 4, 49, 121 and 961
// matter because their root pairs with itself and must count once; 1000000 = 2^6 . 5^6 gives 7 . 7
// = 49.
TEST(DivisorCounter, CountsEveryDivisor) {
    struct Case {
        int n;
        int count;
    };
    const Case cases[] = {{1, 1},   {2, 2},    {3, 2},   {4, 3},   {12, 6},  {49, 3},
                          {121, 3}, {720, 30}, {961, 3}, {999, 8}, {997, 2}, {1000000, 49}};
    for (const Case& c : cases) EXPECT_EQ(countDivisors(c.n), c.count) << c.n;
    // The same as trying every d from 1 to n.
    for (int n = 1; n <= 1200; ++n) {
        int tried = 0;
        for (int d = 1; d <= n; ++d) tried += n % d == 0;
        ASSERT_EQ(countDivisors(n), tried) << n;
    }
}

// The text must be digits alone, with a value above zero that fits. Leading zeros are fine, but
// blanks, a sign or a letter reject the whole text, and 99999999999 is too large for a 32-bit int
// and gives nullopt instead of a wrapped number.
TEST(DivisorCounter, CountsOnlyTextsOfDigitsAboveZero) {
    struct Case {
        const char* text;
        std::optional<int> counted;
    };
    const Case cases[] = {{"7", 7},
                          {"007", 7},
                          {"999", 999},
                          {"", std::nullopt},
                          {"0", std::nullopt},
                          {"000", std::nullopt},
                          {"12a", std::nullopt},
                          {" 12", std::nullopt},
                          {"-5", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(counterInput(c.text), c.counted) << "[" << c.text << "]";
}

// Clicks on topic 4's boards, as the pages hand them on.
MatchClick::Kind clickAt(const MatchBoard& board, MatchLinks& links, int x, int y) {
    // Keeps only the kind of the result; the links are changed in place. Tests that also care
    // which group and item were joined compare the whole MatchClick.
    return clickMatchBoard(board, links, x, y).kind;
}
constexpr auto kNothing = MatchClick::Kind::Nothing;
constexpr auto kPicked = MatchClick::Kind::Picked;
constexpr auto kJoined = MatchClick::Kind::Joined;

// Runs one state through a series of clicks, so each expectation depends on those before it. The
// rule behind them: a number must be picked first, and the following click on a list or kind joins
// it and ends the pick.
TEST(PrimeMatch, ClicksPickJoinAndReplaceLinks) {
    using namespace prime_match;
    MatchLinks state;
    auto click = [&](int x, int y) { return clickAt(kBoard, state, x, y); };
    // A click on a list or a kind with nothing picked does nothing.
    EXPECT_EQ(click(60, 135), kNothing);
    EXPECT_EQ(click(500, 150), kNothing);
    // The refused clicks must not have touched the links either, so they are compared with those
    // of a new state.
    EXPECT_EQ(state.links, MatchLinks{}.links);
    // 93, then list 5; again 93, then list 1: the later link wins.
    EXPECT_EQ(click(310, 160), kPicked);
    EXPECT_EQ(clickMatchBoard(kBoard, state, 100, 215), (MatchClick{kJoined, kDivisorGroup, 5}));
    EXPECT_EQ(state.link(kDivisorGroup, 0), 5);
    EXPECT_EQ(click(300, 150), kPicked);
    // (130, 149) is still list 1, at the very edge of its rectangle; the lists follow each other
    // every 20 px.
    EXPECT_EQ(click(130, 149), kJoined);
    EXPECT_EQ(state.link(kDivisorGroup, 0), 1);
    // A pick ends only by joining: numbers do not react while a row waits; the kinds join it.
    EXPECT_EQ(click(325, 250), kPicked);
    // While 269 waits, a click on 93 neither switches the pick nor cancels it, so picked stays at
    // row 2.
    EXPECT_EQ(click(310, 160), kNothing);
    EXPECT_EQ(state.picked, 2);
    EXPECT_EQ(clickMatchBoard(kBoard, state, 540, 160), (MatchClick{kJoined, kKindGroup, kPrimeKind}));
    EXPECT_EQ(state.link(kKindGroup, 2), kPrimeKind);
    EXPECT_EQ(state.link(kDivisorGroup, 2), 0);  // a kind leaves the divisor link alone
    EXPECT_EQ(state.picked, std::nullopt);
    // Between the rows and outside the rectangles nothing happens.
    EXPECT_EQ(click(310, 175), kNothing);
    EXPECT_EQ(click(326, 160), kNothing);
}

// Each wrong case breaks the right answer in a single way: all kinds open, all lists open, one
// wrong list, one wrong kind, two lists swapped. The swap shows that each row is compared with its
// own list.
TEST(PrimeMatch, RightOnlyWithAllListsAndKinds) {
    using namespace prime_match;
    struct Case {
        std::array<int, 3> divisors;
        std::array<int, 3> kinds;
        bool right;
    };
    const Case cases[] = {
        {{5, 3, 2}, {2, 2, 1}, true},  {{5, 3, 2}, {0, 0, 0}, false}, {{0, 0, 0}, {2, 2, 1}, false},
        {{5, 6, 2}, {2, 2, 1}, false}, {{5, 3, 2}, {2, 2, 2}, false}, {{3, 5, 2}, {2, 2, 1}, false},
    };
    for (const Case& c : cases) {
        MatchLinks state;
        for (std::size_t row = 0; row < 3; ++row) {
            // The links are set directly instead of by clicks, so the check is tested apart from
            // the click rules. 0 stands for a row not joined.
            state.links[kDivisorGroup][row] = c.divisors[row];
            state.links[kKindGroup][row] = c.kinds[row];
        }
        EXPECT_EQ(matchBoardRight(kBoard, state), c.right)
            << c.divisors[0] << c.divisors[1] << c.divisors[2] << " " << c.kinds[0] << c.kinds[1] << c.kinds[2];
    }
}

// The links end where the page has always drawn them: beside the numbers, at the
// lists' right ends and at the kinds' starts, a line high.
TEST(PrimeMatch, LinksEndBesideTheirTexts) {
    using namespace prime_match;
    // Each number has an anchor on either side, x = 296 for the lists and x = 325 for the kinds,
    // so the two links of a row start from opposite ends. Row 2 has both at y = 237.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(leftAnchor(kBoard, kDivisorGroup, row), (Point{296, 157 + 40 * row})) << row;
        EXPECT_EQ(leftAnchor(kBoard, kKindGroup, row), (Point{325, 157 + 40 * row})) << row;
    }
    for (int list = 1; list <= 7; ++list)
        EXPECT_EQ(itemAnchor(kBoard, kDivisorGroup, list), (Point{130, 117 + 20 * list})) << list;
    EXPECT_EQ(itemAnchor(kBoard, kKindGroup, kPrimeKind), (Point{446, 147}));
    EXPECT_EQ(itemAnchor(kBoard, kKindGroup, kCompositeKind), (Point{446, 247}));
    // The area has to enclose every link the group can have, because a join repaints the whole
    // group. Its height comes from the lists: list 1 ends at y = 137 and list 7 at y = 257, while
    // the rows only reach from 157 to 237.
    EXPECT_EQ(groupLinkArea(kBoard, kDivisorGroup), Rect::inclusive(130, 137, 296, 257));
    // Here the kinds set the height, with the prime label at y = 147 and the composite one at y =
    // 247.
    EXPECT_EQ(groupLinkArea(kBoard, kKindGroup), Rect::inclusive(325, 147, 446, 247));
}

// Uses the same click rules on a board with one group and ten rows. The board is checked after
// every join, so it must stay wrong for nine rows and turn right with the tenth.
TEST(KindMatch, TenRowsJoinToTheirKinds) {
    using namespace kind_match;
    MatchLinks state;
    auto click = [&](int x, int y) { return clickAt(kBoard, state, x, y); };
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(click(60, 290 + 20 * row), kPicked) << row;
        const int kind = kExpectedKinds[static_cast<std::size_t>(row)];
        EXPECT_EQ(click(300, kind == kPrimeKind ? 290 : 320), kJoined) << row;
        EXPECT_EQ(matchBoardRight(kBoard, state), row == 9) << row;  // a number not yet joined is wrong
    }
    // A changed join makes it wrong again.
    click(50, 280);
    click(340, 300);
    // Row 0 was joined to composite in the loop and now points to prime. The new link replaces the
    // old one, and this single change makes the full board wrong.
    EXPECT_EQ(state.link(0, 0), kPrimeKind);
    EXPECT_FALSE(matchBoardRight(kBoard, state));
    // Between the two labels nothing joins.
    click(50, 300);
    EXPECT_EQ(click(300, 305), kNothing);
    // A click that hits neither label leaves row 1 picked, so the user can simply aim again.
    EXPECT_EQ(state.picked, 1);
}

TEST(KindMatch, LinksEndBesideTheirTexts) {
    using namespace kind_match;
    for (int row = 0; row < 10; ++row) EXPECT_EQ(leftAnchor(kBoard, 0, row), (Point{75, 287 + 20 * row})) << row;
    EXPECT_EQ(itemAnchor(kBoard, 0, kPrimeKind), (Point{246, 287}));
    EXPECT_EQ(itemAnchor(kBoard, 0, kCompositeKind), (Point{246, 317}));
    // On this board the numbers reach lower than the labels: the bottom 467 is row 9 at 287 + 20 .
    // 9, not the composite label at 317.
    EXPECT_EQ(groupLinkArea(kBoard, 0), Rect::inclusive(75, 287, 246, 467));
}

// Steps are numbered 1 to 3, while stepShown is indexed from 0. A step is revealed only when it is
// the next one, so skipping ahead and repeating a shown step both return false and change nothing.
TEST(FactorTree, StepsOnlyInOrderAndAgainHidesThem) {
    FactorTreeState state;
    EXPECT_EQ(nextFactorStep(state), 1);
    EXPECT_FALSE(revealFactorStep(state, 2));  // "28" before "56"
    EXPECT_FALSE(revealFactorStep(state, 3));
    EXPECT_TRUE(revealFactorStep(state, 1));
    EXPECT_FALSE(revealFactorStep(state, 1));
    EXPECT_FALSE(revealFactorStep(state, 3));
    EXPECT_TRUE(revealFactorStep(state, 2));
    EXPECT_TRUE(revealFactorStep(state, 3));
    // With all three steps shown there is no next step, and nullopt says so.
    EXPECT_EQ(nextFactorStep(state), std::nullopt);
    EXPECT_EQ(state.stepShown, (std::array<int, 3>{1, 1, 1}));
    hideFactorSteps(state);
    EXPECT_EQ(state.stepShown, (std::array<int, 3>{0, 0, 0}));
    // Hiding resets the order as well as the display: step 2 is refused again until step 1 has
    // been revealed.
    EXPECT_FALSE(revealFactorStep(state, 2));
    EXPECT_TRUE(revealFactorStep(state, 1));
}

// The edges count as inside: (100, 150) and (120, 170) are both step 1, but x = 121 is not. (137,
// 200) falls into the gap between the first two numbers.
TEST(FactorTree, NumbersReactInTheirRectangles) {
    using factor_tree::stepAt;
    EXPECT_EQ(stepAt(100, 150), 1);
    EXPECT_EQ(stepAt(120, 170), 1);
    EXPECT_EQ(stepAt(158, 210), 2);
    EXPECT_EQ(stepAt(178, 230), 3);
    EXPECT_EQ(stepAt(121, 150), std::nullopt);
    EXPECT_EQ(stepAt(137, 200), std::nullopt);
}

// One row of the table below. The answers stand in the order of the task's boxes, and the name is
// printed when the case fails.
struct TypedCase {
    const char* name;
    const AnswerCheck* check;
    Answers answers;
    VerdictKind verdict;
};

constexpr VerdictKind kRight = VerdictKind::Right;
constexpr VerdictKind kNear = VerdictKind::Near;
constexpr VerdictKind kWrong = VerdictKind::Wrong;

TEST(TypedAnswers, AcceptExactlyTheRightAnswers) {
    using namespace topic4_answers;
    const Answers table720{"2", "2", "2", "2", "3", "3", "5", "360", "180", "90", "45", "15", "5"};
    Answers quotientsMissing = table720;
    // Boxes 0 to 6 hold the divisors and 7 to 12 the quotients, so this leaves a right
    // factorisation with its quotient column blank.
    for (std::size_t box = 7; box < 13; ++box) quotientsMissing[box] = "";
    // In the shuffled table 720 goes to 240, 120, 24, 12 and 4, but 4 / 2 is 2, not the 1 typed,
    // so it is wrong rather than near. The table starting with 4 has fitting quotients, yet 4 is
    // not prime. A blank exponent counts as 1: 3 without one is near in 2^6 . 3, while 2 without
    // one gives 2 . 3 = 6 and is wrong. Mixing exponents in 18 . 4 . 98 = 7056 gives 2^2 . 3^4 .
    // 7^2 = 15876.
    const std::vector<TypedCase> cases{
        {"397: 8", &kPrimesToTry, {"8"}, kRight},
        {"397: 08", &kPrimesToTry, {"08"}, kRight},
        {"397: blank 8", &kPrimesToTry, {" 8"}, kWrong},
        {"397: 7", &kPrimesToTry, {"7"}, kWrong},
        {"397: empty", &kPrimesToTry, {""}, kWrong},
        {"digits 1 0", &kMissingDigits, {"1", "0"}, kRight},
        {"digits 1 2", &kMissingDigits, {"1", "2"}, kRight},
        {"digits 1 9", &kMissingDigits, {"1", "9"}, kRight},
        {"digits 1 7", &kMissingDigits, {"1", "7"}, kWrong},
        {"digits 1 1", &kMissingDigits, {"1", "1"}, kWrong},
        {"digits 3 0", &kMissingDigits, {"3", "0"}, kWrong},
        {"digits 1 empty", &kMissingDigits, {"1", ""}, kWrong},
        {"digits 1 x", &kMissingDigits, {"1", "x"}, kWrong},
        {"720", &kTableOf720, table720, kRight},
        {"720 divisors descending",
         &kTableOf720,
         {"5", "3", "3", "2", "2", "2", "2", "144", "48", "16", "8", "4", "2"},
         kNear},
        {"720 divisors shuffled, a quotient wrong",
         &kTableOf720,
         {"3", "2", "5", "2", "3", "2", "2", "240", "120", "24", "12", "4", "1"},
         kWrong},
        {"720 with a composite divisor",
         &kTableOf720,
         {"4", "2", "2", "3", "3", "5", "1", "180", "90", "45", "15", "5", "1"},
         kWrong},
        {"720 quotients empty", &kTableOf720, quotientsMissing, kWrong},
        {"192 = 2^6 . 3^1", &kPowersOf192, {"2", "6", "3", "1"}, kRight},
        {"192 = 3^1 . 2^6", &kPowersOf192, {"3", "1", "2", "6"}, kNear},
        {"192 = 2^6 . 3", &kPowersOf192, {"2", "6", "3", ""}, kNear},
        {"192 = 3 . 2^6", &kPowersOf192, {"3", "", "2", "6"}, kNear},
        {"192 = 2^6 . 3^0", &kPowersOf192, {"2", "6", "3", "0"}, kWrong},
        {"192 = 2 . 3^1", &kPowersOf192, {"2", "", "3", "1"}, kWrong},
        {"192 = 2^6 . 3^ x", &kPowersOf192, {"2", "6", "3", "x"}, kWrong},
        {"9^2 . 11^2: 15", &kDivisorsOfProduct, {"15"}, kRight},
        {"9^2 . 11^2: 015", &kDivisorsOfProduct, {"015"}, kRight},
        {"9^2 . 11^2: 9", &kDivisorsOfProduct, {"9"}, kWrong},
        {"three divisors: 121", &kThreeDivisors, {"121"}, kRight},
        {"three divisors: 169", &kThreeDivisors, {"169"}, kWrong},
        {"1009", &kSmallestFourDigitPrime, {"1009"}, kRight},
        {"1009 with a letter", &kSmallestFourDigitPrime, {"1009a"}, kWrong},
        {"1001", &kSmallestFourDigitPrime, {"1001"}, kWrong},
        {"18.4.98", &kPowersOfProduct, {"2", "4", "3", "2", "7", "2"}, kRight},
        {"18.4.98 other order", &kPowersOfProduct, {"7", "2", "3", "2", "2", "4"}, kNear},
        {"18.4.98 bases and exponents mixed", &kPowersOfProduct, {"2", "2", "3", "4", "7", "2"}, kWrong},
        {"625", &kFiveDivisors, {"625"}, kRight},
        {"125", &kFiveDivisors, {"125"}, kWrong},
        {"12 even divisors", &kEvenDivisors, {"12"}, kRight},
        {"18 divisors", &kEvenDivisors, {"18"}, kWrong},
    };
    for (const TypedCase& c : cases) {
        const AnswerVerdict verdict = answerVerdict(*c.check, c.answers);
        EXPECT_EQ(verdict.kind, c.verdict) << c.name;
        // The extra text goes with a near verdict and with no other, so the pointer must be null
        // for right and wrong answers.
        EXPECT_EQ(verdict.nearText != nullptr, c.verdict == kNear) << c.name;
    }
}

TEST(TypedAnswers, PrimesUpToTheRootOf1999) {
    const Answers primes{"2", "3", "5", "7", "11", "13", "17", "19", "23", "29", "31", "37", "41", "43"};
    // Puts the spare fifteenth box and the count behind the 14 primes, giving the 16 answers in
    // box order, and calls the rule directly.
    auto with = [&](const std::string& fifteenth, const std::string& count) {
        Answers answers = primes;
        answers.push_back(fifteenth);
        answers.push_back(count);
        return topic4_answers::primesBelowRootOf1999(answers);
    };
    EXPECT_TRUE(with("", "14"));
    EXPECT_TRUE(with("   ", "14"));
    // The spare box may hold any of these runs of blanks, since they read as nothing entered. A
    // zero or a letter after a blank does not.
    EXPECT_TRUE(with("       ", "14"));
    EXPECT_FALSE(with("47", "14"));
    EXPECT_FALSE(with("0", "14"));
    EXPECT_FALSE(with(" x", "14"));
    EXPECT_FALSE(with("", ""));
    EXPECT_FALSE(with("", "15"));
    // The count box is stricter than the spare one: a blank before 14 is refused.
    EXPECT_FALSE(with("", " 14"));
    Answers swapped = primes;
    // All the primes are still there, only 3 comes before 2, so this shows that the order counts.
    std::swap(swapped[0], swapped[1]);
    swapped.push_back("");
    swapped.push_back("14");
    EXPECT_FALSE(topic4_answers::primesBelowRootOf1999(swapped));
    Answers spaced = primes;
    // A blank is refused in a prime's box too, although the number behind it is right.
    spaced[4] = " 11";
    spaced.push_back("");
    spaced.push_back("14");
    EXPECT_FALSE(topic4_answers::primesBelowRootOf1999(spaced));
}

}  // namespace
}  // namespace numira
