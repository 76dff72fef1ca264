// A folder opened once and the files in it looked at and read relative to it: a look
// walks only the names below the folder, not the whole path again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/bounded_read.h"
#include "platform/file_identity.h"

namespace numira {

class OpenFolder {
public:
    // Opens `path` (links followed); isOpen() tells whether it could be.
    explicit OpenFolder(std::filesystem::path path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // The folder opened (device and inode).
    const FileIdentity& identity() const { return m_identity; }

    // Whether the path still leads to the folder opened: not once a link on the way was
    // pointed elsewhere or the folder renamed, removed or replaced by another.
    bool stillNamed() const;

    // The identity of the file `relative` to the folder (links followed).
    std::optional<FileIdentity> identityAt(const std::string& relative) const;
    BoundedReadError read(const std::string& relative, std::uint64_t maxBytes, std::string& bytes,
                          std::optional<FileIdentity>& identity) const {
        return readFileBoundedAt(m_fd, relative, maxBytes, bytes, identity);
    }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    FileIdentity m_identity;
};

}  // namespace numira
