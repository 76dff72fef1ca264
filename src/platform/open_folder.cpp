/*
 * Holds a folder by a descriptor and remembers its device and inode, so identityAt looks files up
 * from the descriptor while stillNamed resolves the path afresh and compares the two identities.
 */
#include "platform/open_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numira {

OpenFolder::OpenFolder(std::filesystem::path path) : m_path(std::move(path)) {
    m_fd = ::open(m_path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    const std::optional<FileIdentity> opened = fileIdentityOfOpen(m_fd);
    // Without an identity the folder counts as not opened: m_fd returns to -1, which the methods
    // and the destructor test.
    if (!opened) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_identity = *opened;
}

OpenFolder::~OpenFolder() {
    if (m_fd >= 0) ::close(m_fd);
}

bool OpenFolder::stillNamed() const {
    if (m_fd < 0) return false;
    const std::optional<FileIdentity> now = fileIdentity(m_path);
    return now && now->device == m_identity.device && now->inode == m_identity.inode;
}

std::optional<FileIdentity> OpenFolder::identityAt(const std::string& relative) const {
    struct stat status {};
    if (m_fd < 0 || ::fstatat(m_fd, relative.c_str(), &status, 0) != 0) return std::nullopt;
    return identityOfStatus(status);
}

}  // namespace numira
