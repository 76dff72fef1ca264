// Notifications from the system of changes to files and to the folders on their way,
// so a file can be known unchanged without a look at it. Only what the system reports
// in full is watched: on a file system shared over a network or served by a user
// program, a change made elsewhere comes unannounced, and such a path is refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace numira {

class ChangeWatch {
public:
    // A name looked up in a watched folder; an empty name: the watched file or folder
    // itself (written, its status changed, moved, removed).
    struct Key {
        int watch = -1;
        std::string name;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::string>()(key.name) * 31 + static_cast<std::size_t>(key.watch);
        }
    };

    ChangeWatch();
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Whether the system gives notifications here at all.
    bool usable() const { return m_notifications >= 0 && m_mounts >= 0 && m_ready >= 0; }

    struct WatchedPath {
        std::vector<Key> keys;         // a change of what `path` leads to touches one of them
        std::filesystem::path target;  // where it leads, links followed
    };
    // Watches every folder a name of the absolute `path` is looked up in, as the system
    // walks it (links met on the way followed), and the file or folder it leads to.
    // Each folder is watched before the name in it is looked at, so whatever changes
    // after the walk is reported. nullopt when not all of it can be watched: a watch
    // refused (the system's limit), a name missing, a file system not reporting in full.
    std::optional<WatchedPath> watchPath(const std::filesystem::path& path);
    // The same for `relative` to `from`, the target of a path already watched (which
    // covers the way to `from`).
    std::optional<WatchedPath> watchPathFrom(const std::filesystem::path& from, const std::filesystem::path& relative);

    // Takes the notifications that came since the last call and puts the keys they
    // touched into `touched`. False when changes may have gone unreported (the queue of
    // notifications overflowed, a file system was mounted or unmounted, a read failed):
    // then everything has to be looked at again.
    bool drain(std::vector<Key>& touched);

private:
    std::optional<int> watch(const std::filesystem::path& path);

    int m_notifications = -1;
    int m_mounts = -1;  // the mount table, polled for changes
    int m_ready = -1;   // both of them, asked which is ready
    std::vector<char> m_buffer;
};

}  // namespace numira
