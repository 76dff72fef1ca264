// The memory game as start-up, account switches and the games menu use it.
#pragma once

#include "platform/host.h"
#include "games/memory/rules.h"
#include "ui/random_generator.h"

namespace numira {

// Defaults, a dealt board and the best scores read from DATA/skore.dat. False when the
// file could not be read (the message has been shown).
bool pexesoResetWithBestScores(PexesoGame& memory, RandomGenerator& random, Host& host);
// Writes DATA/skore.dat. False when it could not be written (the message has been shown).
bool writeBestScores(const PexesoGame& memory, Host& host);

}  // namespace numira
