// The memory game as start-up, account switches and the games menu use it.
#pragma once

#include "platform/host.h"
#include "app/program.h"

namespace numira {

// Defaults, a dealt board and the best scores read from DATA/skore.dat (with the
// results a failed write left unsaved merged in). False when the file could not be
// read (the message has been shown).
bool pexesoResetWithBestScores(Program& program, Host& host);
// Writes DATA/skore.dat, merged under the DATA/ lock with what other copies wrote.
// False when it could not be written: the message has been shown (at shut-down it says
// what stays unsaved) and the table stays in memory for the next write.
bool writeBestScores(Program& program, Host& host, bool atShutDown = false);
// Menu command 40022: screen 31 with the running game stopped.
void enterPexesoScreen(Program& program, Host& host);

}  // namespace numira
