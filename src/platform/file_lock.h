// The lock that serialises the writes of several copies of the program sharing a data
// file (two copies on one computer, or the computers of a classroom on a network
// share): an exclusive advisory record lock on the file `.lock` in the folder of the
// real data file (beside the file its trusted links lead to, so copies whose DATA/
// folders link to one shared file lock the same lock).
//
// Open-file-description locks (F_OFD_SETLK) are used where the system has them,
// classic POSIX record locks otherwise; both work on local disks and on NFS and SMB
// shares, and the system releases them when the holding process ends, however it ends.
// Two locks taken in one process through separate opens also exclude each other.
//
// Every holder counts itself in the lock file (eight bytes), so that a waiting copy
// sees the others make progress: it waits as long as the lock keeps changing hands and
// gives up only when one holder keeps it for the whole wait (a stuck holder). A new
// lock file takes the folder's sharing (folder_sharing.h); it is never followed when
// it is a link.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace numira {

inline constexpr const char* kDataLockFileName = ".lock";

// How long a writer waits while the holder of the lock makes no progress.
std::chrono::milliseconds dataLockTimeout();
// Tests shorten the wait; a zero or negative value restores the default.
void setDataLockTimeout(std::chrono::milliseconds timeout);

// After this long a waiting writer tells the user that it waits.
inline constexpr std::chrono::milliseconds kVisibleLockWait{1000};

// Called with true when a wait for the lock has lasted kVisibleLockWait, and with false
// when that wait ends; the program shows it in the window. Unset while the guard is gone.
class LockWaitNotice {
public:
    explicit LockWaitNotice(std::function<void(bool waiting)> notice);
    ~LockWaitNotice();
    LockWaitNotice(const LockWaitNotice&) = delete;
    LockWaitNotice& operator=(const LockWaitNotice&) = delete;
};

enum class LockFailure {
    None,
    Busy,          // one holder kept the lock for the whole wait
    CannotCreate,  // the lock file cannot be created or opened (read-only folder, no rights)
    NotAFile,      // `.lock` is a folder, a link or another thing that is no regular file
};

struct LockAttempt;

class DataFolderLock {
public:
    // The lock on `folder`/.lock (created when missing), waiting as described above.
    static LockAttempt tryAcquire(const std::filesystem::path& folder,
                                  std::chrono::milliseconds stuckAfter = dataLockTimeout());
    // The same without the reason of a failure.
    static std::optional<DataFolderLock> acquire(const std::filesystem::path& folder,
                                                 std::chrono::milliseconds stuckAfter = dataLockTimeout());

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // The lock file's modification time, which this holder's count set: the time of
    // taking the lock by the clock of the folder's own file system, to compare with the
    // times of the files beside it.
    std::optional<std::int64_t> takenAtNanoseconds() const;

private:
    explicit DataFolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

struct LockAttempt {
    std::optional<DataFolderLock> lock;
    LockFailure failure = LockFailure::None;
};

}  // namespace numira
