// Whole NIM games played through screen 32: the hard computer, capacity limits, the
// tray, two players, the end-of-game dialogs, and that every change reaches the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "games/nim/dialog_templates.h"
#include "nim_screen_fixture.h"
#include "nim_test_support.h"

namespace numira {
namespace {

using nimtest::cellPoint;
using nimtest::kCarryButton;
using nimtest::kNewGameButton;
using nimtest::kSettingsButton;
using nimtest::NimScreenFixture;
using nimtest::ScriptedDialog;
using nimtest::trayPoint;
using Counters = NimScreenFixture::Counters;

// Plays games by clicks and scripted dialogs, then compares the game state, the counters shown,
// the turn label and the painted screen. Answers for a dialog are given to the fixture before the
// click that opens it, both for the settings and for the end of a game. A typical test accepts
// settings, clicks New game, takes bottles from the end of the table and clicks Carry, while a
// local count of the remaining bottles predicts the result. In games against the computer its
// reply happens within that same Carry click.
Counters countersOf(int total, int carried, int capacity) {
    return {std::to_string(total), std::to_string(carried), std::to_string(total - carried), std::to_string(capacity)};
}

// Matches a whole line exactly; part of a line is not enough.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Expects the end-of-game dialog with `name` in its name field and closes it with
// Escape, which presses its only button.
void expectEndDialog(NimScreenFixture& screen, const std::string& dialog, int nameField, const std::string& name) {
    // Must be called before the carry that ends the game, because that click opens the dialog. The
    // field number and the name are captured by value, since the check runs after this function
    // has returned.
    screen.look(dialog, [nameField, name](ScriptedDialog& open) { EXPECT_EQ(open.itemText(nameField), name); })
        .lines("key escape");
}

TEST(NimGameOnScreen, HardComputerOpensWithFiveKeepsMultiplesOfEightAndWins) {
    NimScreenFixture screen;
    // Accepts hard play with the computer opening. The next test checks only 1132, and there the
    // pupil opens.
    screen.lines("check 1132\ncheck 1137\npress 1");
    screen.click(kSettingsButton);
    EXPECT_EQ(screen.turnLabel(), std::nullopt) << "no name before the computer's opening";
    EXPECT_TRUE(screen.screenUpToDate());

    screen.click(kNewGameButton);
    // 45 % 8 = 5, so the computer opens with five and leaves 40. It takes them from the front,
    // which empties cells 0 to 4.
    EXPECT_EQ(screen.counters(), countersOf(45, 5, 7));
    EXPECT_EQ(screen.turnLabel(), "Hráč 1");
    for (int cell = 0; cell < 45; ++cell) EXPECT_EQ(screen.program.nim.tableCells[cell], cell >= 5) << cell;
    EXPECT_TRUE(screen.screenUpToDate());

    // The pupil never leaves a multiple of 8.
    const int takes[] = {1, 2, 3, 4, 5, 6, 7};
    int remaining = 40;
    // The computer answers a take of n with 8 - n, so remaining runs 40, 32, 24, 16, 8, 0 and the
    // game lasts five carries. The limit of ten stops a game that fails to shrink.
    for (int move = 0; remaining > 0; ++move) {
        ASSERT_LT(move, 10) << "the game does not end";
        const int take = takes[move % 7];
        screen.takeFromTheEnd(take);
        EXPECT_EQ(screen.counters().remaining, std::to_string(remaining)) << "the tray still counts as remaining";
        // With remaining a multiple of 8 and a take of 1 to 7, this holds only at 8: from 16 at
        // least 9 are left, more than the computer can take at once.
        const bool computerTakesTheRest = remaining - take <= 7;
        if (computerTakesTheRest) expectEndDialog(screen, "Hry32Prehra", 1140, "Hráč 1");
        // Discards earlier lines, so the check after the carry sees only what this carry wrote.
        screen.takeTranscript();

        screen.click(kCarryButton);

        remaining = computerTakesTheRest ? 0 : remaining - 8;
        EXPECT_EQ(screen.counters(), countersOf(45, 45 - remaining, 7)) << "after carry " << move + 1;
        // The turn is back with the pupil even after the last round, because the computer's
        // winning move passes it on too.
        EXPECT_EQ(screen.program.nim.turn, NimTurn::Player1);
        EXPECT_TRUE(screen.screenUpToDate()) << "after carry " << move + 1;
        EXPECT_EQ(contains(screen.takeTranscript(), "end Hry32Prehra 1"), computerTakesTheRest);
    }
    EXPECT_FALSE(screen.program.nim.running);
    EXPECT_EQ(screen.turnLabel(), "Hráč 1");
}

// The parameter is the clock in seconds from which the computer's random counts are seeded.
class NimPerfectPupil : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(NimPerfectPupil, LeavingMultiplesOfEightBeatsHardPlay) {
    const std::int64_t clock = GetParam();
    NimScreenFixture screen(clock);
    screen.lines("check 1132\npress 1");
    screen.click(kSettingsButton);
    screen.click(kNewGameButton);
    EXPECT_EQ(screen.counters(), countersOf(45, 0, 7));

