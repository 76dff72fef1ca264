// Topic 4's rules without a window: the divisor counter, the joining of
// numbers, the factor tree's steps and the answers the typed tasks accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic4/divisor_counter_rules.h"
#include "topics/topic4/factor_tree_rules.h"
#include "topics/topic4/match_rules.h"
#include "topics/topic4/typed_answers.h"

namespace numira {
namespace {

using Answers = std::vector<std::string>;

TEST(DivisorCounter, CountsEveryDivisor) {
    struct Case {
        int n;
        int count;
    };
    // The squares 49, 121 and 961 have an odd count, because the root pairs with itself and counts
    // once: 49 has 1, 7 and 49. 1000000 = 2^6 . 5^6 gives 7 . 7 = 49.
    const Case cases[] = {{1, 1},   {2, 2},    {3, 2},   {4, 3},   {12, 6},  {49, 3},
                          {121, 3}, {720, 30}, {961, 3}, {999, 8}, {997, 2}, {1000000, 49}};
    for (const Case& c : cases) EXPECT_EQ(countDivisors(c.n), c.count) << c.n;
    // The same as trying every d from 1 to n.
    for (int n = 1; n <= 1200; ++n) {
        int tried = 0;
        // Each comparison adds 1 or 0. For n = 12 the divisors 1, 2, 3, 4, 6 and 12 make 6, as in
        // the table above.
        for (int d = 1; d <= n; ++d) tried += n % d == 0;
        ASSERT_EQ(countDivisors(n), tried) << n;
    }
}

TEST(DivisorCounter, CountsOnlyTextsOfDigitsAboveZero) {
    struct Case {
        const char* text;
        std::optional<int> counted;
    };
    // Digits are not enough, the value has to be above zero: "000" gives nothing while "007" gives
    // 7. A blank, a sign or a letter spoils the whole text, and 99999999999 lies beyond
    // 2147483647, the largest 32-bit int.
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

TEST(Matching, PicksOnlyWhileNothingWaitsAndJoinsOnlyWhileARowWaits) {
    // In a fresh state no row waits, so both joins return Nothing and leave the links at 0, the
    // value for not joined.
    MatchState state;
    EXPECT_EQ(joinDivisorList(state, 3), MatchOutcome::Nothing);
    EXPECT_EQ(joinKind(state, kPrimeKind), MatchOutcome::Nothing);
    EXPECT_EQ(state.divisorLink[0], 0);
    EXPECT_EQ(state.kindLink[0], 0);

    EXPECT_EQ(pickRow(state, 1), MatchOutcome::Picked);
    EXPECT_EQ(pickRow(state, 2),
              MatchOutcome::Nothing);  // a pick ends only by joining
    EXPECT_EQ(state.selectedRow, 1);
    EXPECT_EQ(joinKind(state, kCompositeKind), MatchOutcome::JoinedKind);
    EXPECT_EQ(state.kindLink[1], kCompositeKind);
    // rowPicked tells whether a row waits, while selectedRow keeps its value after the join.
    // Whoever needs to know if a join is possible cannot go by selectedRow alone.
    EXPECT_EQ(state.rowPicked, 0);
    EXPECT_EQ(state.selectedRow, 1);
}

TEST(PrimeMatch, ClicksPickJoinAndReplaceLinks) {
    using namespace prime_match;
    MatchState state;
    // A click on a list with nothing picked does nothing.
    EXPECT_EQ(click(state, 60, 135), MatchOutcome::Nothing);
    EXPECT_EQ(state.divisorLink, (std::array<int, kMaxMatchRows>{}));
    // 93, then list 5; again 93, then list 1: the later link wins.
    EXPECT_EQ(click(state, 310, 160), MatchOutcome::Picked);
    EXPECT_EQ(click(state, 100, 215), MatchOutcome::JoinedDivisor);
    EXPECT_EQ(state.divisorLink[0], 5);
    EXPECT_EQ(click(state, 300, 150), MatchOutcome::Picked);
    // y 149 still belongs to list 1; list 2 begins at 150.
    EXPECT_EQ(click(state, 130, 149), MatchOutcome::JoinedDivisor);
    EXPECT_EQ(state.divisorLink[0], 1);
    // Numbers do not react while a row waits; the kinds join it.
    EXPECT_EQ(click(state, 325, 250), MatchOutcome::Picked);
    EXPECT_EQ(click(state, 310, 160), MatchOutcome::Nothing);
    EXPECT_EQ(click(state, 540, 160), MatchOutcome::JoinedKind);
    EXPECT_EQ(state.kindLink[2], kPrimeKind);
    // Between the rows and outside the rectangles nothing happens.
    EXPECT_EQ(click(state, 310, 175), MatchOutcome::Nothing);
    // No row waits here, so a number could be picked; x 326 is one pixel too far, as 325 still hit
    // a number above.
    EXPECT_EQ(click(state, 326, 160), MatchOutcome::Nothing);
}

TEST(PrimeMatch, RightOnlyWithAllListsAndKinds) {
    using namespace prime_match;
    struct Case {
        std::array<int, 3> divisors;
        std::array<int, 3> kinds;
        bool right;
    };
    // 93 belongs to list 5, 215 to list 3 and 269 to list 2; the first two are composite, the
    // third is prime. One half alone is not enough, and a single wrong link or two swapped lists
    // spoil the answer.
    const Case cases[] = {
        {{5, 3, 2}, {2, 2, 1}, true},  {{5, 3, 2}, {0, 0, 0}, false}, {{0, 0, 0}, {2, 2, 1}, false},
        {{5, 6, 2}, {2, 2, 1}, false}, {{5, 3, 2}, {2, 2, 2}, false}, {{3, 5, 2}, {2, 2, 1}, false},
    };
    for (const Case& c : cases) {
        MatchState state;
        for (int row = 0; row < 3; ++row) {
            // The links are written straight into the state, so answerRight is tested here without
            // the picking rules or any coordinates.
            state.divisorLink[static_cast<std::size_t>(row)] = c.divisors[static_cast<std::size_t>(row)];
            state.kindLink[static_cast<std::size_t>(row)] = c.kinds[static_cast<std::size_t>(row)];
        }
        EXPECT_EQ(answerRight(state), c.right)
            << c.divisors[0] << c.divisors[1] << c.divisors[2] << " " << c.kinds[0] << c.kinds[1] << c.kinds[2];
    }
}

TEST(KindMatch, TenRowsJoinToTheirKinds) {
    using namespace kind_match;
    MatchState state;
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(click(state, 60, 290 + 20 * row), MatchOutcome::Picked) << row;
        const int kind = kExpectedKinds[static_cast<std::size_t>(row)];
        EXPECT_EQ(click(state, 300, kind == kPrimeKind ? 290 : 320), MatchOutcome::JoinedKind) << row;
        EXPECT_EQ(answerRight(state), row == kRows - 1) << row;  // a number not yet joined is wrong
    }
    // A changed join makes it wrong again.
    click(state, 50, 280);
    // Row 0 is composite, so joining it to the prime label replaces a right link by a wrong one.
    click(state, 340, 300);
    EXPECT_EQ(state.kindLink[0], kPrimeKind);
    EXPECT_FALSE(answerRight(state));
    // Between the two labels nothing joins.
    click(state, 50, 300);
    EXPECT_EQ(click(state, 300, 305), MatchOutcome::Nothing);
    // A click that joins nothing does not end the pick; the row goes on waiting.
    EXPECT_EQ(state.rowPicked, 1);
}

TEST(FactorTree, StepsOnlyInOrderAndAgainHidesThem) {
    FactorTreeState state;
    EXPECT_EQ(nextFactorStep(state), 1);
    EXPECT_FALSE(revealFactorStep(state, 2));  // "28" before "56"
    EXPECT_FALSE(revealFactorStep(state, 3));
    EXPECT_TRUE(revealFactorStep(state, 1));
    // A step already shown cannot be revealed again: the call gives false, and step 2 is still the
    // next one allowed.
    EXPECT_FALSE(revealFactorStep(state, 1));
    EXPECT_FALSE(revealFactorStep(state, 3));
    EXPECT_TRUE(revealFactorStep(state, 2));
    EXPECT_TRUE(revealFactorStep(state, 3));
    EXPECT_EQ(nextFactorStep(state), std::nullopt);
    EXPECT_EQ(state.stepShown, (std::array<int, 3>{1, 1, 1}));
    hideFactorSteps(state);
    EXPECT_EQ(state.stepShown, (std::array<int, 3>{0, 0, 0}));
    EXPECT_FALSE(revealFactorStep(state, 2));
    EXPECT_TRUE(revealFactorStep(state, 1));
}

TEST(FactorTree, NumbersReactInTheirRectangles) {
    using factor_tree::stepAt;
    // The rectangles include their edges: the corners (100, 150) and (120, 170) both give step 1,
    // while x 121 is one pixel outside and gives nullopt.
    EXPECT_EQ(stepAt(100, 150), 1);
    EXPECT_EQ(stepAt(120, 170), 1);
    EXPECT_EQ(stepAt(158, 210), 2);
    EXPECT_EQ(stepAt(178, 230), 3);
    EXPECT_EQ(stepAt(121, 150), std::nullopt);
    EXPECT_EQ(stepAt(137, 200), std::nullopt);
}

// One answer and its expected verdict. The name appears in failure messages, and answers holds the
// texts in the order of the boxes.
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
    // Boxes 0 to 6 hold the divisors and 7 to 12 the quotients, so the loop below empties the
    // quotients and leaves the divisors right.
    const Answers table720{"2", "2", "2", "2", "3", "3", "5", "360", "180", "90", "45", "15", "5"};
    Answers quotientsMissing = table720;
    for (std::size_t box = 7; box < 13; ++box) quotientsMissing[box] = "";
    // An empty exponent counts as 1: 2^6 . 3 is 192 and near, but 2 . 3^1 is 6 and wrong. The
    // divisors 4, 2, 2, 3, 3, 5, 1 bring 720 down to 1 with fitting quotients and still fail, as 4
    // is not prime. In the shuffled row the last quotient should be 4 / 2 = 2, not 1. 2^2 . 3^4 .
    // 7^2 has the numbers of the right answer but the value 15876 in place of 7056. 9^2 . 11^2 =
    // 3^4 . 11^2 has 5 . 3 = 15 divisors.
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
        // nearText is set for a near verdict and null for the other two, so look at kind before
        // using it.
        EXPECT_EQ(verdict.nearText != nullptr, c.verdict == kNear) << c.name;
    }
}

