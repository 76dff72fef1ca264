// BMP decoding: checks every header field against the file's length before any pixel
// is read, then converts the rows into a top-down 0xFFRRGGBB Image.
#include "platform/dib.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace numira {
namespace {

constexpr std::uint64_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
// The red, green and blue masks sit right after the 40 bytes of the info header, which
// is inside the header for the larger versions.
constexpr std::uint64_t kMasksOffset = kFileHeaderBytes + kInfoHeaderBytes;

constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionBitfields = 3;

// Little-endian, so the bytes 34 12 give 0x1234. Nothing is bounds-checked here: the caller must
// already have shown that offset + 1 lies inside the file.
std::uint32_t readU16(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8;
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    return readU16(bytes, offset) | readU16(bytes, offset + 2) << 16;
}

// One colour channel of a 16- or 32-bit pixel: where its bits are and how to widen or
// narrow them to 8 bits (rounded, so a full mask gives 255).
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t maximum = 1;

    std::uint8_t extract(std::uint32_t pixel) const {
        const std::uint64_t value = (pixel & mask) >> shift;
        // Scales 0..maximum to 0..255, adding half the divisor to round. With the mask 0x7C00 the
        // maximum is 31, and a value of 16 gives (4080 + 15) / 31 = 132. The arithmetic is 64-bit
        // because a mask may be 32 bits wide, and such a value times 255 would overflow 32 bits.
        return static_cast<std::uint8_t>((value * 255 + maximum / 2) / maximum);
    }
};

std::optional<Channel> channelFromMask(std::uint32_t mask, unsigned bitsPerPixel) {
    // Must come before the shifts: countr_zero(0) is 32, and shifting a 32-bit value by 32 is
    // undefined.
    if (mask == 0) return std::nullopt;
    // Testing the depth first avoids the same undefined shift at 32 bits, where no mask can be too
    // wide.
    if (bitsPerPixel < 32 && (mask >> bitsPerPixel) != 0) return std::nullopt;
    const int shift = std::countr_zero(mask);
    const std::uint32_t shifted = mask >> shift;
    // A solid run of ones shares no bit with its successor: 0x1F & 0x20 is 0, while 0x1B & 0x1C is
    // 0x18 and is refused. A full 32-bit mask wraps to 0 and passes.
    if ((shifted & (shifted + 1)) != 0) return std::nullopt;  // holes in the mask
    const int width = std::popcount(shifted);
    return Channel{mask, shift, (std::uint64_t{1} << width) - 1};
}

struct DirectColour {
    Channel red, green, blue;
};

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    unsigned bitsPerPixel = 0;
    std::uint64_t pixelOffset = 0;
    std::uint64_t rowBytes = 0;
    std::vector<std::uint32_t> palette;  // argb, for depths up to 8
    DirectColour direct;                 // for 16 and 32 bits
};

struct LayoutResult {
    DibError error = DibError::None;
    Layout layout;
};

LayoutResult fail(DibError error) { return {error, {}}; }

bool isDecodedDepth(unsigned bits, bool core) {
    switch (bits) {
        case 1:
        case 4:
        case 8:
        case 24:
            return true;
        case 16:
        case 32:
            return !core;
        default:
            return false;
    }
}

