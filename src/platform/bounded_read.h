// Reading a whole data file or picture into memory with a limit: only regular files
// are read (a FIFO, a device or a folder is refused without reading, so nothing can
// hang or grow without end), and a file larger than the limit is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace numira {

enum class BoundedReadError {
    None,
    OpenFailed,      // missing or not readable
    NotRegularFile,  // a FIFO, socket, device or folder
    TooLarge,        // more bytes than the limit
    ReadFailed,      // an input error, or no memory for the contents
};

struct BoundedReadResult {
    BoundedReadError error = BoundedReadError::None;
    std::string bytes;  // empty unless error is None

    bool ok() const { return error == BoundedReadError::None; }
};

BoundedReadResult readFileBounded(const std::filesystem::path& path, std::uint64_t maxBytes);

}  // namespace numira
