// Passes the include check: ui/ sees itself and the platform layer.
#include "ui/digit_cards.h"
#include "ui/lesson_page.h"
#include "ui/math_text.h"
