// Refused by the include check: topic rooms do not see each other.
#include "topics/topic1/topic1.h"
#include "topics/topic2/topic2.h"