TEST(TypedAnswers, PrimesUpToTheRootOf1999) {
    // 43 is the last prime that fits, as 43 . 43 = 1849 and 47 . 47 = 2209.
    const Answers primes{"2", "3", "5", "7", "11", "13", "17", "19", "23", "29", "31", "37", "41", "43"};
    // Builds the sixteen answers. The fifteenth box passes when empty and with three or seven
    // blanks alike, but not with 47, 0 or a letter behind a blank. The count gets no such
    // leniency: " 14" is wrong.
    auto with = [&](const std::string& fifteenth, const std::string& count) {
        Answers answers = primes;
        answers.push_back(fifteenth);
        answers.push_back(count);
        return topic4_answers::primesBelowRootOf1999(answers);
    };
    EXPECT_TRUE(with("", "14"));
    EXPECT_TRUE(with("   ", "14"));
    EXPECT_TRUE(with("       ", "14"));
    EXPECT_FALSE(with("47", "14"));
    EXPECT_FALSE(with("0", "14"));
    EXPECT_FALSE(with(" x", "14"));
    EXPECT_FALSE(with("", ""));
    EXPECT_FALSE(with("", "15"));
    EXPECT_FALSE(with("", " 14"));
    Answers swapped = primes;
    // The primes have to stand in order: 3 before 2 fails although the same numbers are there.
    std::swap(swapped[0], swapped[1]);
    swapped.push_back("");
    swapped.push_back("14");
    EXPECT_FALSE(topic4_answers::primesBelowRootOf1999(swapped));
    Answers spaced = primes;
    // Blanks are not forgiven in the boxes of the primes either: " 11" fails where "11" passes.
    spaced[4] = " 11";
    spaced.push_back("");
    spaced.push_back("14");
    EXPECT_FALSE(topic4_answers::primesBelowRootOf1999(spaced));
}

}  // namespace
}  // namespace numira
