// Refused by the include check: headers go by their one path under src/, never by a
// path that climbs out of the including file's folder.
#include "../../ui/lesson_page.h"
