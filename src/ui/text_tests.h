// The text tests dialogs use on what a pupil typed.
#pragma once

#include <string_view>

#include "platform/dialog.h"

namespace numira {

bool isFilledText(std::string_view text);          // not empty and not only blanks
bool isFieldFilled(const Dialog& dialog, int id);  // has text and isFilledText

}  // namespace numira
