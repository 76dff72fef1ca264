// What tells one version of a file from another without reading it: device, inode,
// size and modification time. A file written anew (atomically or in place) changes at
// least one of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace numira {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file at `path` (links followed), or nullopt when it cannot be
// looked at.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

}  // namespace numira
