// Screen 32, the NIM game: storeroom shelves, the table of bottles, the tray with its
// carry-away button, the status column with its three buttons, and the navigation bar.
// The screen keeps no state: it shows the NimGame and maps clicks to its operations.
#pragma once

#include "games/nim/rules.h"
#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/page_context.h"
#include "ui/random_generator.h"
#include "ui/hover_lights.h"

namespace numira {

// What the screen works on: the game, the random generator of the computer player,
// and the way off the screen.
struct NimRoom {
    NimGame& nim;
    RandomGenerator& random;
    Navigator& navigator;
    // The highlights of the screen as pointer moves left them; none: every move draws
    // them all.
    HoverLights* hoverLights = nullptr;
};

void paintNimScreen(NimRoom& room, Host& host, Canvas& canvas);
void clickNimScreen(NimRoom& room, Host& host, int x, int y);
// Lights the button under the pointer; the pointer is the hand where nimScreenReactsAt.
void hoverNimScreen(NimRoom& room, Host& host, int x, int y);
// Whether the point is on a button or the bar, on a bottle of the table or the tray
// while a game runs, or on the shelves or the table while none runs (a click starts
// one).
bool nimScreenReactsAt(const NimGame& game, int x, int y);

// Asks for a repaint of one element's rectangle, without erase.
void nimInvalidate(Host& host, NimElement element);
void nimInvalidate(Host& host, const NimChanges& changes);

// What the screen does with an operation's step: shows the computer's move when it
// made one (its bottles glide to the tray), redraws its changes, shows the end-of-game
// dialog when there is one, then redraws what changed after it.
void showNimStep(NimRoom& room, Host& host, const NimStep& step);

}  // namespace numira
