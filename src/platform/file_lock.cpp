#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace numira {
namespace {

constexpr std::chrono::milliseconds kDefaultTimeout{3000};
constexpr std::chrono::milliseconds kRetryPause{20};

std::atomic<long long> gTimeoutMs{kDefaultTimeout.count()};

// 1 locked, 0 held by somebody else, -1 an error other than contention.
int tryLock(int fd) {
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

}  // namespace

std::chrono::milliseconds dataLockTimeout() { return std::chrono::milliseconds(gTimeoutMs.load()); }

void setDataLockTimeout(std::chrono::milliseconds timeout) {
    gTimeoutMs = timeout.count() > 0 ? timeout.count() : kDefaultTimeout.count();
}

std::optional<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder,
                                                      std::chrono::milliseconds timeout) {
    const std::filesystem::path lockPath = folder / kDataLockFileName;
    // A new lock file is made writable for everybody, whatever the umask, so that
    // the other users of a shared folder can take the lock too; it never holds data.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) ::fchmod(fd, 0666);
    else if (errno == EEXIST) fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const int state = tryLock(fd);
        if (state == 1) return DataFolderLock(fd);
        if (state < 0 || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kRetryPause);
    }
    ::close(fd);
    return std::nullopt;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

// Closing the descriptor releases the lock of either kind.
DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace numira
