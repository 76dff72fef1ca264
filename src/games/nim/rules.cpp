// The NIM game's operations: the board, the pupil's moves, the carry and the computer.
#include "games/nim/rules.h"

#include <algorithm>

namespace numira {
namespace {

NimStep refusal(NimOutcome outcome) {
    NimStep step;
    step.outcome = outcome;
    return step;
}

void addCounters(NimChanges& changes) {
    changes.add(kNimCarriedCounter);
    changes.add(kNimRemainingCounter);
}

// Hard play: take (bottles left) mod (capacity + 1), so that a multiple of capacity + 1
// is left; facing such a multiple already, any count loses as well as another.
int hardCount(const NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    const int modulus = game.trayCapacity + 1;
    int target = game.bottleTotal % modulus;
    while (target <= game.carriedCount) target += modulus;
    const int count = target - game.carriedCount;
    return count > game.trayCapacity ? nimRandomCount(game, random, nowSeconds) : count;
}

}  // namespace

bool nimRefused(NimOutcome outcome) {
    switch (outcome) {
        case NimOutcome::NotRunning:
        case NimOutcome::NoSuchPlace:
        case NimOutcome::CellEmpty:
        case NimOutcome::TrayFull:
        case NimOutcome::PlaceEmpty:
        case NimOutcome::TrayEmpty:
        case NimOutcome::NoBottlesLeft:
            return true;
        default:
            return false;
    }
}

void nimSetDefaults(NimGame& game) { game = NimGame{}; }

NimStep nimResetBoard(NimGame& game) {
    game.turn = static_cast<NimTurn>(game.starter);
    game.tableCount = game.bottleTotal;
    game.running = false;
    game.carriedCount = 0;
    game.trayCount = 0;
    game.tableCells = nimFreshTable(game.bottleTotal);
    game.traySlots.fill(TraySlot{});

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
    return step;
}

NimStep nimNewGame(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    NimStep step = nimResetBoard(game);
    step.outcome = NimOutcome::GameStarted;
    if (game.starter == NimStarter::Computer) {
        NimStep opening = nimComputerMove(game, random, nowSeconds);
        step.changes |= opening.changes;
        step.computerCount = opening.computerCount;
        if (opening.outcome == NimOutcome::ComputerWon) {
            // Only a board of no more bottles than the tray holds ends here; the game is over.
            step.outcome = opening.outcome;
            step.endDialog = opening.endDialog;
            step.endDialogName = opening.endDialogName;
            step.winner = opening.winner;
            return step;
        }
    }
    game.running = true;
    return step;
}

NimStep nimTakeBottle(NimGame& game, int row, int column) {
    if (!game.running) return refusal(NimOutcome::NotRunning);
    if (row < 0 || row >= kNimTableRows || column < 0 || column >= kNimTableColumns)
        return refusal(NimOutcome::NoSuchPlace);
    const int cell = kNimTableColumns * row + column;
    if (!game.tableCells[cell]) return refusal(NimOutcome::CellEmpty);
    if (game.trayCount >= game.trayCapacity) return refusal(NimOutcome::TrayFull);

    const auto freePlace = std::find_if(game.traySlots.begin(), game.traySlots.end(),
                                        [](const TraySlot& slot) { return !slot.occupied; });
    if (freePlace == game.traySlots.end()) return refusal(NimOutcome::TrayFull);

    NimStep step;
    step.outcome = NimOutcome::Taken;
    step.trayPlace = static_cast<int>(freePlace - game.traySlots.begin());
    game.tableCells[cell] = false;
    *freePlace = TraySlot{true, row, column};
    game.trayCount += 1;
    game.tableCount -= 1;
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
    game.carriedCount += game.trayCount;
    int moved = 0;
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
        step.winner = game.turn == NimTurn::Player1 ? NimTurn::Player1 : NimTurn::Player2;
        step.endDialog = NimEndDialog::Congratulation;
        step.endDialogName = game.turn == NimTurn::Player1 ? game.player1Name : game.player2Name;
        game.running = false;
    }

    if (game.vsComputer)
        game.turn = NimTurn::Computer;
    else
        game.turn = game.turn == NimTurn::Player1 ? NimTurn::Player2 : NimTurn::Player1;
    // The move passes once the winner has been congratulated.
    (lastBottle ? step.changesAfterDialog : step.changes).add(kNimTurnLabel);
    if (lastBottle) return step;

    step.outcome = NimOutcome::TurnPassed;
    if (game.turn == NimTurn::Computer) {
        NimStep answer = nimComputerMove(game, random, nowSeconds);
        step.changes |= answer.changes;
        step.computerCount = answer.computerCount;
        step.outcome = answer.outcome == NimOutcome::ComputerWon ? NimOutcome::ComputerWon
                                                                 : NimOutcome::ComputerAnswered;
        step.endDialog = answer.endDialog;
        step.endDialogName = answer.endDialogName;
        step.winner = answer.winner;
    }
    return step;
}

NimStep nimComputerMove(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    if (game.remainingCount() <= 0 || game.trayCount != 0 || game.tableCount <= 0)
        return refusal(NimOutcome::NoBottlesLeft);

    const int count = std::min(game.easyPlay ? nimRandomCount(game, random, nowSeconds)
                                             : hardCount(game, random, nowSeconds),
                               std::min(game.tableCount, kNimTrayPlaces));
    if (count <= 0) return refusal(NimOutcome::NoBottlesLeft);

    NimStep step;
    step.outcome = NimOutcome::ComputerMoved;
    step.computerCount = count;
    int taken = 0;
    for (int cell = 0; cell < kNimTableCells && taken < count; ++cell) {
        if (!game.tableCells[cell]) continue;
        game.tableCells[cell] = false;
        step.changes.add(NimElement::tableCell(cell));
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
        step.changes.add(NimElement::shelfPlace(game.carriedCount - count + place));
    }
    game.turn = NimTurn::Player1;
    step.changes.add(kNimTurnLabel);
    addCounters(step.changes);

    if (game.carriedCount == game.bottleTotal) {
        step.outcome = NimOutcome::ComputerWon;
        step.winner = NimTurn::Computer;
        step.endDialog = NimEndDialog::Loss;
        step.endDialogName = game.player1Name;
        game.running = false;
    }
    return step;
}

int nimRandomCount(const NimGame& game, RandomGenerator& random, std::int64_t nowSeconds) {
    const int highest = std::min(game.trayCapacity, game.tableCount);
    if (highest < 1) return 0;
    random.seed(nowSeconds);
    return random.nextInRange(1, highest);
}

}  // namespace numira
