// The permissions a new data file takes from its folder. A private folder gives files
// that only their owner can read and write (0600). A folder that a group shares for
// writing and that hands its group down to new files (group-writable, set-group-id; the
// classroom set-up of the README) gives files that the group can read and write too
// (0660) and belong to the folder's group, so no teacher needs a chmod. A file that
// exists keeps its own mode.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace numira {

struct FolderSharing {
    mode_t fileMode = 0600;
    std::optional<gid_t> group;  // set for a group-shared folder
};

FolderSharing folderSharing(const std::filesystem::path& folder);

// Gives an open new file the folder's sharing (whatever the umask).
void applyFolderSharing(int fd, const FolderSharing& sharing);

}  // namespace numira
