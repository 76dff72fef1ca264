/*
 * Derives the mode and group of new files from their folder's permission bits and sets them on an
 * open descriptor.
 */
#include "platform/folder_sharing.h"

#include <sys/stat.h>
#include <unistd.h>

namespace numira {
FolderSharing folderSharing(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return {};
    // Both bits are needed: a 02770 folder gives 0660, a 0770 one 0600.
    if ((info.st_mode & S_IWGRP) != 0 && (info.st_mode & S_ISGID) != 0) return {0660, info.st_gid};
    return {};
}

void applyFolderSharing(int fd, const FolderSharing& sharing) {
    if (sharing.group) {
        [[maybe_unused]] const int changed = ::fchown(fd, static_cast<uid_t>(-1), *sharing.group);
    }
    ::fchmod(fd, sharing.fileMode);
}

}  // namespace numira
