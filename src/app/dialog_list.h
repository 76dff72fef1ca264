// Every dialog template of the program, for what walks them all (layout checks, the
// spelling of their texts). A new template belongs in this list.
#pragma once

#include <vector>

#include "platform/dialog.h"

namespace numira::dialogs {

std::vector<const DialogTemplate*> allDialogTemplates();

}  // namespace numira::dialogs
