// Painting screen 31: the background with all labels, the navigation bar, the card
// backs, the cards turned up in the current turn and the player panel.
#include <string>

#include "games/memory/points_text.h"
#include "games/memory/screen.h"
#include "games/memory/screen_layout.h"
#include "ui/bitmap_drawing.h"
#include "ui/nav_bar.h"

namespace numira {

using namespace pexeso_layout;

void paintPexesoScreen(MemoryRoom& room, Host& host, Canvas& canvas) {
    const PexesoGame& game = room.memory;
    drawBitmapFile(host, canvas, 0, 0, kBackground);
    drawNavBar(host, canvas, kNavTargets);
    for (int row = 0; row < kBoardRows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const CardPlace place{row, column};
            if (!game.card(place).onBoard) continue;
            const Point at = cardPosition(place);
            drawBitmapFile(host, canvas, at.x, at.y, kCardBack);
        }
    }
    // The faces of this turn are drawn too, so that a dialog or another window over the
    // board loses nothing.
    for (const CardPlace& place : pexesoTurnedUpCards(game)) {
        const Point at = cardPosition(place);
        drawBitmapFile(host, canvas, at.x, at.y, cardFacePicture(game.card(place).number));
    }

    // Each text stays inside the rectangle that its redraw covers, so a long name
    // leaves nothing behind when the next player's name replaces it.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    canvas.drawText(kPlayerCountRect, std::to_string(game.playerCount));
    const PexesoPlayer& player = game.playerOnTurn();
    canvas.drawText(kPlayerNameRect, player.name);
    canvas.drawText(kPlayerScoreRect, std::to_string(player.score));
    const std::string_view points = hoverPointsText(game.hoverPoints);
    if (!points.empty()) canvas.drawText(kPointsRect, points);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
}

}  // namespace numira
