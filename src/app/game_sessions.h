// The two games as the program meets them: their screens with the program's state
// handed in, start-up and account switches, the best-score file, the menu commands
// and the games menu's buttons.
#pragma once

#include "app/program.h"
#include "games/memory/screen.h"
#include "games/memory/session.h"
#include "games/nim/screen.h"
#include "platform/canvas.h"
#include "platform/host.h"

namespace numira {

void paintPexesoScreen(Program& program, Host& host, Canvas& canvas);
void clickPexesoScreen(Program& program, Host& host, int x, int y);
void hoverPexesoScreen(Program& program, Host& host, int x, int y);
void paintNimScreen(Program& program, Host& host, Canvas& canvas);
void clickNimScreen(Program& program, Host& host, int x, int y);
void hoverNimScreen(Program& program, Host& host, int x, int y);

// Defaults, a dealt board and the best scores read from DATA/skore.dat. False when the
// file could not be read (the message has been shown).
bool pexesoResetWithBestScores(Program& program, Host& host);
// Writes DATA/skore.dat (see games/memory/session.h).
bool writeBestScores(Program& program, Host& host, bool atShutDown = false);
// NIM's settings at start and at every change of user.
void nimStartUp(Program& program);
// After every log-in and change of user: the games' default player names, player 1
// the pupil's first name.
void gamesForPupil(Program& program);

// Menu command 40022: screen 31 with the running game stopped.
void enterPexesoScreen(Program& program, Host& host);
// Menu command 40023: screen 32.
void enterNimScreen(Program& program, Host& host);
// The memory-game button of the games menu: screen 31 with a running game kept, so a
// game left through the menu bar can be continued.
void openPexesoFromGamesMenu(Program& program, Host& host);

}  // namespace numira