LayoutResult readLayout(std::span<const std::uint8_t> file) {
    const std::uint64_t size = file.size();
    // Eighteen bytes cover the pixel offset at 10 and the header length at 14, the two fields read
    // before that length is known.
    if (size < kFileHeaderBytes + 4) return fail(DibError::Truncated);

    Layout layout;
    layout.pixelOffset = readU32(file, 10);
    const std::uint32_t headerBytes = readU32(file, 14);
    const bool core = headerBytes == kCoreHeaderBytes;
    if (!core && headerBytes < kInfoHeaderBytes) return fail(DibError::BadHeaderSize);
    // Makes the fixed offsets below readable: the last core field ends at byte 26 of at least 26,
    // the last info field at 50 of at least 54. The sum is 64-bit, so a huge header length cannot
    // wrap.
    if (kFileHeaderBytes + headerBytes > size) return fail(DibError::Truncated);

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t compression = kCompressionRgb;
    std::uint32_t coloursUsed = 0;
    if (core) {
        width = readU16(file, 18);
        height = readU16(file, 20);
        layout.bitsPerPixel = readU16(file, 24);
    } else {
        // Signed, unlike the core fields: a negative height marks rows stored from the top down,
        // and a negative width is refused below.
        width = static_cast<std::int32_t>(readU32(file, 18));
        height = static_cast<std::int32_t>(readU32(file, 22));
        layout.bitsPerPixel = readU16(file, 28);
        compression = readU32(file, 30);
        coloursUsed = readU32(file, 46);
    }
    layout.topDown = height < 0;
    height = std::llabs(height);  // 64-bit, so the most negative 32-bit height is safe
    // The pixel limit is inclusive: 4096 x 2048 is exactly kMaxDibPixels and passes, 4096 x 2049
    // does not.
    if (width <= 0 || width > kMaxDibSide || height == 0 || height > kMaxDibSide || width * height > kMaxDibPixels) {
        return fail(DibError::BadDimensions);
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);

    const unsigned bits = layout.bitsPerPixel;
    if (!isDecodedDepth(bits, core)) return fail(DibError::UnsupportedDepth);
    const bool directColour = bits == 16 || bits == 32;
    if (compression == kCompressionBitfields ? !directColour : compression != kCompressionRgb) {
        return fail(DibError::UnsupportedCompression);
    }

    if (directColour) {
        std::uint32_t masks[3] = {0x7C00u, 0x03E0u, 0x001Fu};  // 5-5-5
        if (bits == 32) {
            masks[0] = 0xFF0000u;
            masks[1] = 0x00FF00u;
            masks[2] = 0x0000FFu;
        }
        if (compression == kCompressionBitfields) {
            // A 40-byte header guarantees only 54 bytes, and the three masks end at byte 66.
            if (kMasksOffset + 12 > size) return fail(DibError::Truncated);
            for (int i = 0; i < 3; ++i) masks[i] = readU32(file, kMasksOffset + 4 * i);
        }
        const auto red = channelFromMask(masks[0], bits);
        const auto green = channelFromMask(masks[1], bits);
        const auto blue = channelFromMask(masks[2], bits);
        if (!red || !green || !blue) return fail(DibError::BadBitfields);
        layout.direct = {*red, *green, *blue};
    } else if (bits <= 8) {
        const std::uint64_t tableStart = kFileHeaderBytes + headerBytes;
        const std::uint64_t maximum = std::uint64_t{1} << bits;
        const std::uint64_t entryBytes = core ? 3 : 4;
        std::uint64_t entries = maximum;
        if (core) {
            // The core header has no length field; a shorter table ends where the rows begin.
            if (layout.pixelOffset >= tableStart) {
                // With rows starting at byte 74, an 8-bit core file has (74 - 26) / 3 = 16
                // entries, not 256. Without this, row bytes would be read as colours.
                entries = std::min(entries, (layout.pixelOffset - tableStart) / entryBytes);
            }
        } else if (coloursUsed != 0) {
            // A count above what the depth can index is clamped, so 1000 colours at 4 bits read 16
            // entries. Zero leaves the full table.
            entries = std::min<std::uint64_t>(coloursUsed, maximum);
        }
        if (tableStart + entries * entryBytes > size) return fail(DibError::Truncated);
        layout.palette.reserve(entries);
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::uint64_t at = tableStart + i * entryBytes;
            // Entries are stored blue, green, red; the fourth byte of an info entry is skipped.
            layout.palette.push_back(Rgb{file[at + 2], file[at + 1], file[at]}.argb());
        }
    }

    layout.rowBytes = dibRowBytes(layout.width, bits);
    // The offset is tested first, so that the subtraction cannot wrap. decodeDib and decodeRow
    // check no bounds and rely on this test. Rows count with their padding: 5 pixels at 24 bits
    // fill 15 bytes but take 16.
    if (layout.pixelOffset > size || layout.rowBytes * layout.height > size - layout.pixelOffset) {
        return fail(DibError::PixelsOutsideFile);
    }
    return {DibError::None, std::move(layout)};
}

std::uint32_t paletteColour(const Layout& layout, unsigned index) {
    return index < layout.palette.size() ? layout.palette[index] : kBlack.argb();
}

std::uint32_t directColour(const DirectColour& direct, std::uint32_t pixel) {
    return Rgb{direct.red.extract(pixel), direct.green.extract(pixel), direct.blue.extract(pixel)}.argb();
}

// Expects a whole stored row at `row` and room for `width` pixels at `out`. Padding at the row's
// end is not read.
void decodeRow(const Layout& layout, const std::uint8_t* row, std::uint32_t* out) {
    const int width = layout.width;
    switch (layout.bitsPerPixel) {
        case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            for (int x = 0; x < width; ++x) out[x] = paletteColour(layout, (row[x / 8] >> (7 - x % 8)) & 1u);
            break;
        case 4:
            for (int x = 0; x < width; ++x) {
                out[x] = paletteColour(layout, x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0Fu);
            }
            break;
        case 8:
            for (int x = 0; x < width; ++x) out[x] = paletteColour(layout, row[x]);
            break;
        case 16:
            for (int x = 0; x < width; ++x) {
                out[x] = directColour(layout.direct, std::uint32_t{row[2 * x]} | std::uint32_t{row[2 * x + 1]} << 8);
            }
            break;
        case 24:
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* pixel = row + 3 * x;
                out[x] = Rgb{pixel[2], pixel[1], pixel[0]}.argb();
            }
            break;
        case 32:
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* pixel = row + 4 * x;
                // The top byte is joined in because a bitfield mask may lie there; the default
                // masks ignore it.
                const std::uint32_t value = std::uint32_t{pixel[0]} | std::uint32_t{pixel[1]} << 8 |
                                            std::uint32_t{pixel[2]} << 16 | std::uint32_t{pixel[3]} << 24;
                out[x] = directColour(layout.direct, value);
            }
            break;
        default:
            break;
    }
}

}  // namespace

DibDecodeResult decodeDib(std::span<const std::uint8_t> file) {
    LayoutResult parsed = readLayout(file);
    if (parsed.error != DibError::None) return {parsed.error, {}};
    const Layout& layout = parsed.layout;

    Image image(layout.width, layout.height, kBlack.argb());
    for (int stored = 0; stored < layout.height; ++stored) {
        // Bottom-up files store the lowest picture row first: with a height of 3, stored row 0
        // goes to y = 2.
        const int y = layout.topDown ? stored : layout.height - 1 - stored;
        const std::uint8_t* row = file.data() + layout.pixelOffset + layout.rowBytes * stored;
        decodeRow(layout, row, &image.pixels[static_cast<std::size_t>(y) * layout.width]);
    }
    image.opaque = true;  // every colour is made with Rgb::argb()
    return {DibError::None, std::move(image)};
}

std::optional<Image> decodeBmp(std::span<const std::uint8_t> file) {
    DibDecodeResult result = decodeDib(file);
    if (!result.ok()) return std::nullopt;
    // The explicit move matters: a member of a local is not moved implicitly, so the image would
    // be copied.
    return std::move(result.image);
}

}  // namespace numira
