// Refused by the include check: ui/ lies below every room.
#include "ui/lesson_page.h"
#include "topics/topic1/topic1.h"
