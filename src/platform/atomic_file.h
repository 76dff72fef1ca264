// Writing a data file so that a crash, a full disk or a failed write never leaves it
// truncated: the contents go to a temporary file beside it, which is flushed, synced
// and renamed over the old file; then the folder is synced.
//
// The new file keeps the old one's permission bits (and its owner and group where the
// process may set them); a file that did not exist takes its folder's sharing
// (folder_sharing.h). A data file that is a symbolic link is written through to the file
// it points to, with the temporary file in that file's folder, so the link stays, but
// only where locateDataFile trusts the link; the temporary file is created anew and
// never followed.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/data_path.h"

namespace numira {

enum class AtomicWriteResult {
    Written,
    OpenFailed,   // the temporary file could not be created
    WriteFailed,  // writing, flushing or syncing failed; the old file is untouched
    RenameFailed,
    DiskFull,     // no room (or no quota) left for the temporary file; the old file is untouched
    LinkRefused,  // the file is a link that locateDataFile does not follow; nothing written
};

// Tests set this to make the write fail between writing the temporary file and
// the rename, as a crash there would: it returns 0 to go on, or the error number the
// write fails with (ENOSPC for a full disk; true stands for a failure of any kind).
using AtomicWriteFault = std::function<int(const std::filesystem::path& temporaryFile)>;
void setAtomicWriteFault(AtomicWriteFault fault);

AtomicWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Removes the temporary files that writeFileAtomically leaves when the process is
// killed during a write: "." + name + "." + six characters, beside each of the given
// files (beside the files their trusted links lead to, not beside the links). Each
// folder is swept under its lock, which every writer holds while its temporary file
// exists, so a file found there has no writer any more; a folder whose lock cannot be
// had is left for a later start. Returns how many were removed.
int removeLeftoverTemporaryFiles(std::initializer_list<std::filesystem::path> dataFiles);

}  // namespace numira