    int remaining = 45;
    for (int move = 0; remaining > 0; ++move) {
        ASSERT_LT(move, 10) << "the game does not end";
        // Leaves a multiple of 8: 45 % 8 = 5 leaves 40. If the computer then draws 3, 37 % 8 = 5
        // leaves 32. After six such carries nothing is left.
        const int take = remaining % 8;
        // A zero would mean there is no winning take, and the loop would go on with an empty tray.
        ASSERT_GT(take, 0) << "the computer left a multiple of 8";
        screen.takeFromTheEnd(take);
        // Once 7 or fewer remain, remaining % 8 is remaining itself, so this take ends the game.
        const bool last = take == remaining;
        if (last) expectEndDialog(screen, "Hry32Gratulacia", 1139, "Hráč 1");

        screen.click(kCarryButton);

        const int left = remaining - take;
        // Read from the game and not calculated, because the computer has already made its random
        // reply. The difference from left is the count it drew.
        remaining = screen.program.nim.remainingCount();
        if (!last) {
            // Facing a multiple of 8, the computer draws its count, seeded with the clock.
            EXPECT_EQ(left - remaining, nimtest::expectedRandomCount(clock, std::min(7, left)));
        }
        EXPECT_EQ(screen.counters(), countersOf(45, 45 - remaining, 7));
        EXPECT_TRUE(screen.screenUpToDate());
    }
    EXPECT_TRUE(contains(screen.takeTranscript(), "end Hry32Gratulacia 1"));
    // The pupil carried the last bottle, so the game has stopped without a reply.
    EXPECT_FALSE(screen.program.nim.running);
    // The move passed to the computer, which does not play after the end.
    EXPECT_EQ(screen.turnLabel(), "Počítač");
}

// Each clock gives another seed for the draws, so the winning strategy is tried against more than
// one starting value.
INSTANTIATE_TEST_SUITE_P(Clocks, NimPerfectPupil, ::testing::Values(1'700'000'000, 1'700'000'001, 86'400, 12'345'678));

// The hand over the shelves while no game runs (a click starts one), then over the
// bottles only: on the table and on the tray.
TEST(NimGameOnScreen, ThePointerIsTheHandOverTheBottles) {
    NimScreenFixture screen;
    // Sends a mouse move first and only then reads the shape, because the pointer is updated by
    // the move and not by clicks or repaints.
    const auto pointerAt = [&](Point at) {
        dispatchMouseMove(screen.program, screen.host, at.x, at.y);
        return screen.host.pointer();
    };
    EXPECT_EQ(pointerAt(cellPoint(44)), PointerShape::Hand);
    screen.click(kNewGameButton);
    screen.takeFromTheEnd(1);  // cell 44 to tray place 0
    // The same point showed the hand before the bottle was taken, so the shape follows the bottle
    // and not the position.
    EXPECT_EQ(pointerAt(cellPoint(44)), PointerShape::Arrow) << "an empty cell";
    EXPECT_EQ(pointerAt(cellPoint(43)), PointerShape::Hand);
    EXPECT_EQ(pointerAt(trayPoint(0)), PointerShape::Hand);
    EXPECT_EQ(pointerAt(trayPoint(1)), PointerShape::Arrow) << "an empty place of the tray";
    EXPECT_EQ(pointerAt(kCarryButton), PointerShape::Hand);
}

TEST(NimGameOnScreen, CapacityFiveRefusesASixthBottleAndAFreedPlaceIsFilledFirst) {
    NimScreenFixture screen;
    NimGame& game = screen.program.nim;
    // Chooses the capacity of five; the counter below confirms it before the game starts.
    screen.lines("check 1114\npress 1");
    screen.click(kSettingsButton);
    EXPECT_EQ(screen.counters().capacity, "5");
    screen.click(kNewGameButton);

    screen.takeFromTheEnd(3);  // cells 44, 43, 42 on places 0, 1, 2
    // A click on an occupied tray place returns its bottle, here to cell 44, and frees place 0
    // while 1 and 2 stay occupied.
    screen.click(trayPoint(0));
    EXPECT_TRUE(game.tableCells[44]) << "back in its own cell";
    screen.click(cellPoint(30));
    EXPECT_EQ(game.traySlots[0], (TraySlot{true, 3, 0}));
    EXPECT_TRUE(screen.screenUpToDate());

    // Cell 44 is standing again and is taken first; 43 and 42 are already on the tray, so the next
    // is 41. With cell 30 on place 0 that makes five, and 41 lies on place 4.
    screen.takeFromTheEnd(2);  // cells 44 and 41: five on the tray
    const int paints = screen.host.paintCount();
    screen.click(cellPoint(40));
    EXPECT_TRUE(game.tableCells[40]) << "a sixth bottle stays on the table";
    EXPECT_EQ(game.trayCount, 5);
    // A refused click must not repaint at all, which comparing the picture alone would not show.
    EXPECT_EQ(screen.host.paintCount(), paints);

    // Sends the bottle of cell 41 back. The click on cell 40 that was refused before now succeeds
    // and fills place 4 with row 4, column 0.
    screen.click(trayPoint(4));
    screen.click(cellPoint(40));
    EXPECT_FALSE(game.tableCells[40]);
    EXPECT_EQ(game.traySlots[4], (TraySlot{true, 4, 0}));
    // Five bottles lie on the tray, yet the counters still show 0 carried and 45 remaining.
    EXPECT_EQ(screen.counters(), countersOf(45, 0, 5));
    EXPECT_TRUE(screen.screenUpToDate());
}

// Run in both modes: against the computer an empty carry could let it move, and with two players
// it could pass the turn.
TEST(NimGameOnScreen, CarryingAnEmptyTrayDoesNothing) {
    for (const bool vsComputer : {true, false}) {
        NimScreenFixture screen;
        // Set straight on the game without the settings dialog, and before New game so that the
        // game starts in this mode.
        screen.program.nim.vsComputer = vsComputer;
        screen.click(kNewGameButton);
        const NimGame before = screen.program.nim;
        const int paints = screen.host.paintCount();

        screen.click(kCarryButton);

        EXPECT_EQ(screen.program.nim, before) << "the turn stays, the computer does not move";
        EXPECT_EQ(screen.host.paintCount(), paints);
    }
}

struct TwoPlayerCase {
    bool secondStarts;
    int bottles;
    const char* winner;
    // The player who did not carry the last bottle.
    const char* labelAfterTheEnd;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as the struct.
void PrintTo(const TwoPlayerCase& c, std::ostream* out) {
    *out << (c.secondStarts ? "second" : "first") << " starts, " << c.bottles << " bottles";
}

class NimTwoPlayersOnScreen : public ::testing::TestWithParam<TwoPlayerCase> {};

TEST_P(NimTwoPlayersOnScreen, TurnsAlternateAndTheOneWhoCarriesTheLastBottleIsCongratulated) {
    const TwoPlayerCase& c = GetParam();
    NimScreenFixture screen;
    // Two players with their names and the bottle count; 1136 is added only when the second player
    // opens. The capacity is left at its default of 7.
    screen.lines("check 1110\nset 1111 Adam\nset 1112 Bea\nset 1113 " + std::to_string(c.bottles) +
                 (c.secondStarts ? "\ncheck 1136" : "") + "\npress 1");
    screen.click(kSettingsButton);
    std::string onTurn = c.secondStarts ? "Bea" : "Adam";
    // With a person opening, the name appears as soon as the settings are accepted, before the
    // game has started.
    EXPECT_EQ(screen.turnLabel(), onTurn);
    screen.click(kNewGameButton);

    int remaining = c.bottles;
    while (remaining > 0) {
        // Full trays until the rest: 30 goes as 7, 7, 7, 7, 2, so the starter carries last; 36
        // needs a sixth carry for one bottle, so the other player does.
        const int take = std::min(7, remaining);
        screen.takeFromTheEnd(take);
        remaining -= take;
        if (remaining == 0) expectEndDialog(screen, "Hry32Gratulacia", 1139, c.winner);
        // Kept because onTurn is switched right after the click, while the check of the winner
        // needs the one who carried.
        const std::string carrier = onTurn;
        screen.click(kCarryButton);
        onTurn = onTurn == "Adam" ? "Bea" : "Adam";
        if (remaining > 0) {
            EXPECT_EQ(screen.turnLabel(), onTurn);
        }
        EXPECT_EQ(screen.counters(), countersOf(c.bottles, c.bottles - remaining, 7));
        EXPECT_TRUE(screen.screenUpToDate());
        if (remaining == 0) {
            EXPECT_EQ(carrier, c.winner);
        }
    }
    EXPECT_FALSE(screen.program.nim.running);
    EXPECT_EQ(screen.turnLabel(), c.labelAfterTheEnd) << "the move passes after the end too";

    // The shelves hold every bottle, 20 to a shelf; the tray is empty.
    std::vector<std::string> bottles;
    // Picks the bottle bitmaps out of what was drawn for the last paint. The whole lists are
    // compared, so an extra bottle drawn elsewhere or a different drawing order fails too.
    for (const std::string& entry : screen.host.drawnSinceLastPaint())
        if (entry.ends_with("flasaA.bmp")) bottles.push_back(entry);
    std::vector<std::string> expected;
    // Bottles stand 22 pixels apart and shelves 70 pixels apart: bottle 0 is at 8, 75, bottle 20
    // starts the second shelf at 8, 145, and bottle 59 ends the third at 426, 215.
    for (int n = 0; n < c.bottles; ++n)
        expected.push_back("bitmap " + std::to_string(8 + 22 * (n % 20)) + " " + std::to_string(75 + 70 * (n / 20)) +
                           " bmp/cernim/flasaA.bmp");
    EXPECT_EQ(bottles, expected);
}

INSTANTIATE_TEST_SUITE_P(Games, NimTwoPlayersOnScreen,
                         ::testing::Values(TwoPlayerCase{false, 30, "Adam", "Bea"},  // 5 carries
                                           TwoPlayerCase{true, 30, "Bea", "Adam"},
                                           TwoPlayerCase{false, 36, "Bea", "Adam"},   // 6 carries
                                           TwoPlayerCase{false, 60, "Adam", "Bea"}),  // 9 carries, full shelves
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits or underscores.
                             // Two cases with the same starter and bottle count would clash.
                             return std::string(info.param.secondStarts ? "SecondStarts" : "FirstStarts") +
                                    std::to_string(info.param.bottles);
                         });

// At the end dialog the next click opens: its two standing lines, then Escape.
void readStandings(NimScreenFixture& screen, const std::string& dialog, std::vector<std::string>& standings) {
    // The lines are stored through a reference when the dialog opens, which is after this function
    // returns, so the caller's vector must live until the click that ends the game is done.
    screen
        .look(dialog,
              [&standings](ScriptedDialog& open) {
                  standings = {open.itemText(dialogs::ids::kNimStanding1), open.itemText(dialogs::ids::kNimStanding2)};
              })
        .lines("key escape");
}

// Plays a two-player game of 30 bottles to its end (five carries of seven, six and
// seven...: the starter carries the last) and returns the standings its dialog showed.
std::vector<std::string> playTwoPlayerGameToItsEnd(NimScreenFixture& screen) {
    // Expects settings for two players, 30 bottles and a tray of at least 7 to be accepted
    // already.
    std::vector<std::string> standings;
    screen.click(kNewGameButton);
    for (int remaining = 30; remaining > 0;) {
        // The first take of 2 leaves 28, which is four trays of 7. That makes five carries, an odd
        // number, so the starter wins.
        const int take = remaining == 30 ? 2 : std::min(7, remaining);
        screen.takeFromTheEnd(take);
        remaining -= take;
        if (remaining == 0) readStandings(screen, "Hry32Gratulacia", standings);
        screen.click(kCarryButton);
    }
    return standings;
}

// The end dialogs show the standings of these players; other players start again.
TEST(NimGameOnScreen, TheEndDialogsShowTheStandingsOfThesePlayers) {
    NimScreenFixture screen;
    screen.lines("check 1110\nset 1111 Adam\nset 1112 Bea\nset 1113 30\npress 1");
    screen.click(kSettingsButton);
    // Carries of 2, 7, 7, 7, 7: Adam carries the last.
    EXPECT_EQ(playTwoPlayerGameToItsEnd(screen),
              (std::vector<std::string>{"Adam – 1 víťazstvo", "Bea – 0 víťazstiev"}));
    // No settings in between: the win is added to the last one. Adam wins again because a new game
    // returns the opening to the starter, although the turn had passed to Bea.
    EXPECT_EQ(playTwoPlayerGameToItsEnd(screen),
              (std::vector<std::string>{"Adam – 2 víťazstvá", "Bea – 0 víťazstiev"}));

    // The same players with other bottles keep their standings, a new name starts again.
    screen.lines("set 1113 30\npress 1");
    screen.click(kSettingsButton);
    EXPECT_EQ(playTwoPlayerGameToItsEnd(screen),
              (std::vector<std::string>{"Adam – 3 víťazstvá", "Bea – 0 víťazstiev"}));
    // Only the second name changes, yet Adam's three wins go too: the standings belong to the
    // pair, and he is back at one after the next game.
    screen.lines("set 1112 Cyril\npress 1");
    screen.click(kSettingsButton);
    EXPECT_EQ(playTwoPlayerGameToItsEnd(screen),
              (std::vector<std::string>{"Adam – 1 víťazstvo", "Cyril – 0 víťazstiev"}));

    // Against the computer: its win is counted under its name.
    screen.lines("check 1109\ncheck 1132\ncheck 1137\nset 1113 30\npress 1");
    screen.click(kSettingsButton);
    screen.click(kNewGameButton);  // the computer opens with 6 and keeps multiples of 8
    std::vector<std::string> standings;
    while (screen.program.nim.running) {
        screen.takeFromTheEnd(1);
        // The tray still counts as remaining, so this is the figure before the carry. It runs 24,
        // 16, 8; at 8 the pupil carries one and the computer takes the last seven, so the dialog
        // has to be prepared now.
        if (screen.program.nim.remainingCount() <= 8) readStandings(screen, "Hry32Prehra", standings);
        screen.click(kCarryButton);
    }
    EXPECT_EQ(standings, (std::vector<std::string>{"Adam – 0 víťazstiev", "Počítač – 1 víťazstvo"}));
}

TEST(NimGameOnScreen, LeavingTheScreenAndComingBackKeepsTheGame) {
    NimScreenFixture screen;
    screen.click(kNewGameButton);
    screen.takeFromTheEnd(3);
    // Taken with three bottles on the tray, so an unfinished move has to survive the change of
    // screen as well.
    const NimGame during = screen.program.nim;

    screen.click(230, 540);  // HRY
    // An assertion that stops the test, because the next click has its meaning only on this
    // screen.
    ASSERT_EQ(screen.program.shell.screen, kGamesMenu);
    screen.click(300, 400);  // the games menu's NIM button
    EXPECT_EQ(screen.program.shell.screen, kNimGameScreen);
    EXPECT_EQ(screen.program.nim, during);

    screen.click(100, 540);  // TÉMY
    ASSERT_EQ(screen.program.shell.screen, kTopicMenu);
    // Comes back by a menu command this time and not by a button, so both ways in are shown to
    // leave the game untouched.
    screen.menu(40023);
    EXPECT_EQ(screen.program.shell.screen, kNimGameScreen);
    EXPECT_EQ(screen.program.nim, during);

    screen.click(kCarryButton);
    // The pupil's own three bottles are enough for this; how many the computer adds is left open.
    EXPECT_GT(screen.program.nim.carriedCount, 0) << "the game runs on";
}

TEST(NimGameOnScreen, NewGameDuringAGameStartsAfreshWithoutAsking) {
    NimScreenFixture screen;
    screen.click(kNewGameButton);
    screen.takeFromTheEnd(4);
    screen.click(kCarryButton);
    screen.takeFromTheEnd(2);
    // Drops what was written so far, so the check for an empty transcript covers only the second
    // New game click.
    screen.takeTranscript();

    screen.click(kNewGameButton);

    EXPECT_TRUE(screen.takeTranscript().empty()) << "no dialog, no message";
    EXPECT_TRUE(screen.program.nim.running);
    // The pupil opens with these settings, so nothing is carried yet and the earlier carry has
    // left no trace.
    EXPECT_EQ(screen.counters(), countersOf(45, 0, 7));
    EXPECT_EQ(screen.program.nim.tableCount, 45);
    EXPECT_TRUE(screen.screenUpToDate());
}

TEST(NimGameOnScreen, AcceptedSettingsStopTheGameAndResetTheBoard) {
    NimScreenFixture screen;
    screen.click(kNewGameButton);
    screen.takeFromTheEnd(4);
    screen.click(kCarryButton);
    screen.takeFromTheEnd(2);

    // Accepts the dialog without changing a field. That alone ends the game and puts the bottles
    // from the tray and the shelves back on the table.
    screen.lines("press 1");
    screen.click(kSettingsButton);

    EXPECT_FALSE(screen.program.nim.running);
    EXPECT_EQ(screen.program.nim.tableCount, 45);
    EXPECT_EQ(screen.program.nim.trayCount, 0);
    EXPECT_TRUE(screen.screenUpToDate());
    const NimGame after = screen.program.nim;
    // Both clicks would act on a running game or be refused there; here they must leave the game
    // exactly as it was after the reset.
    screen.click(nimtest::trayPoint(0));
    screen.click(kCarryButton);
    EXPECT_EQ(screen.program.nim, after) << "no game runs until a new one is started";
}

TEST(NimGameOnScreen, CancelledSettingsChangeNeitherTheGameNorTheScreen) {
    NimScreenFixture screen;
    screen.click(kNewGameButton);
    screen.takeFromTheEnd(2);
    NimGame expected = screen.program.nim;
    // copy() makes a deep copy of the pixels, so later painting into the host's image cannot alter
    // the picture it is compared with.
    const QImage shown = screen.host.screenImage().copy();

    // Changes the opponent, the bottle count and the capacity before pressing 2, so an edit that
    // reached the game despite the cancel would show in the comparison.
    screen.lines("check 1110\nset 1113 33\ncheck 1114\npress 2");
    screen.click(kSettingsButton);

    EXPECT_EQ(screen.program.nim, expected);
    EXPECT_TRUE(screen.host.screenImage() == shown);
}

}  // namespace
}  // namespace numira
