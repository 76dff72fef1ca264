// Encoding Images as BMP files: file header, one of the four bitmap headers, optional
// bitfield masks and colour table, then the padded rows.
#include "platform/bmp_writer.h"

#include <unordered_map>

#include "platform/dib.h"

namespace numira {
namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionBitfields = 3;
constexpr std::uint32_t kColourSpaceSrgb = 0x73524742;  // 'sRGB'
constexpr std::uint32_t kIntentImages = 4;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// The bits that each channel takes within a pixel value; each mask is one unbroken run of bits.
struct Masks {
    std::uint32_t red, green, blue;
};
constexpr Masks kMasks555{0x7C00, 0x03E0, 0x001F};
constexpr Masks kMasks565{0xF800, 0x07E0, 0x001F};
constexpr Masks kMasks888{0xFF0000, 0x00FF00, 0x0000FF};

// These sizes must equal the number of bytes encodeBmp writes for each header, because the pixel
// offset is calculated from them.
std::uint32_t headerBytes(BmpHeader header) {
    switch (header) {
        case BmpHeader::Core12:
            return 12;
        case BmpHeader::Info40:
            return 40;
        case BmpHeader::V4_108:
            return 108;
        case BmpHeader::V5_124:
            return 124;
    }
    return 40;
}

// Appends numbers to a byte vector it does not own, low byte first as BMP requires: u16(0x1234)
// adds 0x34, then 0x12. Wider values are cut down to the width written.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    void u8(std::uint32_t value) { m_bytes.push_back(static_cast<std::uint8_t>(value)); }
    void u16(std::uint32_t value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value) {
        u16(value);
        u16(value >> 16);
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }

private:
    std::vector<std::uint8_t>& m_bytes;
};

// Drops the alpha byte, so pixels that differ only in alpha share one table entry.
constexpr std::uint32_t rgbOf(std::uint32_t argb) { return argb & 0xFFFFFFu; }

struct IndexedColours {
    std::vector<Rgb> table;
    std::unordered_map<std::uint32_t, std::uint32_t> indexOf;  // rgb -> first table index
};

// The given palette (it must hold every colour of the image) or the image's colours in
// the order they first appear; nullopt when they do not fit `maximum` entries.
std::optional<IndexedColours> indexColours(const Image& image, const std::vector<Rgb>& given, std::size_t maximum) {
    IndexedColours colours;
    if (!given.empty()) {
        if (given.size() > maximum) return std::nullopt;
        colours.table = given;
        for (std::size_t i = 0; i < given.size(); ++i) {
            // emplace keeps the existing entry for a repeated colour, so pixels use its first
            // index while the table keeps its full length.
            colours.indexOf.emplace(rgbOf(given[i].argb()), static_cast<std::uint32_t>(i));
        }
        for (std::uint32_t pixel : image.pixels) {
            if (!colours.indexOf.contains(rgbOf(pixel))) return std::nullopt;
        }
        return colours;
    }
    for (std::uint32_t pixel : image.pixels) {
        const std::uint32_t rgb = rgbOf(pixel);
        if (colours.indexOf.contains(rgb)) continue;
        // The limit is tested only when a new colour turns up, so an image with exactly `maximum`
        // colours still fits.
        if (colours.table.size() == maximum) return std::nullopt;
        colours.indexOf.emplace(rgb, static_cast<std::uint32_t>(colours.table.size()));
        colours.table.push_back(Rgb{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                    static_cast<std::uint8_t>(rgb)});
    }
    return colours;
}

// Rounds an 8-bit channel to the nearest level of `mask` and puts it in place.
std::uint32_t packChannel(std::uint8_t value, std::uint32_t mask) {
    // The shift is the position of the mask's lowest set bit, so the mask must not be zero.
    // Example: value 200 with mask 0x07E0 gives shift 5 and maximum 63; (200 * 63 + 127) / 255 is
    // 49, stored as 49 << 5.
    int shift = 0;
    while (((mask >> shift) & 1u) == 0) ++shift;
    const std::uint32_t maximum = mask >> shift;
    return ((value * maximum + 127) / 255) << shift;
}

