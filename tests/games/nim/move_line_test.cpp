// What NIM says about each move: the computer's count with the Slovak form of "fľaša"
// after every one of its moves, a player's carry in two-player games, and the
// computer's move handed to the screen with the game just before it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nim_screen_fixture.h"
#include "nim_test_support.h"

namespace numira {
namespace {

using nimtest::cellPoint;
using nimtest::kCarryButton;
using nimtest::kNewGameButton;
using nimtest::NimScreenFixture;

// The line as a pupil must read it, written out for every count a tray can hold.
const std::map<int, std::string> kComputerLines = {
    {1, "Počítač zobral 1 fľašu."}, {2, "Počítač zobral 2 fľaše."}, {3, "Počítač zobral 3 fľaše."},
    {4, "Počítač zobral 4 fľaše."}, {5, "Počítač zobral 5 fliaš."}, {6, "Počítač zobral 6 fliaš."},
    {7, "Počítač zobral 7 fliaš."},
};

// The move line a full repaint draws, with its colour.
std::string moveLineOf(NimScreenFixture& screen) {
    screen.host.invalidate(std::nullopt, false);
    screen.host.flushPaint();
    const std::string prefix = "text 320 338 ";
    for (const std::string& entry : screen.host.drawnSinceLastPaint())
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    return {};
}

TEST(NimMoveLine, EveryComputerMoveIsSaidWithTheRightForm) {
    NimScreenFixture screen;
    // Hard play, the computer opens 45 with 5; then it answers each carry with what is
    // left modulo 8: the pupil's counts below make it take 7, 1, 2, 3 and 4, the last
    // bottles.
    screen.lines("check 1132\ncheck 1137\npress 1");
    screen.click(nimtest::kSettingsButton);
    screen.click(kNewGameButton);
    const std::pair<int, int> moves[] = {{0, 5}, {1, 7}, {7, 1}, {6, 2}, {5, 3}, {4, 4}};
    for (const auto& [pupil, computer] : moves) {
        SCOPED_TRACE(computer);
        if (pupil > 0) {
            screen.takeFromTheEnd(pupil);
            if (&computer == &moves[std::size(moves) - 1].second) screen.lines("key escape");  // the loss
            screen.click(kCarryButton);
        }
        EXPECT_EQ(screen.program.nim.lastMove, (NimMoveReport{NimTurn::Computer, computer}));
        EXPECT_EQ(moveLineOf(screen), "#BE2D2D \"" + kComputerLines.at(computer) + "\"");
        EXPECT_TRUE(screen.screenUpToDate());
    }
    EXPECT_FALSE(screen.program.nim.running);
    // The final position keeps the last line.
    EXPECT_EQ(moveLineOf(screen), "#BE2D2D \"" + kComputerLines.at(4) + "\"");
}

TEST(NimMoveLine, APlayersCarryIsConfirmedInTwoPlayerGames) {
    NimScreenFixture screen;
    screen.program.nim.vsComputer = false;
    screen.program.nim.easyPlay = true;
    screen.program.nim.player2Name = "Eva";
    screen.click(kNewGameButton);
    EXPECT_EQ(nimMoveLine(screen.program.nim), "") << "nothing said before the first move";
    const std::pair<int, std::string> carries[] = {
        {1, "Hráč 1: 1 fľaša do komory."}, {3, "Eva: 3 fľaše do komory."}, {5, "Hráč 1: 5 fliaš do komory."}};
    for (const auto& [count, line] : carries) {
        screen.takeFromTheEnd(count);
        screen.click(kCarryButton);
        EXPECT_EQ(moveLineOf(screen), "#1E5A96 \"" + line + "\"");
    }
    // A new board starts silent again.
    screen.click(kNewGameButton);
    EXPECT_EQ(moveLineOf(screen), "");
}

TEST(NimMoveLine, TheComputersMoveCarriesTheGameBeforeItAndTheCellsItEmptied) {
    NimGame game;
    RandomGenerator random;
    game.easyPlay = false;
    nimNewGame(game, random, 1'700'000'000);
    for (int cell = 44; cell >= 42; --cell) nimTakeBottle(game, cell / 10, cell % 10);
    const NimStep step = nimCarryTray(game, random, 1'700'000'000);
    ASSERT_TRUE(step.computerMove.has_value());
    const NimComputerMove& move = *step.computerMove;
    // 45 - 3 = 42 left: the hard computer takes 42 mod 8 = 2, the first two cells.
    EXPECT_EQ(move.count, 2);
    EXPECT_EQ(move.cells[0], 0);
    EXPECT_EQ(move.cells[1], 1);
    EXPECT_EQ(move.before.carriedCount, 3);
    EXPECT_TRUE(move.before.tableCells[0]);
    EXPECT_EQ(move.before.lastMove, (NimMoveReport{NimTurn::Player1, 3}));
    EXPECT_EQ(game.lastMove, (NimMoveReport{NimTurn::Computer, 2}));
    EXPECT_TRUE(step.changes.contains(kNimMoveLine));
    // The pupil's own carries and takings carry no computer move.
    EXPECT_FALSE(nimTakeBottle(game, 4, 0).computerMove.has_value());
}

TEST(NimMoveLine, TheGlideEndsWithTheScreenAsAFullRepaintShowsIt) {
    NimScreenFixture screen;
    screen.click(kNewGameButton);
    screen.takeFromTheEnd(2);
    screen.click(kCarryButton);
    EXPECT_EQ(screen.program.nim.lastMove.mover, NimTurn::Computer);
    EXPECT_TRUE(screen.screenUpToDate());
}

}  // namespace
}  // namespace numira
