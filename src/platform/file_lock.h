// The lock that serialises the writes of several copies of the program sharing one
// DATA/ folder (two copies on one computer, or the computers of a classroom on a
// network share): an exclusive advisory record lock on the lock file DATA/.lock.
//
// Open-file-description locks (F_OFD_SETLK) are used where the system has them,
// classic POSIX record locks otherwise; both work on local disks and on NFS and SMB
// shares, and the system releases them when the holding process ends, however it ends.
// Two locks taken in one process through separate opens also exclude each other.
// The lock file is empty and writable for every user, so that all the pupils' accounts
// of a classroom can lock it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace numira {

inline constexpr const char* kDataLockFileName = ".lock";

// How long a writer waits for another copy to release the lock.
std::chrono::milliseconds dataLockTimeout();
// Tests shorten the wait; a zero or negative value restores the default.
void setDataLockTimeout(std::chrono::milliseconds timeout);

class DataFolderLock {
public:
    // The lock on `folder`/.lock (created when missing), or nullopt when another holder
    // did not release it within `timeout` or the lock file cannot be opened.
    static std::optional<DataFolderLock> acquire(const std::filesystem::path& folder,
                                                 std::chrono::milliseconds timeout = dataLockTimeout());

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

}  // namespace numira
