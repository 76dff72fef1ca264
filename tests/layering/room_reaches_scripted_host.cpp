// Refused by the include check: only the driver and the tests use the scripted host.
#include "platform/scripted/test_host.h"
#include "topics/topic1/topic1.h"
