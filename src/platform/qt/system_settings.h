// The system-wide settings file numira/numira.conf (INI form), looked for in each
// folder of $XDG_CONFIG_DIRS (default /etc/xdg): an admin points every copy of the
// program on the PC at a shared data folder with its DataDir= key.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numira {

// The folders the settings file is looked for in, first choice first.
std::vector<std::filesystem::path> systemSettingsFolders();

// DataDir= of the first settings file found that exists; nullopt when no file is
// found or the first one found has no DataDir.
std::optional<std::string> systemDataDir();

}  // namespace numira
