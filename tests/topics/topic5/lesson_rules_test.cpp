// Topic 5's page rules without a window: the diagram of divisors, the fraction
// reduction, the rows of pieces and the practice page's typed tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic5/practice_rules.h"
#include "topics/topic5/topic5.h"

namespace numira {
namespace {

using Answers = std::vector<std::string>;

TEST(Topic5Diagram, EachNumberGoesToThePartOfTheDiagramItBelongsTo) {
    // Left ellipse only: x 50..200; both: 200..400; right only: 400..600.
    for (const DiagramNumber& number : kDiagramNumbers) {
        // A number belongs to the left ellipse when it divides 12 and to the right one when it
        // divides 30, so the expected part is worked out here from the number itself.
        const bool divides12 = 12 % number.number == 0;
        const bool divides30 = 30 % number.number == 0;
        // Without this stop, a number dividing neither 12 nor 30 would fall through to 400 below
        // and be checked as if it belonged to the right part.
        ASSERT_TRUE(divides12 || divides30) << number.number;
        // For example, 4 divides only 12 and gives 50, 6 divides both and gives 200, and 5 divides
        // only 30 and gives 400.
        const int left = divides12 ? (divides30 ? 200 : 50) : 400;
        // Both edges are compared strictly, so a block that starts or ends exactly on a bound
        // fails.
        EXPECT_GT(number.placedX, left) << number.number;
        EXPECT_LT(number.placedX + number.blockWidth, left + 200) << number.number;
    }
}

TEST(Topic5Diagram, AWaitingNumberMovesOnceAndComesBackWithPutBack) {
    VennState state;
    ASSERT_EQ(waitingNumberAt(state, 356, 89), 7);   // 12, top-left corner of its button
    EXPECT_EQ(waitingNumberAt(state, 380, 110), 7);  // bottom-right corner (inclusive)
    // Together with the two hits above, these four probes fix the button at x 356..380 and y
    // 89..110: each lies one pixel beyond a different side.
    EXPECT_EQ(waitingNumberAt(state, 355, 100), std::nullopt);
    EXPECT_EQ(waitingNumberAt(state, 360, 88), std::nullopt);
    EXPECT_EQ(waitingNumberAt(state, 381, 100), std::nullopt);
    EXPECT_EQ(waitingNumberAt(state, 360, 111), std::nullopt);
    EXPECT_TRUE(placeNumber(state, 7));
    EXPECT_EQ(waitingNumberAt(state, 365, 95), std::nullopt);  // a placed number does not react
    EXPECT_FALSE(placeNumber(state, 7));
    // Number 7 is already placed, so its call here returns false; the result is ignored because
    // only the final pool matters.
    for (int index = 0; index < kDiagramNumberCount; ++index) placeNumber(state, index);
    // A value-initialised array holds zeros, which here means that no number is left waiting.
    EXPECT_EQ(state.inPool, (std::array<int, kDiagramNumberCount>{}));
    putAllNumbersBack(state);
    EXPECT_EQ(state.inPool, VennState{}.inPool);
    for (int index = 0; index < kDiagramNumberCount; ++index)
        EXPECT_EQ(waitingNumberAt(state, kDiagramNumbers[static_cast<std::size_t>(index)].waitingX + 5, 100), index);
}

// The digits count by value, so a leading zero is accepted, while a space, a sign or a trailing
// letter makes the answer wrong.
TEST(Topic5Diagram, OnlySixInDigitsIsTheGreatestCommonDivisor) {
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"6", true},  {"06", true},  {"6 ", false}, {" 6", false}, {"", false},
                 {"3", false}, {"12", false}, {"6a", false}, {"+6", false}};
    for (const auto& c : cases) EXPECT_EQ(greatestCommonDivisorAccepted(c.typed), c.right) << "[" << c.typed << "]";
}

// Starts from a fresh fraction and expects every division to succeed. A refusal is reported with
// its divisor but does not stop the loop, so the caller still gets a state to check.
FractionState divideInOrder(const std::vector<int>& divisors) {
    FractionState state;
    for (int divisor : divisors) EXPECT_EQ(divideFraction(state, divisor), DivisionOutcome::Divided) << divisor;
    return state;
}

