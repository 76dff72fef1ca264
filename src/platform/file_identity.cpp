/*
 * Turns the system's file status into comparable FileIdentity values, looked up by path or through
 * an open descriptor. Both routes end in identityOfStatus, so a value from one can be compared
 * with a value from the other. HeldFile owns its descriptor from open() until its destructor
 * closes it.
 */
#include "platform/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numira {
namespace {

// Seconds are widened before multiplying; 2 s and 5 ns give 2000000005.
std::int64_t nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileIdentity identityOfStatus(const struct stat& status) {
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                        static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                        nanoseconds(status.st_ctim)};
}

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityOfStatus(status);
}

std::optional<FileIdentity> fileIdentityOfOpen(int fd) {
    struct stat status {};
    // A negative descriptor is refused without asking the system.
    if (fd < 0 || ::fstat(fd, &status) != 0) return std::nullopt;
    return identityOfStatus(status);
}

HeldFile::~HeldFile() {
    if (m_fd >= 0) ::close(m_fd);
}

std::shared_ptr<const HeldFile> HeldFile::open(const std::filesystem::path& path) {
    // O_NONBLOCK: a FIFO put in the file's place must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return nullptr;
    return std::make_shared<const HeldFile>(fd);
}

}  // namespace numira