std::uint32_t packPixel(std::uint32_t argb, const Masks& masks) {
    return packChannel(static_cast<std::uint8_t>(argb >> 16), masks.red) |
           packChannel(static_cast<std::uint8_t>(argb >> 8), masks.green) |
           packChannel(static_cast<std::uint8_t>(argb), masks.blue);
}

// Checks all that the later steps rely on: a known depth, options the header can express, and one
// pixel for each position. The sides are checked before the product, so no negative number is
// converted to size_t.
bool formatIsStorable(const Image& image, const BmpFormat& format) {
    const int bits = format.bitsPerPixel;
    const bool core = format.header == BmpHeader::Core12;
    const bool depthKnown = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool directColour = bits == 16 || bits == 32;
    if (!depthKnown || (core && (directColour || format.topDown))) return false;
    if (format.bitfields && !directColour) return false;
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxDibSide || image.height > kMaxDibSide) {
        return false;
    }
    return image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

// Appends one row of the image. Palette depths look up each colour with at(), so indexColours must
// have accepted the whole image before.
void writeRow(const Image& image, int y, const BmpFormat& format, const IndexedColours& colours,
              const Masks& masks, std::uint64_t rowBytes, std::vector<std::uint8_t>& bytes) {
    ByteWriter out(bytes);
    const std::size_t rowStart = bytes.size();
    const int bits = format.bitsPerPixel;
    if (bits <= 8) {
        const int perByte = 8 / bits;
        for (int x = 0; x < image.width; x += perByte) {
            std::uint32_t packed = 0;
            for (int k = 0; k < perByte; ++k) {
                const std::uint32_t index = x + k < image.width ? colours.indexOf.at(rgbOf(image.at(x + k, y))) : 0;
                // The leftmost pixel takes the highest bits. At 4 bits, indices 2 and 5 become
                // 0x25; positions past the right edge are filled with index 0.
                packed |= index << (8 - bits * (k + 1));
            }
            out.u8(packed);
        }
    } else {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (bits == 16) {
                out.u16(packPixel(pixel, masks));
            } else {
                // Pixel bytes go out as blue, green, red, which is also what the 8-8-8 masks
                // describe when read as a little-endian number.
                out.u8(pixel);
                out.u8(pixel >> 8);
                out.u8(pixel >> 16);
                if (bits == 32) out.u8(0);
            }
        }
    }
    // BMP rows end on a four-byte boundary: three 24-bit pixels take 9 bytes and get 3 zeros.
    out.zeros(rowStart + rowBytes - bytes.size());
}

}  // namespace

