// Refused by the include check: a room lies below the program's assembly.
#include "topics/topic1/topic1.h"
#include "app/program.h"
