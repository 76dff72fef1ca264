// The NIM computer player: hard play leaves multiples of capacity + 1, easy play and
// hard play in a lost position draw reseeded random counts, and the end of the game.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "games/nim/rules.h"
#include "nim_test_support.h"

namespace numira {
namespace {

using nimtest::expectConsistent;
using nimtest::expectedRandomCount;
using nimtest::GameSetup;
using nimtest::makeGame;
using nimtest::range;
using nimtest::takeBottles;

constexpr std::int64_t kStartSecond = 1'700'000'000;

// The seconds of the k-th action, so the computer's random choices differ between moves.
std::int64_t secondOf(int action) { return kStartSecond + 13 * action; }

// With a capacity of 7 the hard computer aims at multiples of 8: 45 mod 8 = 5, so it takes 5 and
// leaves 40.
TEST(NimHardComputer, OpensByTakingFiveOfFortyFive) {
    NimGame game = makeGame({.easyPlay = false, .starter = NimStarter::Computer});
    RandomGenerator random;
    // The computer's opening is still pending here; nimNewGame carries it out and hands the move
    // to Player1.
    EXPECT_EQ(game.turn, NimTurn::ComputerToOpen);

    const NimStep step = nimNewGame(game, random, kStartSecond);

    EXPECT_EQ(step.outcome, NimOutcome::GameStarted);
    EXPECT_EQ(step.computerCount, 5);
    EXPECT_TRUE(game.running);
    EXPECT_EQ(game.turn, NimTurn::Player1);
    EXPECT_EQ(game.carriedCount, 5);
    EXPECT_EQ(game.remainingCount(), 40);
    // The computer takes the first bottles in index order and leaves the tray empty.
    for (int cell = 0; cell < kNimTableCells; ++cell) EXPECT_EQ(game.tableCells[cell], cell >= 5 && cell < 45);
    for (const auto& slot : game.traySlots) EXPECT_EQ(slot, TraySlot{});
    expectConsistent(game);
}

// A pupil's choice of how many bottles to carry: (bottles left, capacity, move number).
using PupilStrategy = std::function<int(int left, int capacity, int move)>;

// With 6 wanted, 3 left and a capacity of 7 the result is 3. The lower bound of 1 fits the table
// only while at least one bottle is left.
int fitting(int wanted, int left, int capacity) { return std::max(1, std::min({wanted, left, capacity})); }

struct LosingPupil {
    const char* name;
    PupilStrategy strategy;
};

// From 40 bottles, each round removes the pupil's count plus the computer's 8 minus that count.
// The pupil thus always faces a multiple of 8, and the computer takes the last bottle after five
// rounds.
TEST(NimHardComputer, KeepsAMultipleOfEightAndBeatsAPupilWhoDoesNot) {
    const LosingPupil pupils[] = {
        {"always one", [](int left, int cap, int) { return fitting(1, left, cap); }},
        {"always the capacity", [](int left, int cap, int) { return fitting(cap, left, cap); }},
        {"three and six by turns", [](int left, int cap, int move) { return fitting(move % 2 ? 6 : 3, left, cap); }},
        {"a varying count", [](int left, int cap, int move) { return fitting(1 + (move * 5) % 7, left, cap); }},
    };
    for (const auto& pupil : pupils) {
        SCOPED_TRACE(pupil.name);
        NimGame game = makeGame({.easyPlay = false, .starter = NimStarter::Computer});
        RandomGenerator random;
        nimNewGame(game, random, secondOf(0));
        ASSERT_EQ(game.remainingCount(), 40);

        NimStep step;
        for (int move = 1; game.running; ++move) {
            // Five rounds are enough from 40 bottles; the limit only stops the test from looping
            // forever if the game does not end.
            ASSERT_LT(move, 60);
            const int carriedBefore = game.carriedCount;
            const int count = pupil.strategy(game.remainingCount(), game.trayCapacity, move);
            takeBottles(game, count);
            step = nimCarryTray(game, random, secondOf(move));

            // This also holds in the last round: with 8 left and 3 taken by the pupil, the
            // computer takes the remaining 5.
            EXPECT_EQ(step.computerCount, 8 - count);
            EXPECT_EQ(game.remainingCount() % 8, 0);
            // One carry reports the shelf places of both sides. In the first round carriedCount
            // goes from 5 to 13, so eight places are filled.
            EXPECT_EQ(nimtest::filledShelfPlaces(step), range(carriedBefore, game.carriedCount));
            EXPECT_EQ(game.turn, NimTurn::Player1);
            expectConsistent(game);
        }
        EXPECT_EQ(step.outcome, NimOutcome::ComputerWon);
        EXPECT_EQ(step.winner, NimTurn::Computer);
        EXPECT_EQ(step.endDialog, NimEndDialog::Loss);
        EXPECT_EQ(step.endDialogName, "Adam");
        EXPECT_EQ(game.carriedCount, 45);
        // A loss leaves nothing to redraw after the dialog, unlike a win, where the turn label
        // still changes.
        EXPECT_TRUE(step.changesAfterDialog.empty());
    }
}

// The bottles must not be a multiple of capacity + 1, or the pupil's first count would be 0. The
// setups start with 5, 2, 4 and 7.
struct WinningSetup {
    const char* name;
    int bottles;
    int capacity;
};

TEST(NimHardComputer, LosesToAPupilWhoLeavesMultiplesOfCapacityPlusOne) {
    const WinningSetup setups[] = {
        {"45 bottles, capacity 7", 45, 7},
        {"32 bottles, capacity 5", 32, 5},
        {"60 bottles, capacity 6", 60, 6},
        {"39 bottles, capacity 7", 39, 7},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.name);
        NimGame game = makeGame({.bottles = setup.bottles, .capacity = setup.capacity, .easyPlay = false});
        RandomGenerator random;
        nimNewGame(game, random, secondOf(0));
        const int modulus = setup.capacity + 1;

        NimStep step;
        // The first carry brings the table to a multiple: 32 bottles with capacity 5 give 32 mod 6
        // = 2, leaving 30.
        int count = setup.bottles % modulus;
        for (int move = 1; game.running; ++move) {
            ASSERT_LT(move, 60);
            const int carriedBefore = game.carriedCount;
            takeBottles(game, count);
            step = nimCarryTray(game, random, secondOf(move));
            expectConsistent(game);
            // After the pupil's last carry there is no answer to check, so the loop must stop
            // before the expectations on the computer's count.
            if (!game.running) break;

            // Facing a multiple, the computer draws 1..capacity (fewer when fewer are left).
            const int faced = setup.bottles - carriedBefore - count;
            // carriedBefore already includes the computer's earlier answers, so this is the table
            // as the computer found it, for example 45 - 0 - 5 = 40 in the first round.
            ASSERT_EQ(faced % modulus, 0);
            EXPECT_EQ(step.outcome, NimOutcome::ComputerAnswered);
            EXPECT_EQ(step.computerCount,
                      expectedRandomCount(secondOf(move), std::min(setup.capacity, faced)));
            // Completes the round to capacity + 1: if the computer draws 3 with a modulus of 8,
            // the pupil takes 5. A draw of 1 to capacity keeps this count within the tray.
            count = modulus - step.computerCount;
        }
        EXPECT_EQ(step.outcome, NimOutcome::PlayerWon);
        EXPECT_EQ(step.winner, NimTurn::Player1);
        EXPECT_EQ(step.endDialog, NimEndDialog::Congratulation);
        EXPECT_EQ(step.endDialogName, "Adam");
        // The winning carry must not carry over a count from the computer's previous answer.
        EXPECT_EQ(step.computerCount, 0);
        EXPECT_EQ(game.carriedCount, setup.bottles);
        // The move passes to the computer after the dialog, but it does not play.
        EXPECT_EQ(game.turn, NimTurn::Computer);
        EXPECT_TRUE(step.changesAfterDialog.contains(kNimTurnLabel));
    }
}

// Random counts: from the generator reseeded with the given second, within
// 1..min(capacity, bottles on the table).
struct RandomCase {
    const char* name;
    GameSetup setup;
    // Runs after nimNewGame, and only when pupilTakes is not 0.
    std::function<void(NimGame&)> playBefore;  // the pupil's moves before the checked carry
    int pupilTakes;                            // 0: the computer opens the game
    // Seeds the checked draw only; the moves that prepare the position use second 0.
    std::int64_t second;
    // When the pupil moves first, this is also the number of bottles left after that carry, which
    // the test asserts.
    int highest;
};

// The hard opening with 30 bottles and capacity 5 belongs here because 30 mod 6 = 0 leaves no
// winning count, so the computer has to draw.
TEST(NimRandomComputer, DrawsFromTheGeneratorReseededWithTheClock) {
    const RandomCase cases[] = {
        {"easy opening", {.easyPlay = true, .starter = NimStarter::Computer}, [](NimGame&) {}, 0,
         1'700'000'000, 7},
        {"easy opening, another second", {.easyPlay = true, .starter = NimStarter::Computer},
         [](NimGame&) {}, 0, 1'234'567'890, 7},
        {"easy opening, capacity 5", {.capacity = 5, .easyPlay = true, .starter = NimStarter::Computer},
         [](NimGame&) {}, 0, 86'400, 5},
        {"hard opening facing a multiple of 6", {.bottles = 30, .capacity = 5, .easyPlay = false,
                                                 .starter = NimStarter::Computer},
         [](NimGame&) {}, 0, 1'700'000'123, 5},
        {"easy answer with three bottles left",
         {.bottles = 30, .capacity = 7, .easyPlay = true},
         [](NimGame& game) {
             // Two hard answers bring the board to 8 bottles; the pupil then leaves 3.
             RandomGenerator random;
             takeBottles(game, 7);
             // Must be set before the carry, since the computer answers inside nimCarryTray. The
             // second passed there plays no part in these counts, as neither position is a
             // multiple of 8.
             game.easyPlay = false;  // hard answer: 23 mod 8 = 7, leaving 16
             nimCarryTray(game, random, 0);
             takeBottles(game, 5);  // 11 left
             nimCarryTray(game, random, 0);  // hard: takes 3, leaving 8
             // Back to easy play for the checked carry: hard play would take all 3 remaining
             // bottles instead of drawing from 1 to 3.
             game.easyPlay = true;
         },
         5, 1'700'000'777, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NimGame game = makeGame(c.setup);
        RandomGenerator random;
        NimStep step;
        // When the computer opens, its count is in the step returned by nimNewGame; otherwise it
        // is in the step of the pupil's carry.
        if (c.pupilTakes == 0) {
            step = nimNewGame(game, random, c.second);
        } else {
            nimNewGame(game, random, 0);
            c.playBefore(game);
            // Guards the prepared position: 8 bottles, of which the pupil takes 5 and leaves 3 as
            // the upper bound.
            ASSERT_EQ(game.remainingCount(), c.pupilTakes + c.highest);
            takeBottles(game, c.pupilTakes);
            step = nimCarryTray(game, random, c.second);
        }
        const int expected = expectedRandomCount(c.second, c.highest);
        EXPECT_EQ(step.computerCount, expected);
        expectConsistent(game);
    }
}

// The generator is in a different state before each call, so equal counts show that the draw
// depends on the given second and not on earlier draws.
TEST(NimRandomComputer, SameSecondSameBoundsSameCount) {
    NimGame game = makeGame({});
    RandomGenerator random;
    random.seed(99);
    random.next();
    const int first = nimRandomCount(game, random, 1'650'000'000);
    random.next();
    EXPECT_EQ(nimRandomCount(game, random, 1'650'000'000), first);
}

TEST(NimRandomComputer, NoDrawWithoutBottles) {
    NimGame game = makeGame({.bottles = 30});
    // With no bottles the range 1..0 would be empty, so the expected count is 0 and not a forced
    // 1.
    game.tableCount = 0;
    RandomGenerator random;
    EXPECT_EQ(nimRandomCount(game, random, 5), 0);
}

// In a two-player game the computer does not answer, so the two bottles stay on the tray while its
// move is requested directly.
TEST(NimComputerMove, RefusedWithNothingLeftOrBottlesOnTheTray) {
    NimGame game = makeGame({.vsComputer = false});
    RandomGenerator random;
    nimNewGame(game, random, 0);
    takeBottles(game, 2);
    // The whole game is copied so that a refused move can be shown to change no part of it.
    const NimGame before = game;
    EXPECT_EQ(nimComputerMove(game, random, 0).outcome, NimOutcome::NoBottlesLeft);
    EXPECT_EQ(game, before);
}

}  // namespace
}  // namespace numira
