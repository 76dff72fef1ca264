// What the memory board says as a game goes on: a wrong claim in the points line with
// the cards still up, "+N" beside the claimer's name on the scoreboard with every
// player's points and whose turn it is, and the winner named on the board at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "games/memory/screen_layout.h"
#include "games/memory/pexeso_screen_fixture.h"

namespace numira {
namespace {

using namespace pexesotest;
using pexeso_layout::scoreboardCell;

constexpr CardPlace kA{0, 0}, kB{9, 12}, kC{4, 4}, kD{5, 5};

// A text entry of the last paint at (x, y) in the colour `#RRGGBB`, whatever it says.
std::string textAt(const std::vector<std::string>& drawn, int x, int y) {
    const std::string prefix = "text " + std::to_string(x) + " " + std::to_string(y) + " ";
    for (const std::string& entry : drawn)
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    return {};
}

// The scoreboard cell of `player`: name line and score line as drawn.
struct Cell {
    std::string name;
    std::string score;
    bool onSunField;
};
Cell cellOf(PexesoScreen& s, int player) {
    s.repaint();
    const Rect cell = scoreboardCell(player);
    const QRgb field = s.host.screenImage().pixel(cell.left + 1, cell.bottom - 2);
    return {textAt(s.drawn(), cell.left + 4, cell.top), textAt(s.drawn(), cell.left + 4, cell.top + kPageLineHeight),
            field == qRgb(255, 236, 160)};
}

// The points of the last choice on a cell's name line ("+4", drawn after the name,
// right-aligned in the same line), or empty.
std::string changeOf(PexesoScreen& s, int player) {
    const Rect cell = scoreboardCell(player);
    const std::string prefix = "text " + std::to_string(cell.left + 4) + " " + std::to_string(cell.top) + " ";
    int seen = 0;
    for (const std::string& entry : s.drawn())
        if (entry.starts_with(prefix) && ++seen == 2) return entry.substr(prefix.size());
    return {};
}

TEST(PexesoBoardStory, AWrongClaimARightClaimAndTheWinnerAreSaidOnTheBoard) {
    PexesoScreen s;
    s.newGame();
    s.leaveOnly({kA, kB, kC, kD});
    EXPECT_EQ(cellOf(s, 0).name, "#000000 \"Hráč 1\"");
    EXPECT_TRUE(cellOf(s, 0).onSunField) << "player 1 is on turn";
    EXPECT_FALSE(cellOf(s, 1).onSunField);

    // Hráč 1 claims 2 and 3 are both even: said in the points line before the turn passes.
    s.turnUp(kA, 2, kB, 3);
    s.click(propertyPoint(1));
    EXPECT_EQ(textAt(s.drawn(), 625, 135), "#C82828 \"Nesprávne: čísla nie sú\\nobe párne.\"");
    EXPECT_EQ(s.program.memory.currentPlayer, 1);
    EXPECT_EQ(changeOf(s, 0), "") << "a wrong claim costs nothing during the game";
    EXPECT_TRUE(cellOf(s, 1).onSunField) << "Hráč 2 is on turn";

    // Hráč 2 claims 10 and 20 are both divisible by 5: +2 beside the name, 2 points.
    s.turnUp(kC, 10, kD, 20);
    EXPECT_EQ(textAt(s.drawn(), 625, 135), "") << "the next card ends the wrong claim's words";
    s.click(propertyPoint(7));
    const Cell second = cellOf(s, 1);
    EXPECT_EQ(second.score, "#000000 \"2 body\"");
    EXPECT_EQ(changeOf(s, 1), "#2E7D32 \"+2\"");
    EXPECT_EQ(cellOf(s, 0).score, "#000000 \"0 bodov\"");
    EXPECT_TRUE(cellOf(s, 0).onSunField);

    // Hráč 1 ends the game with 6 and 12, both divisible by 6: 4 points; the dialogs,
    // then the board names the winner.
    s.turnUp(kA, 6, kB, 12);
    s.steps
        .look("Hry31Gratulacia",
              [](ScriptedDialog& d) {
                  // One winner stands on the middle line.
                  EXPECT_EQ(d.itemText(1107), "Hráč 1 – 4 body");
                  EXPECT_EQ(d.itemText(1106), "");
              })
        .line("key escape")
        .look("Hry31PrehladBodov",
              [](ScriptedDialog& d) {
                  EXPECT_EQ(d.itemText(1106), "1. Hráč 1");
                  EXPECT_EQ(d.itemText(1108), "4");
                  EXPECT_EQ(d.itemText(1107), "2. Hráč 2");
                  EXPECT_EQ(d.itemText(1109), "2");
              })
        .line("key escape");
    s.click(propertyPoint(8));
    EXPECT_FALSE(s.program.memory.gameRunning);
    const Cell winner = cellOf(s, 0);
    EXPECT_EQ(winner.score, "#000000 \"4 body\"");
    EXPECT_TRUE(winner.onSunField) << "the winner's cell is lit";
    EXPECT_FALSE(cellOf(s, 1).onSunField);
    EXPECT_EQ(textAt(s.drawn(), 625, 90), "#000000 \"Hráč 1\"");
    EXPECT_TRUE(screenShows(s.host, {623, 76}, "bmp/matpex/vitaz.bmp"));

    // The next game starts from a click on the board; the board speaks of it again.
    s.clickCard(kA);
    EXPECT_TRUE(s.program.memory.gameRunning);
    EXPECT_EQ(cellOf(s, 0).score, "#000000 \"0 bodov\"");
    EXPECT_TRUE(screenShows(s.host, {623, 76}, "bmp/matpex/natahu.bmp"));
}

TEST(PexesoBoardStory, EqualBestScoresNameEveryWinnerAndNobodyWinsBelowZero) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        const char* label;
        std::string names;
    };
    const Case cases[] = {
        {"two share the best", {3, 5, 5}, "bmp/matpex/vitazi.bmp", "#000000 \"Hráč 2, Hráč 3\""},
        {"all below zero", {-1, -2}, "bmp/matpex/koniec.bmp", "#000000 \"nikto\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PexesoScreen s;
        PexesoGame& game = s.program.memory;
        game.playerCount = static_cast<int>(c.scores.size());
        for (std::size_t i = 0; i < c.scores.size(); ++i) game.players[i].score = c.scores[i];
        game.finishedGame = pexesoFinalScores(game);
        s.repaint();
        EXPECT_TRUE(screenShows(s.host, {623, 76}, c.label));
        EXPECT_EQ(textAt(s.drawn(), 625, 90), c.names);
    }
}

}  // namespace
}  // namespace numira
