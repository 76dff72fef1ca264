// Refused by the include check: the two games do not see each other.
#include "games/nim/screen.h"
#include "games/memory/rules.h"
