// The small dialogs of the class changes: a pupil's new password typed twice, a class's
// new name, a question to confirm, the preview of an imported class list.
#pragma once

#include <optional>
#include <string>

#include "platform/dialog.h"
#include "teacher/class_list_import.h"
#include "teacher/class_overview.h"

namespace numira {

std::optional<std::string> askPupilPassword(Dialog& owner, const OverviewRow& pupil);
std::optional<std::string> askNewClassName(Dialog& owner, const std::string& oldName);
bool confirmChange(Dialog& owner, const std::string& question);
// True when the teacher confirms creating the preview's accounts.
bool confirmImport(Dialog& owner, const ImportPreview& preview);

}  // namespace numira
