#include "platform/change_watch.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <span>

namespace numira {
namespace {

constexpr std::uint32_t kWatchedChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                          IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW;

// File systems whose every change, made from anywhere, reaches the notifications of
// this machine. A network file system (NFS, SMB, 9p, Ceph...) or one served by a user
// program (FUSE) can change without a notification, and so can any kind not named here.
constexpr std::array<unsigned long, 16> kFullyReportingFileSystems = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x9123683E,  // btrfs
    0x01021994,  // tmpfs
    0x858458F6,  // ramfs
    0xF2F52010,  // f2fs
    0x794C7630,  // overlay
    0xCA451A4E,  // bcachefs
    0x2FC12FC1,  // zfs
    0x73717368,  // squashfs
    0x00009660,  // iso9660
    0x00004D44,  // vfat
    0x2011BAB0,  // exfat
    0x7366746E,  // ntfs3
    0x5346544E,  // ntfs
    0x3153464A,  // jfs
};

bool reportsInFull(const std::filesystem::path& path) {
    struct statfs info {};
    if (::statfs(path.c_str(), &info) != 0) return false;
    for (unsigned long kind : kFullyReportingFileSystems)
        if (static_cast<unsigned long>(info.f_type) == kind) return true;
    return false;
}

// The names of `path` in walking order, the root left out.
void pushNames(const std::filesystem::path& path, std::vector<std::string>& stack) {
    std::vector<std::string> names;
    for (const auto& part : path.relative_path()) names.push_back(part.string());
    for (auto name = names.rbegin(); name != names.rend(); ++name) stack.push_back(*name);
}

constexpr int kMostLinks = 40;  // as many as the system follows in one walk

}  // namespace

ChangeWatch::ChangeWatch() {
    m_notifications = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // Polled, the mount table tells once of each change made after it was opened.
    m_mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    // Both are asked at every event that draws a picture: one set of ready sources is
    // asked in one call that, while nothing is ready, looks at neither of them.
    m_ready = ::epoll_create1(EPOLL_CLOEXEC);
    const auto add = [this](int source, std::uint32_t readiness) {
        epoll_event event{};
        event.events = readiness;
        event.data.fd = source;
        return source >= 0 && m_ready >= 0 && ::epoll_ctl(m_ready, EPOLL_CTL_ADD, source, &event) == 0;
    };
    if (!add(m_notifications, EPOLLIN) || !add(m_mounts, EPOLLPRI)) {
        if (m_ready >= 0) ::close(m_ready);
        m_ready = -1;
    }
}

ChangeWatch::~ChangeWatch() {
    if (m_ready >= 0) ::close(m_ready);
    if (m_notifications >= 0) ::close(m_notifications);
    if (m_mounts >= 0) ::close(m_mounts);
}

std::optional<int> ChangeWatch::watch(const std::filesystem::path& path) {
    const int watch = ::inotify_add_watch(m_notifications, path.c_str(), kWatchedChanges);
    if (watch < 0 || !reportsInFull(path)) return std::nullopt;
    return watch;
}

std::optional<ChangeWatch::WatchedPath> ChangeWatch::watchPath(const std::filesystem::path& path) {
    if (!path.is_absolute()) return std::nullopt;
    return watchPathFrom("/", path.relative_path());
}

std::optional<ChangeWatch::WatchedPath> ChangeWatch::watchPathFrom(const std::filesystem::path& from,
                                                                   const std::filesystem::path& relative) {
    if (!usable() || !from.is_absolute() || relative.is_absolute()) return std::nullopt;
    WatchedPath watched;
    std::vector<std::string> names;  // still to walk, the next one last
    pushNames(relative, names);
    std::filesystem::path current = from;
    int links = 0;
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        if (name.empty() || name == ".") continue;
        const std::optional<int> folder = watch(current);
        if (!folder) return std::nullopt;
        watched.keys.push_back({*folder, {}});
        if (name == "..") {
            // `current` has no links in it, so its parent is where ".." leads.
            current = current.parent_path();
            continue;
        }
        watched.keys.push_back({*folder, name});
        const std::filesystem::path next = current / name;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0) return std::nullopt;
        if (!S_ISLNK(status.st_mode)) {
            current = next;
            continue;
        }
        if (++links > kMostLinks) return std::nullopt;
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(next.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
        const std::filesystem::path linked(std::string(target.data(), static_cast<std::size_t>(length)));
        if (linked.is_absolute()) current = "/";
        pushNames(linked, names);
    }
    const std::optional<int> itself = watch(current);
    if (!itself) return std::nullopt;
    watched.keys.push_back({*itself, {}});
    watched.target = current;
    return watched;
}

bool ChangeWatch::drain(std::vector<Key>& touched) {
    if (!usable()) return false;
    std::array<epoll_event, 2> ready{};
    int count = 0;
    do count = ::epoll_wait(m_ready, ready.data(), static_cast<int>(ready.size()), 0);
    while (count < 0 && errno == EINTR);
    if (count < 0) return false;
    bool complete = true;
    bool notified = false;
    for (const epoll_event& event : std::span(ready.data(), static_cast<std::size_t>(count))) {
        if (event.data.fd == m_mounts) complete = complete && (event.events & (EPOLLPRI | EPOLLERR)) == 0;
        if (event.data.fd == m_notifications) notified = true;
    }
    if (!notified) return complete;
    if (m_buffer.empty()) m_buffer.resize(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(m_notifications, m_buffer.data(), m_buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return complete && errno == EAGAIN;
        if (got == 0) return false;
        for (std::size_t at = 0; at + sizeof(inotify_event) <= static_cast<std::size_t>(got);) {
            inotify_event event{};
            std::memcpy(&event, m_buffer.data() + at, sizeof event);
            const char* name = m_buffer.data() + at + sizeof event;
            if (event.mask & (IN_Q_OVERFLOW | IN_UNMOUNT)) complete = false;
            if (event.wd >= 0)
                touched.push_back(
                    {event.wd, event.len > 0 ? std::string(name, ::strnlen(name, event.len)) : std::string()});
            at += sizeof event + event.len;
        }
    }
}

}  // namespace numira
