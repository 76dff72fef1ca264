#include "platform/qt/utf8_qt.h"
