// The NIM game's operations: the board, the pupil's moves, the carry and the computer.
#include "games/nim/rules.h"

#include <algorithm>

#include "ui/player_names.h"
#include "ui/slovak_plural.h"

namespace numira {
namespace {

// All other fields keep their defaults, so the step asks for no redraw and no dialog. Callers
// return it before they have altered the game.
NimStep refusal(NimOutcome outcome) {
    NimStep step;
    step.outcome = outcome;
    return step;
}

// A carry shifts only these two figures; the total and the capacity stay as they are and need no
// repaint.
void addCounters(NimChanges& changes) {
    changes.add(kNimCarriedCounter);
    changes.add(kNimRemainingCounter);
}

// Hard play: take (bottles left) mod (capacity + 1), so that a multiple of capacity + 1
// is left; facing such a multiple already, any count loses as well as another.
int hardCount(const NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    const int modulus = game.trayCapacity + 1;
    // Targets are the carried counts that leave a multiple of modulus. With 45 bottles and
    // capacity 7 they are 5, 13, 21 and so on: from 0 carried the computer takes 5 and leaves 40,
    // from 8 it takes 5 and leaves 32.
    int target = game.bottleTotal % modulus;
    while (target <= game.carriedCount) target += modulus;
    const int count = target - game.carriedCount;
    // The count comes out as capacity + 1 exactly when the bottles left are already a multiple of
    // modulus. With 5 of 45 carried the next target is 13, and 8 bottles do not fit a tray of 7,
    // so a random count is used.
    return count > game.trayCapacity ? nimRandomCount(game, random, nowSeconds) : count;
}

// "zobral 1 fľašu" and "1 fľaša do komory".
constexpr NounForms kBottlesTaken{"fľašu", "fľaše", "fliaš"};
constexpr NounForms kBottlesCarried{"fľaša", "fľaše", "fliaš"};

// The computer's move taken over into the step of the operation it answered.
void takeOverComputerMove(NimStep& step, NimStep& answer) {
    // The changes are added to those the step already has. Outcome, dialog and winner are not
    // taken over, because the two callers treat them differently.
    step.changes |= answer.changes;
    step.computerCount = answer.computerCount;
    step.computerMove = std::move(answer.computerMove);
}

}  // namespace

std::string nimMoveLine(const NimGame& game) {
    const NimMoveReport& move = game.lastMove;
    // The text depends on lastMove and not on turn, which has already passed on when the line is
    // painted.
    switch (move.mover) {
        case NimTurn::Computer:
            return std::string(kNimComputerName) + " zobral " + countWithNoun(move.count, kBottlesTaken) + ".";
        case NimTurn::Player1:
        case NimTurn::Player2:
            return (move.mover == NimTurn::Player1 ? game.player1Name : game.player2Name) + ": " +
                   countWithNoun(move.count, kBottlesCarried) + " do komory.";
        case NimTurn::ComputerToOpen: break;
    }
    return {};
}

bool nimRefused(NimOutcome outcome) {
    switch (outcome) {
        case NimOutcome::NotRunning:
        case NimOutcome::NoSuchPlace:
        case NimOutcome::CellEmpty:
        case NimOutcome::TrayFull:
        case NimOutcome::PlaceEmpty:
        case NimOutcome::TrayEmpty:
        case NimOutcome::NoBottlesLeft: return true;
        // A new refusal outcome must be listed above, or NimStep::refused() reports it as done.
        default: return false;
    }
}

// This also wipes names and wins, so a pupil's name has to be set again afterwards.
void nimSetDefaults(NimGame& game) { game = NimGame{}; }

void nimDefaultNames(NimGame& game, std::string_view pupilFirstName) {
    game.player1Name = defaultPlayerName(1, pupilFirstName);
    game.player2Name = defaultPlayerName(2, pupilFirstName);
    game.wins = {};
}

std::array<std::string, 2> nimStandingLines(const NimGame& game) {
    static constexpr NounForms kWinForms{"víťazstvo", "víťazstvá", "víťazstiev"};
    // The conditional yields a temporary string on either branch; binding it to a const reference
    // keeps it alive until the function returns.
    const std::string& opponent = game.vsComputer ? std::string(kNimComputerName) : game.player2Name;
    return {game.player1Name + " – " + countWithNoun(game.wins.player1, kWinForms),
            opponent + " – " + countWithNoun(game.wins.opponent, kWinForms)};
}

NimStep nimResetBoard(NimGame& game) {
    // The cast relies on the two enums sharing the values 0 to 2. A starter of Computer becomes
    // ComputerToOpen, not NimTurn::Computer, which is 3.
    game.turn = static_cast<NimTurn>(game.starter);
    // From here on tableCount + trayCount + carriedCount equals bottleTotal, and the operations
    // below keep that sum.
    game.tableCount = game.bottleTotal;
    game.running = false;
    game.carriedCount = 0;
    game.trayCount = 0;
    game.tableCells = nimFreshTable(game.bottleTotal);
    game.traySlots.fill(TraySlot{});
    game.lastMove = {};

    NimStep step;
    step.outcome = NimOutcome::BoardReset;
    step.changes.addAll(NimElementKind::ShelfPlace);
    step.changes.addAll(NimElementKind::TableCell);
    step.changes.addAll(NimElementKind::TrayPlace);
    step.changes.add(kNimTurnLabel);
    step.changes.add(kNimTotalCounter);
    step.changes.add(kNimCarriedCounter);
    step.changes.add(kNimRemainingCounter);
    step.changes.add(kNimCapacityCounter);
    step.changes.add(kNimMoveLine);
    return step;
}

NimStep nimNewGame(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    NimStep step = nimResetBoard(game);
    step.outcome = NimOutcome::GameStarted;
    // The opening is played while running is still false, which works because nimComputerMove does
    // not look at that flag. It also hands the turn to player 1.
    if (game.starter == NimStarter::Computer) {
        NimStep opening = nimComputerMove(game, random, nowSeconds);
        takeOverComputerMove(step, opening);
        if (opening.outcome == NimOutcome::ComputerWon) {
            // Only a board of no more bottles than the tray holds ends here; the game is over.
            step.outcome = opening.outcome;
            step.endDialog = opening.endDialog;
            step.endDialogName = opening.endDialogName;
            step.winner = opening.winner;
            return step;
        }
    }
    // Set last, so that the early return after a won opening leaves the game stopped.
    game.running = true;
    return step;
}

NimStep nimTakeBottle(NimGame& game, int row, int column) {
    if (!game.running) return refusal(NimOutcome::NotRunning);
    // Row and column are checked separately, since a column too large would otherwise name a cell
    // of the next row.
    if (row < 0 || row >= kNimTableRows || column < 0 || column >= kNimTableColumns)
        return refusal(NimOutcome::NoSuchPlace);
    const int cell = kNimTableColumns * row + column;
    if (!game.tableCells[cell]) return refusal(NimOutcome::CellEmpty);
    // Free places alone do not mean there is room: with capacity 5 a sixth bottle is refused
    // although the tray has places left.
    if (game.trayCount >= game.trayCapacity) return refusal(NimOutcome::TrayFull);

    // Returned bottles leave gaps, so trayCount cannot serve as the index of the next free place.
    const auto freePlace =
        std::find_if(game.traySlots.begin(), game.traySlots.end(), [](const TraySlot& slot) { return !slot.occupied; });
    if (freePlace == game.traySlots.end()) return refusal(NimOutcome::TrayFull);

    NimStep step;
    step.outcome = NimOutcome::Taken;
    step.trayPlace = static_cast<int>(freePlace - game.traySlots.begin());
    game.tableCells[cell] = false;
    *freePlace = TraySlot{true, row, column};
    game.trayCount += 1;
    game.tableCount -= 1;
    // No counter is redrawn, because a bottle on the tray still counts as remaining.
    step.changes.add(NimElement::trayPlace(step.trayPlace));
    step.changes.add(NimElement::tableCell(cell));
    return step;
}

NimStep nimReturnBottle(NimGame& game, int place) {
    if (!game.running) return refusal(NimOutcome::NotRunning);
    if (place < 0 || place >= kNimTrayPlaces) return refusal(NimOutcome::NoSuchPlace);
    TraySlot& slot = game.traySlots[place];
    if (!slot.occupied) return refusal(NimOutcome::PlaceEmpty);

    NimStep step;
    step.outcome = NimOutcome::Returned;
    step.trayPlace = place;
    // The cell must be worked out before the slot is cleared, as clearing sets row and column to
    // -1.
    const int cell = kNimTableColumns * slot.row + slot.column;
    game.tableCells[cell] = true;
    slot = TraySlot{};
    game.trayCount -= 1;
    game.tableCount += 1;
    step.changes.add(NimElement::tableCell(cell));
    step.changes.add(NimElement::trayPlace(place));
    return step;
}

NimStep nimCarryTray(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    if (!game.running) return refusal(NimOutcome::NotRunning);
    if (game.trayCount <= 0) return refusal(NimOutcome::TrayEmpty);

    NimStep step;
    const int firstShelfPlace = game.carriedCount;
    // Recorded before trayCount is zeroed and the turn passes.
    game.lastMove = {game.turn, game.trayCount};
    step.changes.add(kNimMoveLine);
    game.carriedCount += game.trayCount;
    int moved = 0;
    // All places are visited because the tray may have gaps, while `moved` keeps the shelf places
    // contiguous. With 8 carried and bottles on tray places 0 and 2, shelf places 8 and 9 are
    // redrawn.
    for (int place = 0; place < kNimTrayPlaces; ++place) {
        TraySlot& slot = game.traySlots[place];
        if (!slot.occupied) continue;
        slot = TraySlot{};
        step.changes.add(NimElement::trayPlace(place));
        step.changes.add(NimElement::shelfPlace(firstShelfPlace + moved));
        ++moved;
    }
    game.trayCount = 0;
    addCounters(step.changes);

    const bool lastBottle = game.carriedCount == game.bottleTotal;
    if (lastBottle) {
        step.outcome = NimOutcome::PlayerWon;
        // Winner, name and win count are all read from turn, so this block has to come before the
        // turn passes.
        step.winner = game.turn == NimTurn::Player1 ? NimTurn::Player1 : NimTurn::Player2;
        step.endDialog = NimEndDialog::Congratulation;
        step.endDialogName = game.turn == NimTurn::Player1 ? game.player1Name : game.player2Name;
        ++(game.turn == NimTurn::Player1 ? game.wins.player1 : game.wins.opponent);
        game.running = false;
    }

    if (game.vsComputer)
        game.turn = NimTurn::Computer;
    else
        game.turn = game.turn == NimTurn::Player1 ? NimTurn::Player2 : NimTurn::Player1;
    // The move passes once the winner has been congratulated.
    (lastBottle ? step.changesAfterDialog : step.changes).add(kNimTurnLabel);
    // Nothing is left for the computer to take, so it must not be asked to answer.
    if (lastBottle) return step;

    step.outcome = NimOutcome::TurnPassed;
    if (game.turn == NimTurn::Computer) {
        // Needs the tray emptied above; nimComputerMove refuses while trayCount is not 0.
        NimStep answer = nimComputerMove(game, random, nowSeconds);
        takeOverComputerMove(step, answer);
        step.outcome =
            answer.outcome == NimOutcome::ComputerWon ? NimOutcome::ComputerWon : NimOutcome::ComputerAnswered;
        step.endDialog = answer.endDialog;
        step.endDialogName = answer.endDialogName;
        step.winner = answer.winner;
    }
    return step;
}

NimStep nimComputerMove(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    if (game.remainingCount() <= 0 || game.trayCount != 0 || game.tableCount <= 0)
        return refusal(NimOutcome::NoBottlesLeft);

    // The limit of kNimTrayPlaces keeps `taken` within shown.cells and traySlots.
    const int count =
        std::min(game.easyPlay ? nimRandomCount(game, random, nowSeconds) : hardCount(game, random, nowSeconds),
                 std::min(game.tableCount, kNimTrayPlaces));
    if (count <= 0) return refusal(NimOutcome::NoBottlesLeft);

    NimStep step;
    step.outcome = NimOutcome::ComputerMoved;
    step.computerCount = count;
    // Copies the game before any cell is emptied; showComputerMove starts its animation from this
    // copy, which still holds the pupil's move line.
    NimComputerMove shown{game, {}, count};
    int taken = 0;
    for (int cell = 0; cell < kNimTableCells && taken < count; ++cell) {
        if (!game.tableCells[cell]) continue;
        shown.cells[static_cast<std::size_t>(taken)] = cell;
        game.tableCells[cell] = false;
        step.changes.add(NimElement::tableCell(cell));
        // Row and column stay -1, since the place is emptied again before this call ends.
        game.traySlots[taken].occupied = true;
        step.changes.add(NimElement::trayPlace(taken));
        ++taken;
    }
    game.tableCount -= count;
    game.trayCount = 0;
    game.carriedCount += count;
    for (int place = 0; place < count; ++place) {
        game.traySlots[place].occupied = false;
        step.changes.add(NimElement::trayPlace(place));
        // carriedCount already includes this move, so count is subtracted again: 10 carried plus 3
        // gives 13, and shelf places 10, 11 and 12 are redrawn.
        step.changes.add(NimElement::shelfPlace(game.carriedCount - count + place));
    }
    game.turn = NimTurn::Player1;
    game.lastMove = {NimTurn::Computer, count};
    step.changes.add(kNimTurnLabel);
    step.changes.add(kNimMoveLine);
    addCounters(step.changes);
    step.computerMove = std::move(shown);

    // The win is counted here for both callers, which only pass the result on.
    if (game.carriedCount == game.bottleTotal) {
        step.outcome = NimOutcome::ComputerWon;
        step.winner = NimTurn::Computer;
        step.endDialog = NimEndDialog::Loss;
        step.endDialogName = game.player1Name;
        ++game.wins.opponent;
        game.running = false;
    }
    return step;
}

int nimRandomCount(const NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    // Near the end the table sets the limit: 3 bottles with capacity 7 give a range of 1 to 3.
    const int highest = std::min(game.trayCapacity, game.tableCount);
    if (highest < 1) return 0;
    // Seeding on each call ties the draw to the clock passed in, not to earlier draws.
    random.seed(nowSeconds);
    return random.nextInRange(1, highest);
}

}  // namespace numira
