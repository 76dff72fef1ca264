/*
 * Picks the folder that pictures are read from by building an ordered list of candidates and
 * taking the first with a bmp subfolder.
 */
#include "launch/picture_folder.h"

#include <system_error>

namespace numira {

namespace fs = std::filesystem;

std::vector<fs::path> pictureFolderCandidates(const fs::path& executableFolder, const fs::path& dataFolder) {
    // Normalising folds any ".." parts by text alone, without asking the disk.
    return {(executableFolder / NUMIRA_INSTALLED_PICTURE_ROOT).lexically_normal(), executableFolder, dataFolder};
}

std::optional<fs::path> findPictureFolder(const fs::path& executableFolder, const fs::path& dataFolder) {
    for (const fs::path& candidate : pictureFolderCandidates(executableFolder, dataFolder)) {
        std::error_code error;
        // An empty candidate is skipped, because empty / "bmp" would test the current working
        // directory.
        if (!candidate.empty() && fs::is_directory(candidate / "bmp", error)) return candidate;
    }
    return std::nullopt;
}

fs::path executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path();
}

}  // namespace numira
