// The NIM rules without the computer: defaults, the board, taking, returning and
// carrying bottles, refusals, counters and two-player winners.
#include "games/nim/rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nim_test_support.h"

namespace numira {
namespace {

using nimtest::expectConsistent;
using nimtest::GameSetup;
using nimtest::makeGame;
using nimtest::range;
using nimtest::takeBottles;

// Drives the rule functions directly on a plain game value and checks two results after an
// operation: the changed game and the returned step, which names the outcome and the elements to
// redraw. A test builds a board with makeGame, starts it through newGame, puts bottles on the tray
// with takeBottles or nimTakeBottle, and ends the move with carry. Starting must come first,
// because the operations answer NotRunning until then. The boards built by makeGame here are
// two-player ones, so a carry is not followed by a computer move and the counts can be worked out
// exactly.
constexpr std::int64_t kSomeSecond = 1'700'000'000;

// Hands over a newly constructed generator and the fixed second, so no random state passes from
// one test or one call to the next.
NimStep newGame(NimGame& game) {
    RandomGenerator random;
    return nimNewGame(game, random, kSomeSecond);
}

// Matches the act signature of RefusalCase, which lets the table below name it directly instead of
// wrapping it in a lambda.
NimStep carry(NimGame& game) {
    RandomGenerator random;
    return nimCarryTray(game, random, kSomeSecond);
}

// The setup differs from the defaults in all five fields and leaves three bottles carried, so a
// field that nimSetDefaults failed to write would show up as a leftover.
TEST(NimDefaults, FortyFiveBottlesCapacitySevenAgainstTheComputer) {
    NimGame game = makeGame(
        {.bottles = 31, .capacity = 5, .vsComputer = false, .easyPlay = false, .starter = NimStarter::Player2});
    newGame(game);
    takeBottles(game, 3);
    carry(game);

    nimSetDefaults(game);

    EXPECT_TRUE(game.vsComputer);
    EXPECT_TRUE(game.easyPlay);
    EXPECT_FALSE(game.running);
    EXPECT_FALSE(game.settingsAccepted);
    EXPECT_EQ(game.player1Name, "Hráč 1");
    EXPECT_EQ(game.player2Name, "Hráč 2");
    EXPECT_EQ(game.bottleTotal, 45);
    EXPECT_EQ(game.carriedCount, 0);
    EXPECT_EQ(game.tableCount, 45);
    EXPECT_EQ(game.trayCount, 0);
    EXPECT_EQ(game.trayCapacity, 7);
    EXPECT_EQ(game.starter, NimStarter::Player1);
    EXPECT_EQ(game.turn, NimTurn::Player1);
    // Standing bottles are the lowest cell indexes: cells 0 to 44 are filled, and from 45 on the
    // table is empty.
    for (int cell = 0; cell < kNimTableCells; ++cell) EXPECT_EQ(game.tableCells[cell], cell < 45) << cell;
    for (const auto& slot : game.traySlots) EXPECT_EQ(slot, TraySlot{});
}

TEST(NimBoard, ResetSetsCellsRowByRowAndRedrawsEverything) {
    NimGame game = makeGame({.bottles = 60, .vsComputer = false});
    newGame(game);
    takeBottles(game, 4);
    carry(game);
    // Changing the total alone leaves the cells and counts of the 60-bottle game in place; they
    // agree with 33 again only after the reset.
    game.bottleTotal = 33;
    game.starter = NimStarter::Computer;

    const NimStep step = nimResetBoard(game);

    EXPECT_EQ(step.outcome, NimOutcome::BoardReset);
    EXPECT_FALSE(game.running);
    // The turn follows the starter field even though vsComputer is false here. The reset only
    // marks the opening as due: nothing has been carried yet.
    EXPECT_EQ(game.turn, NimTurn::ComputerToOpen);
    EXPECT_EQ(game.tableCount, 33);
    EXPECT_EQ(game.carriedCount, 0);
    for (int cell = 0; cell < kNimTableCells; ++cell) EXPECT_EQ(game.tableCells[cell], cell < 33) << cell;
    expectConsistent(game);
    // Every element is marked as changed, including those that look the same as before, so the
    // caller can repaint without comparing old and new boards.
    EXPECT_EQ(step.changes.count(), kNimElementTotal);
    EXPECT_TRUE(step.changesAfterDialog.empty());
}

// The running game has 6 bottles carried and 2 on the tray, so both kinds of leftovers have to
// return to the table for the count to reach 45.
TEST(NimBoard, NewGameDuringAGameStartsAfreshAtOnce) {
    NimGame game = makeGame({.vsComputer = false});
    newGame(game);
    takeBottles(game, 6);
    carry(game);
    takeBottles(game, 2);

    const NimStep step = newGame(game);

    EXPECT_EQ(step.outcome, NimOutcome::GameStarted);
    EXPECT_TRUE(game.running);
    EXPECT_EQ(game.turn, NimTurn::Player1);
    EXPECT_EQ(game.tableCount, 45);
    EXPECT_EQ(game.trayCount, 0);
    EXPECT_EQ(game.carriedCount, 0);
    expectConsistent(game);
}

// Operations whose conditions fail change nothing and redraw nothing.
struct RefusalCase {
    // Shown through SCOPED_TRACE, so a failure inside the shared loop tells which case it belongs
    // to.
    const char* name;
    // Brings the game to the state before the refusal. It runs before the snapshot is taken, so
    // its own changes are not counted against the refused operation.
    std::function<void(NimGame&)> prepare;
    // The one operation that is judged; its step and the game it leaves behind are both checked.
    std::function<NimStep(NimGame&)> act;
    NimOutcome expected;
};

TEST(NimRefusals, ChangeNothing) {
    // The boards hold 45 bottles with room for 7 on the tray, so the indexes sit right at the
    // limits: row 4, column 5 is cell 45, the first empty one, and tray place 7 is the first
    // beyond the capacity.
    const RefusalCase cases[] = {
        {"take before a game runs", [](NimGame&) {}, [](NimGame& g) { return nimTakeBottle(g, 0, 0); },
         NimOutcome::NotRunning},
        {"carry before a game runs", [](NimGame&) {}, carry, NimOutcome::NotRunning},
        {"return before a game runs", [](NimGame&) {}, [](NimGame& g) { return nimReturnBottle(g, 0); },
         NimOutcome::NotRunning},
        {"take from an empty cell", [](NimGame& g) { newGame(g); }, [](NimGame& g) { return nimTakeBottle(g, 4, 5); },
         NimOutcome::CellEmpty},
        {"take a cell already on the tray",
         [](NimGame& g) {
             newGame(g);
             // Cell 11 was filled at the start, so this case shows that a taken bottle leaves its
             // cell empty, and not merely that the cell began empty.
             nimTakeBottle(g, 1, 1);
         },
         [](NimGame& g) { return nimTakeBottle(g, 1, 1); }, NimOutcome::CellEmpty},
        {"take outside the table", [](NimGame& g) { newGame(g); }, [](NimGame& g) { return nimTakeBottle(g, 6, 0); },
         NimOutcome::NoSuchPlace},
        {"take with a full tray",
         [](NimGame& g) {
             newGame(g);
             // Seven bottles come from cells 44 down to 38. Cell 0 still has its bottle, so the
             // refusal can only come from the full tray.
             takeBottles(g, 7);
         },
         [](NimGame& g) { return nimTakeBottle(g, 0, 0); }, NimOutcome::TrayFull},
        {"return an empty place",
         [](NimGame& g) {
             newGame(g);
             // Places 0 and 1 are occupied, which makes place 2 the first empty one within the
             // capacity.
             takeBottles(g, 2);
         },
         [](NimGame& g) { return nimReturnBottle(g, 2); }, NimOutcome::PlaceEmpty},
        {"return outside the tray", [](NimGame& g) { newGame(g); }, [](NimGame& g) { return nimReturnBottle(g, 7); },
         NimOutcome::NoSuchPlace},
        {"carry an empty tray", [](NimGame& g) { newGame(g); }, carry, NimOutcome::TrayEmpty},
        {"carry an emptied tray",
         [](NimGame& g) {
             newGame(g);
             takeBottles(g, 1);
             // After this the tray count is back at zero although the tray was used, so the carry
             // must look at what lies there now.
             nimReturnBottle(g, 0);
         },
         carry, NimOutcome::TrayEmpty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NimGame game = makeGame({.vsComputer = false, .starter = NimStarter::Player2});
        c.prepare(game);
        // A full copy of the game, compared with == at the end, so a change to any compared field
        // is caught without listing the fields here.
        const NimGame before = game;

        const NimStep step = c.act(game);

        EXPECT_EQ(step.outcome, c.expected);
        EXPECT_TRUE(step.refused());
        EXPECT_TRUE(step.changes.empty());
        EXPECT_TRUE(step.changesAfterDialog.empty());
        EXPECT_EQ(step.endDialog, NimEndDialog::None);
        EXPECT_EQ(game, before);
    }
}

TEST(NimTray, CapacityFiveRefusesASixthBottleUntilOneGoesBack) {
    NimGame game = makeGame({.capacity = 5, .vsComputer = false});
    newGame(game);
    // Columns 0 to 4 of row 0 are cells 0 to 4, so the cell index and the expected tray place are
    // the same number.
    for (int column = 0; column < 5; ++column) {
        const NimStep step = nimTakeBottle(game, 0, column);
        ASSERT_EQ(step.outcome, NimOutcome::Taken);
        EXPECT_EQ(step.trayPlace, column);
        EXPECT_TRUE(step.changes.contains(NimElement::tableCell(column)));
        EXPECT_TRUE(step.changes.contains(NimElement::trayPlace(column)));
        // Exactly the cell and the tray place are redrawn. Taking a bottle leaves the counters and
        // the turn label alone.
        EXPECT_EQ(step.changes.count(), 2);
    }
    EXPECT_EQ(nimTakeBottle(game, 0, 5).outcome, NimOutcome::TrayFull);
    EXPECT_TRUE(game.tableCells[5]);

    // Place 3 held the bottle from cell 3. Once it is free, the bottle from cell 5 goes there, and
    // the slot records row 0, column 5 as its origin.
    ASSERT_EQ(nimReturnBottle(game, 3).outcome, NimOutcome::Returned);
    const NimStep sixth = nimTakeBottle(game, 0, 5);
    EXPECT_EQ(sixth.outcome, NimOutcome::Taken);
    EXPECT_EQ(sixth.trayPlace, 3);
    EXPECT_EQ(game.traySlots[3], (TraySlot{true, 0, 5}));
    expectConsistent(game);
}

TEST(NimTray, AReturnedBottleGoesBackToItsCellAndItsPlaceIsFilledFirst) {
    NimGame game = makeGame({.vsComputer = false});
    newGame(game);
    // Three bottles from scattered cells show that a tray slot remembers where its bottle came
    // from: place 0 stores row 2, column 7, which is cell 2 * 10 + 7 = 27.
    nimTakeBottle(game, 2, 7);
    nimTakeBottle(game, 0, 3);
    nimTakeBottle(game, 4, 1);
    ASSERT_EQ(game.traySlots[0], (TraySlot{true, 2, 7}));

    const NimStep returned = nimReturnBottle(game, 0);
    EXPECT_EQ(returned.outcome, NimOutcome::Returned);
    EXPECT_TRUE(game.tableCells[27]);
    EXPECT_EQ(game.traySlots[0], TraySlot{});
    EXPECT_TRUE(returned.changes.contains(NimElement::tableCell(27)));
    EXPECT_TRUE(returned.changes.contains(NimElement::trayPlace(0)));
    EXPECT_EQ(game.trayCount, 2);
    // 45 bottles less three taken plus one returned gives 43 on the table, with 2 left on the
    // tray.
    EXPECT_EQ(game.tableCount, 43);

    const NimStep next = nimTakeBottle(game, 3, 9);
    // Places 1 and 2 are still occupied, so the lowest free place is used rather than the one
    // after the last bottle.
    EXPECT_EQ(next.trayPlace, 0);
    EXPECT_EQ(game.traySlots[0], (TraySlot{true, 3, 9}));
    expectConsistent(game);
}

TEST(NimTray, BottlesOnTheTrayStillCountAsRemaining) {
    NimGame game = makeGame({.vsComputer = false});
    newGame(game);
    const NimStep step = nimTakeBottle(game, 0, 0);
    // Remaining means not yet carried. The table has dropped to 44, but the bottle on the tray
    // keeps the figure at 45, so neither counter needs a redraw.
    EXPECT_EQ(game.remainingCount(), 45);
    EXPECT_FALSE(step.changes.contains(kNimRemainingCounter));
    EXPECT_FALSE(step.changes.contains(kNimCarriedCounter));
}

// A two-player game played out with the counts given, checking the bookkeeping and
// the counters after every carry.
struct TwoPlayerCase {
    const char* name;
    int bottles;
    int capacity;
    NimStarter starter;
    // Bottles taken in each carry, the two players alternating. They must add up to the bottle
    // count, and none may exceed the capacity.
    std::vector<int> moves;
    const char* winnerName;
    NimTurn winner;
    // The opponent of the winner, because the turn passes after the last carry as well.
    NimTurn turnAfterwards;
};

TEST(NimTwoPlayers, TheOneWhoCarriesTheLastBottleIsCongratulated) {
    // The winner follows from the number of moves: with an even number the second player carries
    // last, with an odd number the starter. The last case has ten moves, 8 * 7 + 1 + 3 = 60, and
    // Player2 opens, so Player1 finishes.
    const TwoPlayerCase cases[] = {
        {"six moves, player 1 opens",
         30,
         5,
         NimStarter::Player1,
         {5, 5, 5, 5, 5, 5},
         "Bea",
         NimTurn::Player2,
         NimTurn::Player1},
        {"six moves, player 2 opens",
         30,
         5,
         NimStarter::Player2,
         {5, 5, 5, 5, 5, 5},
         "Adam",
         NimTurn::Player1,
         NimTurn::Player2},
        {"seven moves ending with one bottle",
         30,
         5,
         NimStarter::Player1,
         {5, 5, 5, 5, 5, 4, 1},
         "Adam",
         NimTurn::Player1,
         NimTurn::Player2},
        {"sixty bottles fill all three shelves",
         60,
         7,
         NimStarter::Player2,
         {7, 7, 7, 7, 7, 7, 7, 7, 1, 3},
         "Adam",
         NimTurn::Player1,
         NimTurn::Player2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NimGame game =
            makeGame({.bottles = c.bottles, .capacity = c.capacity, .vsComputer = false, .starter = c.starter});
        newGame(game);
        // The cast relies on NimStarter and NimTurn giving the two players the same values; the
        // check on the next line would expose a difference.
        NimTurn mover = static_cast<NimTurn>(c.starter);
        EXPECT_EQ(game.turn, mover);
        NimStep last;
        for (std::size_t move = 0; move < c.moves.size(); ++move) {
            // Stops the test if the game ended early, since the takes that follow would all be
            // refused.
            ASSERT_TRUE(game.running) << "move " << move;
            const int carriedBefore = game.carriedCount;
            takeBottles(game, c.moves[move]);
            EXPECT_EQ(game.remainingCount(), c.bottles - carriedBefore);
            last = carry(game);

            EXPECT_EQ(game.bottleTotal, c.bottles);
            EXPECT_EQ(game.carriedCount, carriedBefore + c.moves[move]);
            EXPECT_EQ(game.remainingCount(), c.bottles - game.carriedCount);
            EXPECT_EQ(game.trayCapacity, c.capacity);
            expectConsistent(game);
            // Shelves fill without gaps: with moves of 5, the second carry fills places 5 to 9.
            EXPECT_EQ(nimtest::filledShelfPlaces(last), range(carriedBefore, game.carriedCount));
            EXPECT_TRUE(last.changes.contains(kNimCarriedCounter));
            EXPECT_TRUE(last.changes.contains(kNimRemainingCounter));
            // takeBottles loads the tray from place 0 upwards, so a move of 4 empties places 0 to
            // 3 and the other places must not be redrawn.
            for (int place = 0; place < kNimTrayPlaces; ++place)
                EXPECT_EQ(last.changes.contains(NimElement::trayPlace(place)), place < c.moves[move]);

            const bool final = move + 1 == c.moves.size();
            EXPECT_EQ(last.outcome, final ? NimOutcome::PlayerWon : NimOutcome::TurnPassed);
            // Flipped on the final move too, so the check below covers the turn passing after the
            // end.
            mover = mover == NimTurn::Player1 ? NimTurn::Player2 : NimTurn::Player1;
            EXPECT_EQ(game.turn, mover);
            EXPECT_EQ(last.computerCount, 0);
        }
        EXPECT_FALSE(game.running);
        EXPECT_EQ(game.carriedCount, c.bottles);
        EXPECT_EQ(last.endDialog, NimEndDialog::Congratulation);
        EXPECT_EQ(last.endDialogName, c.winnerName);
        EXPECT_EQ(last.winner, c.winner);
        // The move still passes, once the dialog has been closed.
        EXPECT_EQ(game.turn, c.turnAfterwards);
        // The label belongs to the second set of changes, so the old name stays visible while the
        // dialog is open.
        EXPECT_FALSE(last.changes.contains(kNimTurnLabel));
        EXPECT_TRUE(last.changesAfterDialog.contains(kNimTurnLabel));
        // The final position stays; nothing reacts until the next game.
        EXPECT_EQ(nimTakeBottle(game, 0, 0).outcome, NimOutcome::NotRunning);
    }
}

// Counterpart to the end of a game: with no dialog to wait for, the label is in the first set of
// changes and the second set is empty.
TEST(NimTwoPlayers, APassedMoveRedrawsTheTurnLabelAtOnce) {
    NimGame game = makeGame({.vsComputer = false});
    newGame(game);
    takeBottles(game, 3);
    const NimStep step = carry(game);
    EXPECT_EQ(step.outcome, NimOutcome::TurnPassed);
    EXPECT_TRUE(step.changes.contains(kNimTurnLabel));
    EXPECT_TRUE(step.changesAfterDialog.empty());
    EXPECT_EQ(step.endDialog, NimEndDialog::None);
}

TEST(NimCarry, TrayPlacesEmptyInTrayOrderOntoTheNextShelfPlaces) {
    NimGame game = makeGame({.vsComputer = false});
    newGame(game);
    // These four come from the far end of the table and fill shelf places 0 to 3, which leaves
    // cells 0 to 2 free for the takes below.
    takeBottles(game, 4);
    carry(game);
    nimTakeBottle(game, 0, 0);
    nimTakeBottle(game, 0, 1);
    nimTakeBottle(game, 0, 2);
    nimReturnBottle(game, 1);  // places 0 and 2 stay occupied

    const NimStep step = carry(game);

    // The gap on the tray is skipped and not carried over to the shelf: places 0 and 2 land on
    // shelf places 4 and 5, next to each other.
    EXPECT_EQ(nimtest::filledShelfPlaces(step), (std::vector<int>{4, 5}));
    EXPECT_TRUE(step.changes.contains(NimElement::trayPlace(0)));
    // Place 1 was already empty before the carry, so there is nothing to redraw.
    EXPECT_FALSE(step.changes.contains(NimElement::trayPlace(1)));
    EXPECT_TRUE(step.changes.contains(NimElement::trayPlace(2)));
    EXPECT_EQ(game.carriedCount, 6);
    expectConsistent(game);
}

}  // namespace
}  // namespace numira

namespace numira {
namespace {

// The standings' lines in the count's Slovak form, the computer under its name; a new
// pupil starts them again.
TEST(NimStandings, LinesNameBothSidesInTheCountsForm) {
    struct Case {
        bool vsComputer;
        NimWins wins;
        std::array<std::string, 2> lines;
    };
    // The counts cover the three Slovak forms: 1 takes víťazstvo, 2 and 4 take víťazstvá, and 0, 5
    // and 21 take víťazstiev. 21 shows that the last digit does not decide. In the third case Bea
    // is still stored as the second name but must not appear.
    const Case cases[] = {
        {false, {0, 1}, {"Eva – 0 víťazstiev", "Bea – 1 víťazstvo"}},
        {false, {2, 4}, {"Eva – 2 víťazstvá", "Bea – 4 víťazstvá"}},
        {true, {5, 21}, {"Eva – 5 víťazstiev", "Počítač – 21 víťazstiev"}},
    };
    for (const Case& c : cases) {
        NimGame game;
        game.player1Name = "Eva";
        game.player2Name = "Bea";
        game.vsComputer = c.vsComputer;
        game.wins = c.wins;
        EXPECT_EQ(nimStandingLines(game), c.lines);
        // Called after the lines were compared, since it replaces the wins that they are built
        // from.
        nimDefaultNames(game, "Ján");
        EXPECT_EQ(game.wins, NimWins{});
    }
}

}  // namespace
}  // namespace numira
