/*
 * Writes the contents to a temporary file beside the target, flushes it to disk and only then
 * links it to the final name, so that name never shows a half-written file. This runs under the
 * folder's lock, and the temporary name is removed on success and failure alike.
 */
#include "platform/new_data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_lock.h"
#include "platform/folder_sharing.h"

namespace numira {
namespace {

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take only part of the data; the rest goes in the next round.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool diskFull(int error) { return error == ENOSPC || error == EDQUOT; }

}  // namespace

CreateDataFileResult createDataFile(const std::filesystem::path& path, std::string_view contents) {
    struct stat existing {};
    // lstat, so even a dangling link counts as existing. Asked before locking, which spares a wait
    // when the file is there.
    if (::lstat(path.c_str(), &existing) == 0) return CreateDataFileResult::Exists;
    const std::filesystem::path folder = path.parent_path();
    const LockAttempt lock = DataFolderLock::tryAcquire(folder);
    if (!lock.lock) return CreateDataFileResult::Failed;
    // In the same folder because link() cannot cross file systems.
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return diskFull(errno) ? CreateDataFileResult::DiskFull : CreateDataFileResult::Failed;
    applyFolderSharing(fd, folderSharing(folder));
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Kept now, since close() may overwrite errno.
    const int writeError = errno;
    ok = ::close(fd) == 0 && ok;
    CreateDataFileResult result = CreateDataFileResult::Created;
    if (!ok) {
        result = diskFull(writeError) ? CreateDataFileResult::DiskFull : CreateDataFileResult::Failed;
    } else if (::link(pattern.c_str(), path.c_str()) != 0) {
        // link() never replaces: a file that appeared meanwhile stays.
        result = errno == EEXIST ? CreateDataFileResult::Exists : CreateDataFileResult::Failed;
    }
    ::unlink(pattern.c_str());
    return result;
}

}  // namespace numira
