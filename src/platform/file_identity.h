// What tells one version of a file from another without reading it: device, inode,
// size, modification time and status-change time. A file written anew (atomically or
// in place) changes at least one of them, except where the clock of the times is
// coarser than the writes: see HeldFile.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

struct stat;

namespace numira {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;  // status change: any write, rename, chmod or time set
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity a status of the system gives.
FileIdentity identityOfStatus(const struct stat& status);

// The identity of the file at `path` (links followed), or nullopt when it cannot be
// looked at.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);
// The identity of an open file.
std::optional<FileIdentity> fileIdentityOfOpen(int fd);

// A file kept open. While it is, the system gives its inode number to no other file of
// its device, so a file that replaced it (written anew and renamed over it, as every
// writer of the data files does) has another identity however coarse the clock of the
// file times is. Only an edit in place can keep the identity, and only within one tick
// of that clock.
class HeldFile {
public:
    // Takes over `fd`.
    explicit HeldFile(int fd) : m_fd(fd) {}
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Opens `path` without following a link; null when it cannot be opened.
    static std::shared_ptr<const HeldFile> open(const std::filesystem::path& path);
    std::optional<FileIdentity> identity() const { return fileIdentityOfOpen(m_fd); }

private:
    int m_fd;
};

}  // namespace numira