// Settles the colour table and all sizes first, because the headers at the front hold the file
// size and the pixel offset. Then it appends headers, masks, table and rows in file order.
std::optional<std::vector<std::uint8_t>> encodeBmp(const Image& image, const BmpFormat& format) {
    if (!formatIsStorable(image, format)) return std::nullopt;
    const int bits = format.bitsPerPixel;
    const bool core = format.header == BmpHeader::Core12;

    IndexedColours colours;
    std::size_t tableEntries = 0;
    if (bits <= 8) {
        const std::size_t maximum = std::size_t{1} << bits;
        auto indexed = indexColours(image, format.palette, maximum);
        if (!indexed) return std::nullopt;
        colours = std::move(*indexed);
        if (format.paletteEntries < 0) return std::nullopt;
        // Deeper formats skip this block, so they have no table and format.palette is not used.
        tableEntries = format.paletteEntries != 0 ? static_cast<std::size_t>(format.paletteEntries)
                       : core                     ? maximum
                                                  : colours.table.size();
        // An explicit length may exceed the colours in use but not the depth: a 4-bit image with 5
        // colours accepts 5 to 16 entries.
        if (tableEntries > maximum || tableEntries < colours.table.size()) return std::nullopt;
    }
    // Without bitfields, 16-bit pixels are 5-5-5, the layout BMP prescribes when no masks are
    // given.
    const Masks masks = bits == 32 ? kMasks888 : format.bitfields ? kMasks565 : kMasks555;

    const std::uint32_t header = headerBytes(format.header);
    // With the 40-byte header the masks follow it as 12 extra bytes; the longer headers have
    // fields for them, already counted in their size.
    const bool masksAfterHeader = format.bitfields && format.header == BmpHeader::Info40;
    const std::uint64_t tableBytes = tableEntries * (core ? 3 : 4);
    // A 16-bit file with the 40-byte header and masks has its pixels at 14 + 40 + 12 = 66. An
    // 8-bit core file with a full table has them at 14 + 12 + 768 = 794.
    const std::uint64_t pixelOffset = kFileHeaderBytes + header + (masksAfterHeader ? 12 : 0) + tableBytes;
    const std::uint64_t rowBytes = dibRowBytes(static_cast<std::uint64_t>(image.width), static_cast<unsigned>(bits));
    const std::uint64_t imageBytes = rowBytes * static_cast<std::uint64_t>(image.height);
    const std::uint64_t fileBytes = pixelOffset + imageBytes;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(fileBytes);
    ByteWriter out(bytes);
    out.u8('B');
    out.u8('M');
    out.u32(static_cast<std::uint32_t>(fileBytes));
    out.u32(0);
    out.u32(static_cast<std::uint32_t>(pixelOffset));

    // The header opens with its own size, by which a reader tells the four kinds apart.
    out.u32(header);
    if (core) {
        out.u16(static_cast<std::uint32_t>(image.width));
        out.u16(static_cast<std::uint32_t>(image.height));
        out.u16(1);
        out.u16(static_cast<std::uint32_t>(bits));
    } else {
        // A full table is written as length 0: 256 entries at 8 bits give 0, while 200 entries
        // give 200.
        const bool fullTable = bits <= 8 && tableEntries == (std::size_t{1} << bits);
        out.i32(image.width);
        // A negative height marks rows stored from the top down.
        out.i32(format.topDown ? -image.height : image.height);
        out.u16(1);
        out.u16(static_cast<std::uint32_t>(bits));
        out.u32(format.bitfields ? kCompressionBitfields : kCompressionRgb);
        out.u32(static_cast<std::uint32_t>(imageBytes));
        out.i32(kPixelsPerMetre);
        out.i32(kPixelsPerMetre);
        out.u32(fullTable ? 0 : static_cast<std::uint32_t>(tableEntries));
        out.u32(0);  // all colours important
        if (format.header != BmpHeader::Info40 || format.bitfields) {
            // The longer headers have mask fields even when no masks apply, so zeros keep the
            // later fields in place.
            const Masks written = format.bitfields ? masks : Masks{0, 0, 0};
            out.u32(written.red);
            out.u32(written.green);
            out.u32(written.blue);
        }
        // The fields add up to the declared size: 40 + 12 + 4 + 4 + 48 = 108, and the 16 bytes of
        // the longest header make 124.
        if (format.header != BmpHeader::Info40) {
            out.u32(0);  // alpha mask
            out.u32(kColourSpaceSrgb);
            out.zeros(36 + 12);  // end points and gamma, unused with sRGB
        }
        if (format.header == BmpHeader::V5_124) {
            out.u32(kIntentImages);
            out.zeros(12);  // no colour profile, reserved
        }
    }

    for (std::size_t i = 0; i < tableEntries; ++i) {
        // Entries beyond the colours in use are filled with black; core entries have three bytes,
        // the others a fourth that is zero.
        const Rgb colour = i < colours.table.size() ? colours.table[i] : kBlack;
        out.u8(colour.b);
        out.u8(colour.g);
        out.u8(colour.r);
        if (!core) out.u8(0);
    }
    for (int stored = 0; stored < image.height; ++stored) {
        // Bottom-up files begin with the last row: with a height of 3, stored row 0 is image row
        // 2.
        const int y = format.topDown ? stored : image.height - 1 - stored;
        writeRow(image, y, format, colours, masks, rowBytes, bytes);
    }
    return bytes;
}

}  // namespace numira
