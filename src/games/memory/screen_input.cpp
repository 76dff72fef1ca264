// Clicks and pointer movements on screen 31: the navigation bar, the four buttons, the
// card places and the choices for a pair, and the end of a game.
#include <array>
#include <cstdio>
#include <string>

#include "games/memory/dialogs.h"
#include "ui/rules_dialog.h"
#include "games/memory/screen.h"
#include "games/memory/screen_layout.h"
#include "games/memory/dialog_templates.h"
#include "ui/bitmap_drawing.h"
#include "ui/nav_bar.h"

namespace numira {
namespace {

using namespace pexeso_layout;

void invalidate(Host& host, const Rect& area) { host.invalidate(area, false); }

void requestRedraw(Host& host, const PexesoRedraw& redraw) {
    if (redraw.board) invalidate(host, kBoardRect);
    // The scoreboard shows every player's points and whose turn it is.
    if (redraw.playerPanel) {
        invalidate(host, kPanelLabelRect);
        invalidate(host, kPlayerNameRect);
        invalidate(host, kPlayerScoreRect);
        invalidate(host, kScoreboardRect);
    }
    if (redraw.playerCount) invalidate(host, kPlayerCountRect);
    if (redraw.pointsLine) invalidate(host, kPointsRect);
}

void drawAtPlace(Host& host, CardPlace place, const std::string& picture) {
    const Point at = cardPosition(place);
    drawBitmapFile(host, host.directCanvas(), at.x, at.y, picture);
}

// The board is empty: the two dialogs, then the best scores and a fresh board that
// waits for the new-game button.
void finishGame(MemoryRoom& room, Host& host) {
    const PexesoFinalScores scores = pexesoFinalScores(room.memory);
    // Nobody is congratulated when every score is negative.
    if (!scores.winners.empty()) showPexesoCongratulation(host, congratulationLines(scores));
    showPexesoFinalScores(host, scores);
    requestRedraw(host, pexesoEndGame(room.memory, room.random, host.clockSeconds()));
}

void showTurnResult(MemoryRoom& room, Host& host, const TurnResult& result) {
    if (result.wrongClaim != 0) {
        // Said while both cards are still up; then the turn passes.
        paintPexesoPointsLine(room.memory, host.directCanvas());
        host.sleepAndShow(kWrongClaimPauseMs);
        invalidate(host, kPointsRect);
    }
    if (result.pairRemoved()) {
        drawAtPlace(host, result.firstCard, kEmptyPlace);
        drawAtPlace(host, result.secondCard, kEmptyPlace);
    }
    if (result.pairReturned()) {
        invalidate(host, cardRect(result.firstCard));
        invalidate(host, cardRect(result.secondCard));
    }
    if (result.playerPanelChanged()) requestRedraw(host, {.playerPanel = true});
    if (result.gameOver) finishGame(room, host);
}

void pressButton(MemoryRoom& room, Host& host, PexesoButton button) {
    PexesoGame& game = room.memory;
    switch (button) {
        case PexesoButton::NewGame:
            requestRedraw(host, pexesoNewGame(game, room.random, host.clockSeconds()));
            game.gameRunning = true;
            break;
        case PexesoButton::Settings:
            runPexesoSettings(game, host);
            requestRedraw(host, {.playerPanel = true, .playerCount = true});
            break;
        case PexesoButton::Rules: showRulesDialog(host, dialogs::memoryRulesDialog()); break;
        case PexesoButton::BestScores: showPexesoBestScores(game, host); break;
    }
}

void choose(MemoryRoom& room, Host& host, const ChoiceRow& choice) {
    PexesoGame& game = room.memory;
    switch (choice.action) {
        case ChoiceAction::Pass: showTurnResult(room, host, passTurn(game)); break;
        case ChoiceAction::Discard: showTurnResult(room, host, discardPair(game)); break;
        case ChoiceAction::Property: showTurnResult(room, host, claimProperty(game, choice.property)); break;
    }
}

}  // namespace

void clickPexesoScreen(MemoryRoom& room, Host& host, int x, int y) {
    PexesoGame& game = room.memory;
    // Every way off the screen stops the game (after the log-in that KONIEC opens).
    if (navBarHit(kNavTargets, x, y)) {
        clickNavBar(room.navigator, kNavTargets, x, y);
        game.gameRunning = false;
    }
    for (const ButtonRow& button : kButtonRows)
        if (button.row.area().contains(x, y)) pressButton(room, host, button.button);
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const CardPlace place{row, column};
            if (!cardClickArea(place).contains(x, y)) continue;
            // A click on the board while no game runs starts one, as "Nová hra" does;
            // the card clicked is then turned up on the new board.
            if (!game.gameRunning) pressButton(room, host, PexesoButton::NewGame);
            const PickResult picked = pickCard(game, place);
            if (picked.outcome != PickOutcome::Ignored) drawAtPlace(host, picked.place, cardFacePicture(picked.number));
            if (picked.pointsLineCleared) invalidate(host, kPointsRect);
        }
    }
    for (const ChoiceRow& choice : kChoiceRows)
        if (choice.row.area().contains(x, y)) choose(room, host, choice);
}

