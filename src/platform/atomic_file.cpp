/*
 * Replaces a data file in one step and sweeps up temporary files that an interrupted replacement
 * left behind. A write resolves the path, fills and syncs a temporary file in the target's folder,
 * renames it over the target and syncs the folder; a failure before the rename removes the
 * temporary file and leaves the target alone. Writer and sweeper share the naming rule of
 * temporaryPrefix and the suffix length, so the two must change together. No lock is taken while
 * writing, whereas the sweep takes the folder's lock.
 */
#include "platform/atomic_file.h"

#include "platform/file_lock.h"
#include "platform/folder_sharing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace numira {
namespace {

constexpr std::size_t kTemporarySuffixLength = 6;  // the XXXXXX of mkstemp

// Holds an empty function until a test sets one, and an empty function makes writeFileAtomically
// skip the fault step.
AtomicWriteFault& fault() {
    static AtomicWriteFault instance;
    return instance;
}

// write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the remaining
// 6. An interrupted call is repeated, and empty contents succeed without any call.
bool writeAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable. Errors are ignored because the new file is already in place by
// then.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string temporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + "."; }

bool isDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// Gives the temporary file the old file's permissions, owner and group; false when
// there is no old file.
bool copyModeAndOwner(int fd, const std::filesystem::path& target) {
    // The mode is set after the owner, since a change of owner may clear the set-user and
    // set-group bits.
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return false;
    // Only a privileged process can give the file to another owner; a member of the
    // old group can keep the group. Failures leave the writer's own owner and group.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // An owner of -1 tells fchown to leave the owner as it is.
        [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777);
    return true;
}

}  // namespace

void setAtomicWriteFault(AtomicWriteFault newFault) { fault() = std::move(newFault); }

AtomicWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const DataFileLocation location = locateDataFile(path);
    if (!location.trusted) return AtomicWriteResult::LinkRefused;
    const std::filesystem::path& target = location.file;
    const std::filesystem::path folder = target.parent_path();
    // The temporary file sits in the target's folder because rename cannot move a file between
    // file systems. mkstemp overwrites the X characters in this string with the name it chose.
    std::string pattern = (folder / (temporaryPrefix(target) + std::string(kTemporarySuffixLength, 'X'))).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return isDiskFull(errno) ? AtomicWriteResult::DiskFull : AtomicWriteResult::OpenFailed;
    const std::filesystem::path temporary = pattern;
    // mkstemp creates the file for its owner alone, so a new data file needs the folder's sharing
    // applied.
    if (!copyModeAndOwner(fd, target)) applyFolderSharing(fd, folderSharing(folder));

    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // errno is kept at once, because close and unlink may change it.
    int error = ok ? 0 : errno;
    // close can still report a write error that was held back; an earlier error takes precedence.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && fault()) {
        error = fault()(temporary);
        ok = error == 0;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return isDiskFull(error) ? AtomicWriteResult::DiskFull : AtomicWriteResult::WriteFailed;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return AtomicWriteResult::RenameFailed;
    }
    syncFolder(folder);
    return AtomicWriteResult::Written;
}

int removeLeftoverTemporaryFiles(std::initializer_list<std::filesystem::path> dataFiles) {
    int removed = 0;
    const auto sweep = [&removed](const std::filesystem::path& file) {
        const std::string prefix = temporaryPrefix(file);
        std::error_code error;
        std::filesystem::directory_iterator entries(file.parent_path().empty() ? "." : file.parent_path(), error);
        if (error) return;
        for (const auto& entry : entries) {
            const std::string name = entry.path().filename().string();
            // For a.dat the prefix is ".a.dat." with 7 characters, so only names of 13 characters
            // pass.
            if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) continue;
            std::error_code typeError;
            if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError)) continue;
            if (std::filesystem::remove(entry.path(), typeError)) ++removed;
        }
    };
    for (const std::filesystem::path& file : dataFiles) {
        const DataFileLocation location = locateDataFile(file);
        if (!location.trusted) continue;
        // The lock lives until the end of this if statement, so it covers the whole sweep.
        if (const std::optional<DataFolderLock> lock = DataFolderLock::acquire(location.file.parent_path()))
            sweep(location.file);
    }
    return removed;
}

}  // namespace numira
