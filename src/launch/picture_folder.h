// Where the pictures (bmp/...) are read from. The program keeps its relative
// "bmp/..." paths; only the folder that holds bmp/ moves.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace numira {

// The folders that may hold bmp/, first choice first: the installed pictures
// (share/numira/ reached from the executable's folder, so a moved install works),
// the build tree (bmp/ beside the executable), the data folder (a working folder of
// old that holds bmp/ beside DATA/).
std::vector<std::filesystem::path> pictureFolderCandidates(const std::filesystem::path& executableFolder,
                                                           const std::filesystem::path& dataFolder);

// The first candidate that holds a bmp/ folder; nullopt when none does.
std::optional<std::filesystem::path> findPictureFolder(const std::filesystem::path& executableFolder,
                                                       const std::filesystem::path& dataFolder);

// The folder of the running executable (/proc/self/exe); empty when unknown.
std::filesystem::path executableFolder();

}  // namespace numira