void hoverPexesoScreen(MemoryRoom& room, Host& host, int x, int y) {
    PexesoGame& game = room.memory;
    Canvas& canvas = host.directCanvas();
    hoverNavBar(host, canvas, kNavTargets, x, y, room.hoverLights);
    bool onChoice = false;
    int strip = 1;
    // Strip k is highlight kScreenLights + k - 1; only a strip whose look changes is drawn.
    const auto drawStrip = [&](const ColumnRow& row, bool lit) {
        if (needsDrawing(room.hoverLights, HoverLights::kScreenLights + static_cast<std::size_t>(strip - 1), lit,
                         rowStripArea(row)))
            drawBitmapFile(host, canvas, kRowStripLeft, row.top, rowStripPicture(strip, lit));
        ++strip;
    };
    for (const ChoiceRow& choice : kChoiceRows) {
        const bool inside = choice.row.area().contains(x, y);
        drawStrip(choice.row, inside);
        if (!inside) continue;
        onChoice = true;
        if (game.hoverPoints != choice.shownPoints) {
            game.hoverPoints = choice.shownPoints;
            invalidate(host, kPointsRect);
        }
    }
    if (!onChoice && game.hoverPoints != kNoHoverPoints) {
        game.hoverPoints = kNoHoverPoints;
        invalidate(host, kPointsRect);
    }
    // The words of a wrong claim stay until the next card (repainting shows them again).
    for (const ButtonRow& button : kButtonRows) drawStrip(button.row, button.row.area().contains(x, y));
    if (pexesoScreenReactsAt(game, x, y)) host.setPointer(PointerShape::Hand);
}

bool pexesoScreenReactsAt(const PexesoGame& game, int x, int y) {
    if (navBarHit(kNavTargets, x, y)) return true;
    for (const ButtonRow& button : kButtonRows)
        if (button.row.area().contains(x, y)) return true;
    for (const ChoiceRow& choice : kChoiceRows)
        if (choice.row.area().contains(x, y)) return true;
    // A card reacts while it lies face down and may be turned, and every place of the
    // board while no game runs (a click starts one).
    const bool cardsTurn = pexesoPhaseRow(game.phase).acceptsCard;
    for (int row = 0; row < kBoardRows; ++row)
        for (int column = 0; column < kBoardColumns; ++column)
            if (cardClickArea({row, column}).contains(x, y))
                return !game.gameRunning || (cardsTurn && game.card({row, column}).onBoard);
    return false;
}

// Named once: a hover over the strips asks for them at every move.
const std::string& pexeso_layout::rowStripPicture(int row, bool lit) {
    constexpr int kStrips = static_cast<int>(kChoiceRows.size() + kButtonRows.size());
    static const std::array<std::string, 2 * kStrips> names = [] {
        std::array<std::string, 2 * kStrips> made;
        for (int strip = 1; strip <= kStrips; ++strip)
            for (bool on : {false, true}) {
                char path[32];
                std::snprintf(path, sizeof path, "bmp/matpex/r%02d%c.bmp", strip, on ? 'a' : 'n');
                made[static_cast<std::size_t>(2 * (strip - 1) + (on ? 1 : 0))] = path;
            }
        return made;
    }();
    return names.at(static_cast<std::size_t>(2 * (row - 1) + (lit ? 1 : 0)));
}

}  // namespace numira
