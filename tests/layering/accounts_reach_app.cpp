// Refused by the include check: the accounts room lies below the program's assembly.
#include "users/session.h"
#include "app/program.h"
