/*
 * Takes an exclusive lock on a folder's lock file by polling, and keeps it for as long as the
 * returned object owns the descriptor. Each attempt opens the file, checks that it is a regular
 * one, then alternates between trying the lock and reading a counter that successful takers raise.
 * A changed counter restarts the patience of the waiter. The timeout and the wait notice are
 * shared by the whole process, the first as an atomic, the second under a mutex.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/folder_sharing.h"

namespace numira {
namespace {

constexpr std::chrono::milliseconds kDefaultTimeout{3000};
constexpr std::chrono::milliseconds kRetryPause{10};

std::atomic<long long> gTimeoutMs{kDefaultTimeout.count()};

std::mutex gNoticeMutex;
std::function<void(bool)> gNotice;

// 1 locked, 0 held by somebody else, -1 an error other than contention.
int tryLock(int fd) {
    // Zeroing the whole request matters: open-file-description locks demand an l_pid of 0.
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = 0;  // the whole file
#ifdef F_OFD_SETLK
    if (::fcntl(fd, F_OFD_SETLK, &request) == 0) return 1;
    if (errno == EAGAIN || errno == EACCES) return 0;
    if (errno != EINVAL) return -1;
    // The file system or the system has no open-file-description locks.
    request.l_pid = 0;
#endif
    if (::fcntl(fd, F_SETLK, &request) == 0) return 1;
    if (errno == EAGAIN || errno == EACCES) return 0;
    return -1;
}

// How many times the lock has been taken, as its holders counted.
std::uint64_t handOvers(int fd) {
    std::uint64_t count = 0;
    // A new, still empty lock file gives a short read and so counts as 0.
    if (::pread(fd, &count, sizeof count, 0) != static_cast<ssize_t>(sizeof count)) return 0;
    return count;
}

// Call only while holding the lock, since the read and the write are separate steps. The write
// also sets the modification time that takenAtNanoseconds() reports.
void countHandOver(int fd) {
    const std::uint64_t next = handOvers(fd) + 1;
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, &next, sizeof next, 0);
}

LockFailure openFailure(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO ? LockFailure::NotAFile : LockFailure::CannotCreate;
}

void notify(bool waiting) {
    std::lock_guard<std::mutex> guard(gNoticeMutex);
    // Runs under the mutex, so a LockWaitNotice being destroyed waits for a running callback. The
    // callback must therefore not create or destroy a LockWaitNotice itself: the mutex is not
    // recursive.
    if (gNotice) gNotice(waiting);
}

}  // namespace

std::chrono::milliseconds dataLockTimeout() { return std::chrono::milliseconds(gTimeoutMs.load()); }

void setDataLockTimeout(std::chrono::milliseconds timeout) {
    gTimeoutMs = timeout.count() > 0 ? timeout.count() : kDefaultTimeout.count();
}

LockWaitNotice::LockWaitNotice(std::function<void(bool)> notice) {
    std::lock_guard<std::mutex> guard(gNoticeMutex);
    gNotice = std::move(notice);
}

LockWaitNotice::~LockWaitNotice() {
    std::lock_guard<std::mutex> guard(gNoticeMutex);
    gNotice = nullptr;
}

LockAttempt DataFolderLock::tryAcquire(const std::filesystem::path& folder, std::chrono::milliseconds stuckAfter) {
    const std::filesystem::path lockPath = (folder.empty() ? std::filesystem::path(".") : folder) / kDataLockFileName;
    // O_NONBLOCK: a FIFO planted as the lock must not hang the open.
    constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // O_EXCL tells whether this call created the file; only then is the folder's sharing applied,
    // and an existing file keeps its mode.
    int fd = ::open(lockPath.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0)
        applyFolderSharing(fd, folderSharing(lockPath.parent_path()));
    else if (errno == EEXIST)
        fd = ::open(lockPath.c_str(), kFlags);
    if (fd < 0) return {std::nullopt, openFailure(errno)};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {std::nullopt, LockFailure::NotAFile};
    }

    const auto start = std::chrono::steady_clock::now();
    // Two clocks run: giving up is measured from the last counter change, the visible notice from
    // the start. With a limit of 3000 ms and a change seen at 2500 ms, the wait lasts until at
    // least 5500 ms.
    auto lastProgress = start;
    std::uint64_t lastCount = handOvers(fd);
    bool shown = false;
    LockAttempt attempt{std::nullopt, LockFailure::Busy};
    for (;;) {
        const int state = tryLock(fd);
        if (state == 1) {
            countHandOver(fd);
            // Ownership of the descriptor passes to the lock here, which is why the close after
            // the loop is skipped on success.
            attempt = {DataFolderLock(fd), LockFailure::None};
            break;
        }
        if (state < 0) {
            attempt.failure = LockFailure::CannotCreate;
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        if (const std::uint64_t count = handOvers(fd); count != lastCount) {
            lastCount = count;
            lastProgress = now;
        }
        if (now - lastProgress >= stuckAfter) break;
        if (!shown && now - start >= kVisibleLockWait) {
            shown = true;
            notify(true);
        }
        std::this_thread::sleep_for(kRetryPause);
    }
    // Sent only after a matching true, whether the wait ended in success or failure.
    if (shown) notify(false);
    if (!attempt.lock) ::close(fd);
    return attempt;
}

std::optional<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder,
                                                      std::chrono::milliseconds stuckAfter) {
    return std::move(tryAcquire(folder, stuckAfter).lock);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // A lock already held by this object is released before the other is taken over.
        if (m_fd >= 0) ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

std::optional<std::int64_t> DataFolderLock::takenAtNanoseconds() const {
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// Closing the descriptor releases the lock of either kind.
DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace numira
