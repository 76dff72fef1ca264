// The memory game as start-up, account switches and the shut-down use it.
#pragma once

#include "games/memory/rules.h"
#include "platform/host.h"
#include "ui/random_generator.h"

namespace numira {

// Defaults, a dealt board and the best scores read from DATA/skore.dat (with the
// results a failed write left unsaved merged in). False when the file could not be
// read (the message has been shown).
bool pexesoResetWithBestScores(PexesoGame& memory, RandomGenerator& random, Host& host);
// Writes DATA/skore.dat, merged under the DATA/ lock with what other copies wrote.
// False when it could not be written: the message has been shown (at shut-down it says
// what stays unsaved) and the table stays in memory for the next write.
bool writeBestScores(PexesoGame& memory, Host& host, bool atShutDown = false);

}  // namespace numira
