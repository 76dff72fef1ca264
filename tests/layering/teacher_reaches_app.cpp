// Refused by the include check: the teacher's room lies below the program's assembly.
#include "teacher/class_overview.h"
#include "app/program.h"
