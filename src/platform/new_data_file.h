// Creating a data file that does not exist yet (the first start, a teacher's file),
// with the sharing of its folder (folder_sharing.h), whole or not at all, under the
// lock of its folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace numira {

enum class CreateDataFileResult {
    Created,
    Exists,    // nothing was changed
    Failed,    // the folder is missing or not writable, its lock is busy, or the write failed
    DiskFull,  // nothing was created
};

CreateDataFileResult createDataFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace numira
