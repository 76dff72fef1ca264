// Screen 31, the memory game: the board, the player panel, the property list with the
// two options and the four buttons, and the navigation bar (back leads to the games
// menu).
#pragma once

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

void paintPexesoScreen(Program& program, Host& host, Canvas& canvas);
void clickPexesoScreen(Program& program, Host& host, int x, int y);
void hoverPexesoScreen(Program& program, Host& host, int x, int y);

// The memory-game button of the games menu: screen 31 with a running game kept, so a
// game left through the menu bar can be continued.
void openPexesoFromGamesMenu(Program& program, Host& host);

}  // namespace numira
