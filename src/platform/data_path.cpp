#include "platform/data_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace numira {
namespace {

constexpr int kMaxLinkDepth = 40;

// Nobody but the running user can add, remove or replace entries of this folder.
bool folderIsPrivate(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool linkIsTrusted(const std::filesystem::path& link) {
    struct stat info {};
    if (::lstat(link.c_str(), &info) != 0 || info.st_uid != ::geteuid()) return false;
    return folderIsPrivate(link.parent_path());
}

}  // namespace

DataFileLocation locateDataFile(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error)) {
            if (depth == 0) return {current, true};
            struct stat target {};
            // The end of a chain must exist and be the running user's own file.
            if (::lstat(current.c_str(), &target) != 0 || target.st_uid != ::geteuid()) return {{}, false};
            return {current, true};
        }
        if (!linkIsTrusted(current)) return {{}, false};
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) return {{}, false};
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return {{}, false};
}

}  // namespace numira
