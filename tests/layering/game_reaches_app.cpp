// Refused by the include check: a game lies below the program's assembly.
#include "games/memory/screen.h"
#include "app/program.h"
