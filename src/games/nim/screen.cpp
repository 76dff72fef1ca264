// Screen 32: painting the NimGame, the click table that calls its operations and the
// hover highlighting of the buttons.
#include "games/nim/screen.h"

#include <array>
#include <string>

#include "games/nim/dialogs.h"
#include "ui/bitmap_drawing.h"
#include "ui/hot_area.h"
#include "ui/nav_bar.h"

namespace numira {
namespace {

constexpr NavTargets kNimTargets{kGamesMenu, std::nullopt};

constexpr const char* kBackground = "bmp/cernim/nim.bmp";
constexpr const char* kBottle = "bmp/cernim/flasaA.bmp";
constexpr const char* kEmptyBottlePlace = "bmp/cernim/flasaN.bmp";
constexpr const char* kBottleFromAbove = "bmp/cernim/vrchnakA.bmp";
constexpr const char* kEmptyTablePlace = "bmp/cernim/vrchnakN.bmp";
// The move line: the computer's moves in the colour of "wrong" (it is the opponent),
// the players' in the buttons' blue.
constexpr Rgb kComputerMoveInk{190, 45, 45};
constexpr Rgb kPlayerMoveInk{30, 90, 150};

// The computer's bottles glide from the table to the tray one by one, and the full
// tray stays a moment before it is carried (steps are skipped by the driver).
constexpr int kGlideDelayMs = 12;
constexpr int kGlideStepLength = 24;
constexpr int kFullTrayPauseMs = 600;

void newGame(NimRoom& room, Host& host) {
    showNimStep(room, host, nimNewGame(room.nim, room.random, host.clockSeconds()));
}

void changeSettings(NimRoom& room, Host& host) {
    if (const auto step = nimRunSettings(room.nim, host)) showNimStep(room, host, *step);
}

void showRules(NimRoom&, Host& host) { runNimRulesDialog(host); }

void carryTray(NimRoom& room, Host& host) {
    showNimStep(room, host, nimCarryTray(room.nim, room.random, host.clockSeconds()));
}

// The three buttons of the status column (marker and label, both drawn as one strip
// picture under the pointer) and the carry-away button.
struct NimButton {
    HotArea look;
    void (*press)(NimRoom&, Host&);
};

const std::array<NimButton, 4> kButtons{{
    {{Rect::inclusive(624, 403, 795, 418), {622, 403}, "bmp/cernim/r01n.bmp", "bmp/cernim/r01a.bmp"}, newGame},
    {{Rect::inclusive(624, 420, 795, 435), {622, 420}, "bmp/cernim/r02n.bmp", "bmp/cernim/r02a.bmp"}, changeSettings},
    {{Rect::inclusive(624, 438, 795, 453), {622, 438}, "bmp/cernim/r03n.bmp", "bmp/cernim/r03a.bmp"}, showRules},
    {{Rect::inclusive(420, 371, 560, 406), {420, 371}, "bmp/cernim/odniestN.bmp", "bmp/cernim/odniestA.bmp"},
     carryTray},
}};

// The storeroom: a click there while no game runs starts one.
constexpr Rect kShelves = Rect::inclusive(4, 70, 455, 265);

// A table cell or tray place reacts to clicks on its picture except the picture's
// first column and row.
Rect clickArea(NimElement element) {
    Rect area = nimElementRect(element);
    area.left += 1;
    area.top += 1;
    return area;
}

Point topLeft(NimElement element) {
    const Rect rect = nimElementRect(element);
    return {rect.left, rect.top};
}

void drawAt(Host& host, Canvas& canvas, NimElement element, const char* path) {
    const Point at = topLeft(element);
    drawBitmapFile(host, canvas, at.x, at.y, path);
}

const char* turnText(const NimGame& game) {
    switch (game.turn) {
        case NimTurn::Player1: return game.player1Name.c_str();
        case NimTurn::Player2: return game.player2Name.c_str();
        case NimTurn::Computer: return kNimComputerName;
        case NimTurn::ComputerToOpen: break;
    }
    return nullptr;
}

void drawCounter(Canvas& canvas, NimElement counter, int value) {
    const Point at = topLeft(counter);
    canvas.textOut(at.x, at.y, std::to_string(value));
}

// The computer's move made visible: the screen as it was before it, each bottle gliding
// from its cell to its tray place, then the full tray with the move line for a moment.
// The step's redraw shows the bottles on the shelves afterwards.
void showComputerMove(NimRoom& room, Host& host, const NimComputerMove& move) {
    Canvas& canvas = host.directCanvas();
    NimGame shown = move.before;
    NimRoom view{shown, room.random, room.navigator};
    paintNimScreen(view, host, canvas);
    for (int place = 0; place < move.count; ++place) {
        const int cell = move.cells[static_cast<std::size_t>(place)];
        const Rect from = nimElementRect(NimElement::tableCell(cell));
        const Rect to = nimElementRect(NimElement::trayPlace(place));
        drawAt(host, canvas, NimElement::tableCell(cell), kBottleFromAbove);
        animateBlock(host, canvas, from.left, from.top, from.width(), from.height(), to.left, to.top + 10, 0,
                     kGlideDelayMs, kGlideStepLength);
        drawAt(host, canvas, NimElement::tableCell(cell), kEmptyTablePlace);
        shown.tableCells[static_cast<std::size_t>(cell)] = false;
        shown.traySlots[static_cast<std::size_t>(place)].occupied = true;
    }
    shown.lastMove = {NimTurn::Computer, move.count};
    shown.turn = NimTurn::Computer;
    paintNimScreen(view, host, canvas);
    host.sleepAndShow(kFullTrayPauseMs);
}

}  // namespace

void paintNimScreen(NimRoom& room, Host& host, Canvas& canvas) {
    const NimGame& game = room.nim;
    drawBitmapFile(host, canvas, 0, 0, kBackground);
    drawNavBar(host, canvas, kNimTargets);

    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    // Kept inside its rectangle: only that rectangle is repainted when the turn
    // passes, so a longer name must not leave letters beyond it.
    if (const char* name = turnText(game)) canvas.drawText(nimElementRect(kNimTurnLabel), name);
    drawCounter(canvas, kNimTotalCounter, game.bottleTotal);
    drawCounter(canvas, kNimCarriedCounter, game.carriedCount);
    drawCounter(canvas, kNimRemainingCounter, game.remainingCount());
    drawCounter(canvas, kNimCapacityCounter, game.trayCapacity);
    const std::string moveLine = nimMoveLine(game);
    if (!moveLine.empty()) {
        canvas.setTextColor(game.lastMove.mover == NimTurn::Computer ? kComputerMoveInk : kPlayerMoveInk);
        canvas.drawText(nimElementRect(kNimMoveLine), moveLine);
        canvas.setTextColor(kBlack);
    }

    for (int place = 0; place < game.carriedCount && place < kNimShelfPlaces; ++place)
        drawAt(host, canvas, NimElement::shelfPlace(place), kBottle);
    for (int cell = 0; cell < kNimTableCells; ++cell)
        drawAt(host, canvas, NimElement::tableCell(cell), game.tableCells[cell] ? kBottleFromAbove : kEmptyTablePlace);
    for (int place = 0; place < kNimTrayPlaces; ++place)
        drawAt(host, canvas, NimElement::trayPlace(place),
               game.traySlots[place].occupied ? kBottle : kEmptyBottlePlace);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
}

void clickNimScreen(NimRoom& room, Host& host, int x, int y) {
    clickNavBar(room.navigator, kNimTargets, x, y);
    for (const NimButton& button : kButtons)
        if (button.look.bounds.contains(x, y)) button.press(room, host);
    // A click on the shelves or on a bottle of the table while no game runs starts one,
    // as "Nová hra" does; a bottle clicked is then taken on the new board.
    const auto startsGame = [&] {
        if (!room.nim.running) newGame(room, host);
    };
    if (kShelves.contains(x, y)) startsGame();
    // Each operation checks its own conditions (game running, bottle there, room on the tray).
    for (int cell = 0; cell < kNimTableCells; ++cell) {
        if (!clickArea(NimElement::tableCell(cell)).contains(x, y)) continue;
        startsGame();
        showNimStep(room, host, nimTakeBottle(room.nim, cell / kNimTableColumns, cell % kNimTableColumns));
    }
    for (int place = 0; place < kNimTrayPlaces; ++place)
        if (clickArea(NimElement::trayPlace(place)).contains(x, y))
            showNimStep(room, host, nimReturnBottle(room.nim, place));
}

void hoverNimScreen(NimRoom& room, Host& host, int x, int y) {
    Canvas& canvas = host.directCanvas();
    hoverNavBar(host, canvas, kNimTargets, x, y, room.hoverLights);
    for (std::size_t index = 0; index < kButtons.size(); ++index)
        hoverHotAreas(host, canvas, std::span(&kButtons[index].look, 1), x, y, room.hoverLights,
                      HoverLights::kScreenLights + index);
    if (nimScreenReactsAt(room.nim, x, y)) host.setPointer(PointerShape::Hand);
}

bool nimScreenReactsAt(const NimGame& game, int x, int y) {
    if (navBarHit(kNimTargets, x, y)) return true;
    for (const NimButton& button : kButtons)
        if (button.look.bounds.contains(x, y)) return true;
    // While no game runs a click on the shelves or the table starts one.
    if (!game.running) {
        if (kShelves.contains(x, y)) return true;
        for (int cell = 0; cell < kNimTableCells; ++cell)
            if (clickArea(NimElement::tableCell(cell)).contains(x, y)) return true;
        return false;
    }
    for (int cell = 0; cell < kNimTableCells; ++cell)
        if (game.tableCells[static_cast<std::size_t>(cell)] && clickArea(NimElement::tableCell(cell)).contains(x, y))
            return true;
    for (int place = 0; place < kNimTrayPlaces; ++place)
        if (game.traySlots[static_cast<std::size_t>(place)].occupied &&
            clickArea(NimElement::trayPlace(place)).contains(x, y))
            return true;
    return false;
}

void nimInvalidate(Host& host, NimElement element) {
    if (nimElementExists(element)) host.invalidate(nimElementRect(element), false);
}

void nimInvalidate(Host& host, const NimChanges& changes) {
    for (const NimElement& element : changes.elements()) nimInvalidate(host, element);
}

void showNimStep(NimRoom& room, Host& host, const NimStep& step) {
    if (step.computerMove) showComputerMove(room, host, *step.computerMove);
    nimInvalidate(host, step.changes);
    runNimEndDialog(host, step, room.nim);
    nimInvalidate(host, step.changesAfterDialog);
}

}  // namespace numira
