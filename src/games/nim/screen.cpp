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
constexpr const char* kMarker = "bmp/matpex/sm.bmp";
constexpr const char* kMarkerHighlighted = "bmp/matpex/tm.bmp";

void newGame(NimRoom& room, Host& host) {
    showNimStep(host, nimNewGame(room.nim, room.random, host.clockSeconds()));
}

void changeSettings(NimRoom& room, Host& host) {
    if (const auto step = nimRunSettings(room.nim, host)) showNimStep(host, *step);
}

void showRules(NimRoom&, Host& host) { runNimRulesDialog(host); }

void carryTray(NimRoom& room, Host& host) {
    showNimStep(host, nimCarryTray(room.nim, room.random, host.clockSeconds()));
}

// The three buttons of the status column (their labels are part of the background,
// the program draws their markers) and the carry-away button.
struct NimButton {
    HotArea look;
    void (*press)(NimRoom&, Host&);
};

const std::array<NimButton, 4> kButtons{{
    {{Rect::inclusive(624, 403, 644, 418), {624, 407}, kMarker, kMarkerHighlighted}, newGame},
    {{Rect::inclusive(624, 420, 644, 435), {624, 424}, kMarker, kMarkerHighlighted}, changeSettings},
    {{Rect::inclusive(624, 438, 644, 453), {624, 442}, kMarker, kMarkerHighlighted}, showRules},
    {{Rect::inclusive(420, 371, 560, 406), {420, 371}, "bmp/cernim/odniestN.bmp", "bmp/cernim/odniestA.bmp"},
     carryTray},
}};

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

    for (int place = 0; place < game.carriedCount && place < kNimShelfPlaces; ++place)
        drawAt(host, canvas, NimElement::shelfPlace(place), kBottle);
    for (int cell = 0; cell < kNimTableCells; ++cell)
        drawAt(host, canvas, NimElement::tableCell(cell), game.tableCells[cell] ? kBottleFromAbove : kEmptyTablePlace);
    for (int place = 0; place < kNimTrayPlaces; ++place)
        drawAt(host, canvas, NimElement::trayPlace(place), game.traySlots[place].occupied ? kBottle : kEmptyBottlePlace);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
}

void clickNimScreen(NimRoom& room, Host& host, int x, int y) {
    clickNavBar(room.navigator, kNimTargets, x, y);
    for (const NimButton& button : kButtons)
        if (button.look.bounds.contains(x, y)) button.press(room, host);
    // Each operation checks its own conditions (game running, bottle there, room on the tray).
    for (int cell = 0; cell < kNimTableCells; ++cell)
        if (clickArea(NimElement::tableCell(cell)).contains(x, y))
            showNimStep(host, nimTakeBottle(room.nim, cell / kNimTableColumns, cell % kNimTableColumns));
    for (int place = 0; place < kNimTrayPlaces; ++place)
        if (clickArea(NimElement::trayPlace(place)).contains(x, y))
            showNimStep(host, nimReturnBottle(room.nim, place));
}

void hoverNimScreen(NimRoom&, Host& host, int x, int y) {
    Canvas& canvas = host.directCanvas();
    hoverNavBar(host, canvas, kNimTargets, x, y);
    for (const NimButton& button : kButtons) hoverHotAreas(host, canvas, std::span(&button.look, 1), x, y);
}

void nimInvalidate(Host& host, NimElement element) {
    if (nimElementExists(element)) host.invalidate(nimElementRect(element), false);
}

void nimInvalidate(Host& host, const NimChanges& changes) {
    for (const NimElement& element : changes.elements()) nimInvalidate(host, element);
}

void showNimStep(Host& host, const NimStep& step) {
    nimInvalidate(host, step.changes);
    runNimEndDialog(host, step.endDialog, step.endDialogName);
    nimInvalidate(host, step.changesAfterDialog);
}

}  // namespace numira
