// Must not build: a room lies below the program's assembly.
#include "topics/topic1/topic1.h"
#include "app/program.h"