// The start is 2100/1320, whose greatest common divisor is 60 = 2 · 2 · 3 · 5. The order 5, 3, 2,
// 2 gives 420/264, 140/88, 70/44 and 35/22.
TEST(Topic5Fraction, EveryOrderOfTheDivisorsReachesTheReducedFraction) {
    const std::vector<std::vector<int>> orders{{2, 2, 3, 5}, {5, 3, 2, 2}, {2, 5, 2, 3}, {3, 2, 5, 2}};
    for (const auto& order : orders) {
        FractionState state = divideInOrder(order);
        EXPECT_EQ(state.numerator, 35);
        EXPECT_EQ(state.denominator, 22);
        EXPECT_TRUE(fractionFullyReduced(state));
        // Nothing divides both any more.
        for (int divisor : {2, 3, 5, 7, 11}) EXPECT_EQ(divideFraction(state, divisor), DivisionOutcome::Refused);
        // Read after the refused attempts above, so these counts also show that a refusal is not
        // counted as a division.
        EXPECT_EQ(state.divisionsBy2, 2);
        EXPECT_EQ(state.divisionsBy3, 1);
        EXPECT_EQ(state.divisionsBy5, 1);
    }
}

TEST(Topic5Fraction, RefusalsLeaveTheFractionAsItWas) {
    // Two halvings lead from 2100/1320 through 1050/660 to 525/330, where only the denominator is
    // still even.
    FractionState state = divideInOrder({2, 2});
    EXPECT_EQ(divideFraction(state, 2), DivisionOutcome::Refused);  // 525 is odd
    EXPECT_EQ(state.numerator, 525);
    EXPECT_EQ(state.denominator, 330);
    EXPECT_EQ(state.divisionsBy2, 2);
    EXPECT_FALSE(fractionFullyReduced(state));
    // 7 divides 2100 and 11 divides 1320, but neither divides both.
    FractionState fresh;
    EXPECT_EQ(divideFraction(fresh, 7), DivisionOutcome::Refused);
    EXPECT_EQ(divideFraction(fresh, 11), DivisionOutcome::Refused);
    EXPECT_EQ(fresh.numerator, 2100);
    EXPECT_EQ(fresh.denominator, 1320);
}

TEST(Topic5Fraction, OnlyTheReducedFractionIsRightAndOpensTheExplanation) {
    FractionState state;
    EXPECT_FALSE(checkReducedFraction(state));
    EXPECT_FALSE(state.explanationShown);
    // Assigning a new state drops the earlier one; 2, 3 and 5 lead through 1050/660 and 350/220 to
    // 70/44, one halving short of the end.
    state = divideInOrder({2, 3, 5});
    EXPECT_FALSE(checkReducedFraction(state));  // 70/44
    EXPECT_FALSE(state.explanationShown);
    divideFraction(state, 2);
    EXPECT_TRUE(checkReducedFraction(state));
    EXPECT_TRUE(state.explanationShown);
    resetFractionState(state);
    EXPECT_EQ(state.numerator, 2100);
    EXPECT_FALSE(state.explanationShown);
    EXPECT_EQ(state.divisionsBy2 + state.divisionsBy3 + state.divisionsBy5, 0);
}

TEST(Topic5Fraction, RefusalNamesTheNumber) {
    EXPECT_EQ(refusalMessage(2), "Číslo 2 nie je spoločným deliteľom čitateľa aj menovateľa zlomku!");
    EXPECT_EQ(refusalMessage(11), "Číslo 11 nie je spoločným deliteľom čitateľa aj menovateľa zlomku!");
}

TEST(Topic5PieceRows, RowsStopAtOneAndAtTheirLimit) {
    const struct {
        std::span<const PieceRow> rows;
        std::vector<int> limits;
    } cases[] = {{kRods, {13, 11}}, {kShelfRows, {10, 9, 7}}};
    for (const auto& c : cases) {
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            // Each row is tested with fresh counts, all at the minimum of one piece, so an earlier
            // row's additions cannot affect it.
            std::vector<int> counts(c.rows.size(), 1);
            const int index = static_cast<int>(row);
            EXPECT_EQ(removePiece(counts, index), PieceChange::AtLimit);
            EXPECT_EQ(counts[row], 1);
            // Counting starts at 1 because the row already holds one piece: a limit of 13 takes 12
            // additions.
            for (int piece = 1; piece < c.limits[row]; ++piece)
                EXPECT_EQ(addPiece(counts, c.rows, index), PieceChange::Changed);
            EXPECT_EQ(counts[row], c.limits[row]);
            EXPECT_EQ(addPiece(counts, c.rows, index), PieceChange::AtLimit);
            EXPECT_EQ(counts[row], c.limits[row]);
            EXPECT_EQ(removePiece(counts, index), PieceChange::Changed);
            EXPECT_EQ(counts[row], c.limits[row] - 1);
        }
    }
}

