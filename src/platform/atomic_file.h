// Writing a data file so that a crash, a full disk or a failed write never leaves it
// truncated: the contents go to a temporary file beside it, which is flushed, synced
// and renamed over the old file; then the folder is synced.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace numira {

enum class AtomicWriteResult {
    Written,
    OpenFailed,   // the temporary file could not be created
    WriteFailed,  // writing, flushing or syncing failed; the old file is untouched
    RenameFailed,
};

// Tests set this to make the write fail between writing the temporary file and
// the rename, as a crash there would; it returns true to fail.
using AtomicWriteFault = std::function<bool(const std::filesystem::path& temporaryFile)>;
void setAtomicWriteFault(AtomicWriteFault fault);

AtomicWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace numira
