// The best-score table: its cleared state and the insertion of new results.
#include "games/memory/best_score_table.h"

#include <gtest/gtest.h>

#include <string>

namespace numira {
namespace {

// Puts new results into tables with known scores and checks which row each entry ends up in.
// tableOf names the rows after their first place, old0 to old9, so an entry can be followed as it
// moves and equal scores can be told apart. The table has its lowest score in row 0, and tableOf
// takes at most ten scores, given in rising order.
BestScoreTable tableOf(std::initializer_list<int> scores) {
    BestScoreTable table;
    int row = 0;
    for (int score : scores) {
        table[row] = {"old" + std::to_string(row), score};
        ++row;
    }
    return table;
}

TEST(BestScoreTable, ClearedTableListsHrac1FirstWhenShownBestFirst) {
    const BestScoreTable table = defaultBestScoreTable();
    for (int shown = 1; shown <= 10; ++shown) {
        const BestScoreEntry& entry = table[10 - shown];  // the list shows row 9 first
        EXPECT_EQ(entry.name, "Hrac" + std::to_string(shown));
        EXPECT_EQ(entry.score, 0);
    }
}

TEST(BestScoreTable, ANewResultMustBeatTheLowestStrictly) {
    BestScoreTable table = tableOf({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_FALSE(insertBestScore(table, "equal", 3));
    EXPECT_EQ(table, tableOf({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    // The old 3 drops out of row 0 and the new 4 takes its place; old1 has the same score and
    // stays above it.
    EXPECT_TRUE(insertBestScore(table, "four", 4));
    EXPECT_EQ(table[0], (BestScoreEntry{"four", 4})) << "below the older 4";
    EXPECT_EQ(table[1], (BestScoreEntry{"old1", 4}));
    EXPECT_EQ(table[2], (BestScoreEntry{"old2", 5}));
}

TEST(BestScoreTable, ResultsRiseToTheirPlaceBelowEqualOlderOnes) {
    BestScoreTable table = tableOf({0, 0, 2, 2, 5, 5, 5, 8, 9, 9});
    // old0 drops out, old1 to old3 move down one row, and the new 5 stops in row 3 below the three
    // older fives.
    EXPECT_TRUE(insertBestScore(table, "new5", 5));
    EXPECT_EQ(table[0], (BestScoreEntry{"old1", 0}));
    EXPECT_EQ(table[3], (BestScoreEntry{"new5", 5}));
    EXPECT_EQ(table[4], (BestScoreEntry{"old4", 5}));
    EXPECT_EQ(table[6], (BestScoreEntry{"old6", 5}));

    EXPECT_TRUE(insertBestScore(table, "top", 40));
    EXPECT_EQ(table[9], (BestScoreEntry{"top", 40}));
    EXPECT_EQ(table[8], (BestScoreEntry{"old9", 9}));
    EXPECT_EQ(table[0], (BestScoreEntry{"old2", 2}));

    // This time old2 drops out; the new 9 passes the 8 and stops in row 6 below old8 and old9.
    EXPECT_TRUE(insertBestScore(table, "new9", 9));
    EXPECT_EQ(table[6], (BestScoreEntry{"new9", 9}));
    EXPECT_EQ(table[7], (BestScoreEntry{"old8", 9}));
    for (int row = 0; row + 1 < 10; ++row) EXPECT_LE(table[row].score, table[row + 1].score);
}

TEST(BestScoreTable, NegativeResultsEnterATableOfNegatives) {
    BestScoreTable table = tableOf({-9, -8, -7, -6, -5, -4, -3, -2, -1, -1});
    // -3 beats the lowest score, -9, so 0 is no lower bound for entering the table.
    EXPECT_TRUE(insertBestScore(table, "minus three", -3));
    EXPECT_EQ(table[0], (BestScoreEntry{"old1", -8}));
    EXPECT_EQ(table[5], (BestScoreEntry{"minus three", -3}));
    EXPECT_EQ(table[6], (BestScoreEntry{"old6", -3}));
}

}  // namespace
}  // namespace numira
