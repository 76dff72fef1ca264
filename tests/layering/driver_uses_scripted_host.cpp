// Passes the include check: the driver runs the program on the scripted host.
#include "app/lifecycle.h"
#include "platform/scripted/test_host.h"
