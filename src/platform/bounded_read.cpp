#include "platform/bounded_read.h"

#include "platform/data_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>
#include <utility>

namespace numira {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

BoundedReadResult failure(BoundedReadError error) { return {error, {}, std::nullopt, nullptr}; }

// Whether the open `fd` is a regular file of at most `maxBytes`; its `size` then.
BoundedReadError regularFileWithin(int fd, std::uint64_t maxBytes, std::uint64_t& size) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return BoundedReadError::ReadFailed;
    if (!S_ISREG(info.st_mode)) return BoundedReadError::NotRegularFile;
    size = static_cast<std::uint64_t>(info.st_size);
    return size > maxBytes ? BoundedReadError::TooLarge : BoundedReadError::None;
}

// Reads the whole open regular file `fd` into `bytes` (its capacity is kept, so a
// buffer used again grows only for a larger file).
BoundedReadError readInto(int fd, std::uint64_t maxBytes, std::string& bytes) {
    std::uint64_t size = 0;
    if (const BoundedReadError error = regularFileWithin(fd, maxBytes, size); error != BoundedReadError::None)
        return error;
    try {
        // The file may grow while it is read: the limit holds for what is read.
        bytes.resize(static_cast<std::size_t>(size) + 1);
        std::size_t done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (done > maxBytes) return BoundedReadError::TooLarge;
                bytes.resize(std::min<std::uint64_t>(maxBytes + 1, done * 2 + 4096));
            }
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return BoundedReadError::ReadFailed;
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
        }
        if (done > maxBytes) return BoundedReadError::TooLarge;
        bytes.resize(done);
    } catch (const std::bad_alloc&) {
        return BoundedReadError::ReadFailed;
    }
    return BoundedReadError::None;
}

// Hands the open regular file `fd` to `take` piece by piece.
BoundedReadError readPieces(int fd, std::uint64_t maxBytes, const std::function<void(std::string_view)>& take) {
    std::uint64_t size = 0;
    if (const BoundedReadError error = regularFileWithin(fd, maxBytes, size); error != BoundedReadError::None)
        return error;
    std::unique_ptr<char[]> piece(new (std::nothrow) char[kReadPieceBytes]);
    if (!piece) return BoundedReadError::ReadFailed;
    std::uint64_t done = 0;
    for (;;) {
        const ssize_t got = ::read(fd, piece.get(), kReadPieceBytes);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return BoundedReadError::ReadFailed;
        if (got == 0) break;
        done += static_cast<std::uint64_t>(got);
        // The file may grow while it is read: the limit holds for what is read.
        if (done > maxBytes) return BoundedReadError::TooLarge;
        take(std::string_view(piece.get(), static_cast<std::size_t>(got)));
    }
    return BoundedReadError::None;
}

// The identity before reading: a file written while it is read then no longer has it,
// and the next look sees the change.
template <class Read>
BoundedReadResult readOpenedWith(int fd, bool keep, Read read) {
    FileDescriptor file(fd);
    const std::optional<FileIdentity> identityBefore = fileIdentityOfOpen(file.get());
    BoundedReadResult result;
    const BoundedReadError error = read(file.get(), result.bytes);
    if (error != BoundedReadError::None) return failure(error);
    result.identity = identityBefore;
    if (keep) result.held = std::make_shared<const HeldFile>(file.release());
    return result;
}

BoundedReadResult readOpened(int fd, std::uint64_t maxBytes, bool keep) {
    return readOpenedWith(fd, keep,
                          [maxBytes](int open, std::string& bytes) { return readInto(open, maxBytes, bytes); });
}

// Without O_NONBLOCK, opening a FIFO would wait for a writer.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

}  // namespace

BoundedReadResult readFileBounded(const std::filesystem::path& path, std::uint64_t maxBytes) {
    const int fd = ::open(path.c_str(), kReadFlags);
    if (fd < 0) return failure(BoundedReadError::OpenFailed);
    return readOpened(fd, maxBytes, false);
}

BoundedReadError readFileBoundedAt(int folder, const std::string& relative, std::uint64_t maxBytes, std::string& bytes,
                                   std::optional<FileIdentity>& identity) {
    identity.reset();
    FileDescriptor file(::openat(folder, relative.c_str(), kReadFlags));
    if (file.get() < 0) return BoundedReadError::OpenFailed;
    const std::optional<FileIdentity> identityBefore = fileIdentityOfOpen(file.get());
    const BoundedReadError error = readInto(file.get(), maxBytes, bytes);
    if (error == BoundedReadError::None) identity = identityBefore;
    return error;
}

namespace {

// The data file `path` opened as a data file is: through trusted links only, and the
// file found without following a link planted there meanwhile. -1 and `error` else.
int openDataFile(const std::filesystem::path& path, BoundedReadError& error) {
    const DataFileLocation location = locateDataFile(path);
    if (!location.trusted) {
        error = BoundedReadError::UntrustedLink;
        return -1;
    }
    const int fd = ::open(location.file.c_str(), kReadFlags | O_NOFOLLOW);
    if (fd < 0) error = errno == ELOOP ? BoundedReadError::UntrustedLink : BoundedReadError::OpenFailed;
    return fd;
}

}  // namespace

BoundedReadResult readDataFileBounded(const std::filesystem::path& path, std::uint64_t maxBytes, bool keepOpen) {
    BoundedReadError error = BoundedReadError::None;
    const int fd = openDataFile(path, error);
    if (fd < 0) return failure(error);
    return readOpened(fd, maxBytes, keepOpen);
}

BoundedReadResult readDataFileInPieces(const std::filesystem::path& path, std::uint64_t maxBytes, bool keepOpen,
                                       const std::function<void(std::string_view)>& take) {
    BoundedReadError error = BoundedReadError::None;
    const int fd = openDataFile(path, error);
    if (fd < 0) return failure(error);
    return readOpenedWith(fd, keepOpen, [&](int open, std::string&) { return readPieces(open, maxBytes, take); });
}

}  // namespace numira
