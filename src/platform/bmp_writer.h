// Writing pictures as BMP files (device-independent bitmaps) in the layouts the
// decoder reads, so the generated pictures and the tests exercise every path.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/image.h"

namespace numira {

enum class BmpHeader { Core12, Info40, V4_108, V5_124 };

struct BmpFormat {
    int bitsPerPixel = 24;  // 1, 4, 8 (palette), 16, 24, 32
    BmpHeader header = BmpHeader::Info40;
    bool topDown = false;   // negative height (not allowed with the core header)
    bool bitfields = false; // BI_BITFIELDS masks for 16 and 32 bits (5-6-5 and 8-8-8)
    // For palette depths: the colour table to use; empty means "build one from the
    // image's colours" (fails when they do not fit).
    std::vector<Rgb> palette;
    // Colour-table length written; 0 = as many as used (with the core header, which
    // has no length field, 0 = the depth's full table). The info headers store the
    // length, or 0 when the table is full.
    int paletteEntries = 0;
};

// nullopt when the image cannot be stored in the format (too many colours for the
// depth, top-down with a core header, ...). 16-bit colours are rounded to the nearest
// level of their channel; 32-bit pixels have their fourth byte 0.
std::optional<std::vector<std::uint8_t>> encodeBmp(const Image& image, const BmpFormat& format = {});

}  // namespace numira