// Rods 12 and 10 are double the right answer 6 and 5, so the rows are level again but at a larger
// common multiple, which must be refused. The other wrong cases have at least one row off the
// target.
TEST(Topic5PieceRows, OnlyTheLeastCommonMultipleIsRight) {
    const struct {
        std::vector<int> rods;
        bool right;
    } rods[] = {{{6, 5}, true}, {{12, 10}, false}, {{1, 1}, false}, {{6, 6}, false}, {{5, 5}, false}};
    for (const auto& c : rods)
        EXPECT_EQ(rowsReach(c.rods, kRods, kRodsCommonLength), c.right) << c.rods[0] << " " << c.rods[1];
    const struct {
        std::vector<int> shelves;
        bool right;
    } shelves[] = {{{6, 5, 4}, true}, {{6, 5, 3}, false}, {{5, 5, 4}, false}, {{1, 1, 1}, false}};
    for (const auto& c : shelves) EXPECT_EQ(rowsReach(c.shelves, kShelfRows, kBoardLength), c.right);
}

// The case ending in 12, 12 holds only true common divisors, yet it fails because 6 is missing and
// a repeat cannot stand in for it. The case with " 12" shows that spaces are not trimmed.
TEST(Topic5Practice, CommonDivisorsInAnyOrderEachOnce) {
    const struct {
        Answers typed;
        bool right;
    } cases[] = {
        {{"1", "2", "3", "4", "6", "12"}, true},   {{"12", "6", "4", "3", "2", "1"}, true},
        {{"1", "2", "3", "4", "6", "6"}, false},   {{"1", "2", "3", "4", "6", "8"}, false},
        {{"1", "2", "3", "4", "6", ""}, false},    {{"1", "2", "3", "4", "6", " 12"}, false},
        {{"1", "2", "3", "4", "12", "12"}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(commonDivisorsAccepted(c.typed), c.right);
}

TEST(Topic5Practice, OnlyTheLowestTermsAreRight) {
    EXPECT_TRUE(reducedFractionAccepted(Answers{"2", "7"}));
    EXPECT_TRUE(reducedFractionAccepted(Answers{"02", "07"}));
    // Equal value is not enough: 264/924 is 2/7 multiplied by 132, and 4/14 is 2/7 multiplied by
    // 2.
    EXPECT_FALSE(reducedFractionAccepted(Answers{"264", "924"}));
    EXPECT_FALSE(reducedFractionAccepted(Answers{"7", "2"}));
    EXPECT_FALSE(reducedFractionAccepted(Answers{"2", ""}));
    EXPECT_FALSE(reducedFractionAccepted(Answers{"4", "14"}));
}

TEST(Topic5State, ResetPutsEveryPageBack) {
    Topic5State state;
    placeNumber(state.venn, 0);
    divideFraction(state.fraction, 2);
    // Set directly because one division gives only 1050/660, and checking an unreduced fraction
    // would leave the explanation closed.
    state.fraction.explanationShown = true;
    addPiece(state.rods.pieces, kRods, 0);
    addPiece(state.board.pieces, kShelfRows, 2);
    RandomGenerator random;
    resetTopic5State(state, random);
    EXPECT_EQ(state.venn.inPool, VennState{}.inPool);
    EXPECT_EQ(state.fraction.numerator, 2100);
    EXPECT_EQ(state.fraction.divisionsBy2, 0);
    EXPECT_FALSE(state.fraction.explanationShown);
    // The reset state of a row is one piece, not zero, matching the minimum that removePiece
    // keeps.
    EXPECT_EQ(state.rods.pieces, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(state.board.pieces, (std::array<int, 3>{1, 1, 1}));
}

}  // namespace
}  // namespace numira
