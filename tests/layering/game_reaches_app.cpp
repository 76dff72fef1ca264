// Must not build: a game lies below the program's assembly.
#include "games/memory/screen.h"
#include "app/program.h"
