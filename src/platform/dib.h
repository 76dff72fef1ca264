// Decoding BMP files (device-independent bitmaps) held whole in memory into Images.
// Reads the core (12-byte) and info (40, 108, 124-byte) headers, depths 1, 4, 8, 16,
// 24 and 32 uncompressed or with bitfield masks, bottom-up and top-down rows. Anything
// else, and every file whose headers or rows reach past its end, is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/image.h"

namespace numira {

// Pictures wider or taller than this are refused.
inline constexpr int kMaxDibSide = 16384;
// Pictures of more pixels than this are refused before anything is allocated: about
// 17 times the whole 800 x 600 window, 32 MiB once decoded.
inline constexpr std::int64_t kMaxDibPixels = std::int64_t{8} << 20;

enum class DibError {
    None,
    Truncated,               // the file ends inside its headers, masks or colour table
    BadHeaderSize,           // neither the core header nor an info header of 40 bytes or more
    BadDimensions,           // width or height 0, a negative width, above kMaxDibSide or kMaxDibPixels
    UnsupportedDepth,        // bit count not 1, 4, 8, 16, 24, 32 (core header: 1, 4, 8, 24)
    UnsupportedCompression,  // RLE, JPEG, PNG, ... or bitfields on a depth without masks
    BadBitfields,            // a colour mask that is empty, not contiguous or wider than a pixel
    PixelsOutsideFile,       // the pixel offset or the rows reach past the end of the file
};

struct DibDecodeResult {
    DibError error = DibError::None;
    Image image;  // empty unless error is None
    bool ok() const { return error == DibError::None; }
};

// Bytes of one stored row: width * bits rounded up to whole 32-bit words.
constexpr std::uint64_t dibRowBytes(std::uint64_t width, unsigned bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Decodes a whole BMP file. The "BM" signature is not checked. Palette indices beyond
// the colour table give black.
DibDecodeResult decodeDib(std::span<const std::uint8_t> file);

// The same, for callers that only need to know whether the picture could be read.
std::optional<Image> decodeBmp(std::span<const std::uint8_t> file);

}  // namespace numira
