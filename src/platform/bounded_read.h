// Reading a whole data file or picture into memory with a limit: only regular files
// are read (a FIFO, a device or a folder is refused without reading, so nothing can
// hang or grow without end), and a file larger than the limit is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_identity.h"

namespace numira {

enum class BoundedReadError {
    None,
    OpenFailed,      // missing or not readable
    NotRegularFile,  // a FIFO, socket, device or folder
    TooLarge,        // more bytes than the limit
    ReadFailed,      // an input error, or no memory for the contents
    UntrustedLink,   // readDataFileBounded: a link that locateDataFile does not follow
};

struct BoundedReadResult {
    BoundedReadError error = BoundedReadError::None;
    std::string bytes;                     // empty unless error is None
    std::optional<FileIdentity> identity;  // of the file read, when it was read (taken before reading)
    std::shared_ptr<const HeldFile> held;  // the file read, kept open when asked for

    bool ok() const { return error == BoundedReadError::None; }
};

BoundedReadResult readFileBounded(const std::filesystem::path& path, std::uint64_t maxBytes);

// The file `relative` to the open folder `folder`, read into `bytes`, whose memory is
// used again from one read to the next; `identity` is the file's, taken before reading.
BoundedReadError readFileBoundedAt(int folder, const std::string& relative, std::uint64_t maxBytes, std::string& bytes,
                                   std::optional<FileIdentity>& identity);

// A data file: its links are followed only where locateDataFile trusts them, and the
// file found is opened without following a link planted there meanwhile.
// `keepOpen` keeps the file read open in `held`.
BoundedReadResult readDataFileBounded(const std::filesystem::path& path, std::uint64_t maxBytes,
                                      bool keepOpen = false);

// The same file handed to `take` piece by piece (pieces of at most kReadPieceBytes, in
// one buffer), so that looking at a large file costs no memory of its size. `bytes`
// stays empty; `take` may have seen pieces of a file that is then refused as TooLarge
// (it grew while it was read) or ReadFailed.
inline constexpr std::size_t kReadPieceBytes = 64u << 10;
BoundedReadResult readDataFileInPieces(const std::filesystem::path& path, std::uint64_t maxBytes, bool keepOpen,
                                       const std::function<void(std::string_view)>& take);

}  // namespace numira
