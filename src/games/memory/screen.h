// Screen 31, the memory game: the board, the player panel, the property list with the
// two options and the four buttons, and the navigation bar (back leads to the games
// menu).
#pragma once

#include "platform/canvas.h"
#include "platform/host.h"
#include "games/memory/rules.h"
#include "ui/page_context.h"
#include "ui/random_generator.h"
#include "ui/hover_lights.h"

namespace numira {

// What the screen works on: the game, the random generator its deals draw from, and
// the way off the screen.
struct MemoryRoom {
    PexesoGame& memory;
    RandomGenerator& random;
    Navigator& navigator;
    // The highlights of the screen as pointer moves left them; none: every move draws
    // them all.
    HoverLights* hoverLights = nullptr;
};

void paintPexesoScreen(MemoryRoom& room, Host& host, Canvas& canvas);
void clickPexesoScreen(MemoryRoom& room, Host& host, int x, int y);
// Lights what is under the pointer; the pointer is the hand where pexesoScreenReactsAt.
void hoverPexesoScreen(MemoryRoom& room, Host& host, int x, int y);
// Whether the point is on a card that can be turned (any place while no game runs), a
// row of the right-hand column or the bar.
bool pexesoScreenReactsAt(const PexesoGame& game, int x, int y);
// Draws the points line at once (on the panel's white), outside a paint.
void paintPexesoPointsLine(const PexesoGame& game, Canvas& canvas);

}  // namespace numira
