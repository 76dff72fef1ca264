// BMP decoding and writing: byte arrays built here field by field for every header kind
// and depth, the writer's exact layout, round trips through the writer for every format
// and odd width, and the files the decoder must refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/bmp_writer.h"
#include "platform/dib.h"

namespace numira {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Values of the compression field at byte 30 of a file with an info header or larger. Only kRgb
// and kBitfields appear in files that are expected to decode; the other four are patched into
// valid files to provoke UnsupportedCompression.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitfields = 3;
constexpr std::uint32_t kJpeg = 4;
constexpr std::uint32_t kPng = 5;

// Each channel must lie in 0 to 255: nothing is masked, so a larger value would spill into the
// channel above it. The top byte is fixed at 0xFF because decoded pixels are expected to be
// opaque. argb(0x12, 0x34, 0x56) gives 0xFF123456.
constexpr std::uint32_t argb(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t kWhitePixel = argb(255, 255, 255);
constexpr std::uint32_t kBlackPixel = argb(0, 0, 0);
constexpr std::uint32_t kRedPixel = argb(255, 0, 0);
constexpr std::uint32_t kGreenPixel = argb(0, 255, 0);
constexpr std::uint32_t kBluePixel = argb(0, 0, 255);

// Appends little-endian fields, so the hand-built files read like their layout.
class Builder {
public:
    // Keeps the low eight bits and drops the rest. u16 and u32 rely on this, as they pass shifted
    // values on without masking them.
    Builder& u8(std::uint32_t value) {
        m_bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    Builder& u16(std::uint32_t value) { return u8(value).u8(value >> 8); }
    // The inner u16 calls cut each half down to two bytes, so 0x12345678 is stored as 78 56 34 12.
    Builder& u32(std::uint32_t value) { return u16(value).u16(value >> 16); }
    // The cast wraps modulo 2^32, which yields the two's complement bytes: -2 becomes FE FF FF FF.
    // This is how the top-down files store their negative height.
    Builder& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    Builder& repeat(std::uint8_t value, std::size_t count) {
        m_bytes.insert(m_bytes.end(), count, value);
        return *this;
    }
    // "BM", file size (patched by done()), reserved, pixel offset.
    Builder& fileHeader(std::uint32_t pixelOffset) { return u8('B').u8('M').u32(0).u32(0).u32(pixelOffset); }
    // The 40-byte info header (also the start of the larger ones).
    Builder& infoHeader(std::uint32_t size, std::int32_t width, std::int32_t height, int bits,
                        std::uint32_t compression, std::uint32_t imageBytes, std::uint32_t coloursUsed) {
        // The fields start at these file offsets: size 14, width 18, height 22, planes 26, bits
        // 28, compression 30, image bytes 34, the pair of 2835 at 38 and 42, colours used 46, and
        // a last field at 50. They end at 54. The refusal cases patch fields by these offsets, so
        // the order here must not change.
        return u32(size).i32(width).i32(height).u16(1).u16(static_cast<std::uint32_t>(bits)).u32(compression)
            .u32(imageBytes).i32(2835).i32(2835).u32(coloursUsed).u32(0);
    }
    Builder& coreHeader(int width, int height, int bits) {
        // Width and height take two bytes each, which puts size at 14, width at 18, height at 20,
        // planes at 22 and bits at 24. The header ends at 26 and has no field for the number of
        // colours, so a short table can only be recognised from the pixel offset.
        return u32(12).u16(static_cast<std::uint32_t>(width)).u16(static_cast<std::uint32_t>(height)).u16(1)
            .u16(static_cast<std::uint32_t>(bits));
    }
    // Colour table entry behind an info header: four bytes in the order blue, green, red, zero.
    // Behind a core header the entries are three bytes, written with triple().
    Builder& quad(int r, int g, int b) { return u8(b).u8(g).u8(r).u8(0); }
    Builder& triple(int r, int g, int b) { return u8(b).u8(g).u8(r); }
    // Needs fileHeader() to have been called first, because bytes 2 to 5 are overwritten
    // unchecked. A 78-byte file gets 4E 00 00 00 there. The patch goes into a copy, so the
    // builder's own bytes keep the zero.
    Bytes done() {
        Bytes bytes = m_bytes;
        const auto size = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<std::uint8_t>(size >> (8 * i));
        return bytes;
    }

private:
    Bytes m_bytes;
};

// Overwrites in place without a bounds check: offset + 1 must lie inside the file, and for put32
// offset + 3.
void put16(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
void put32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    put16(bytes, offset, value);
    put16(bytes, offset + 2, value >> 16);
}
std::uint32_t get16(const Bytes& bytes, std::size_t offset) { return bytes[offset] | bytes[offset + 1] << 8; }
std::uint32_t get32(const Bytes& bytes, std::size_t offset) {
    // get16 returns an unsigned 32-bit value, so shifting the upper half by 16 cannot run into a
    // sign bit.
    return get16(bytes, offset) | get16(bytes, offset + 2) << 16;
}

Image imageFromRows(const std::vector<std::vector<std::uint32_t>>& rows) {
    // The first row sets the width. There must be at least one row, and no later row may be
    // shorter than the first, or the loop would read past its end.
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.at(x, y) = rows[y][x];
    }
    return image;
}

::testing::AssertionResult samePixels(const Image& actual, const Image& expected) {
    // The size and the pixel count are compared before any pixel is read, because at() is called
    // below with the expected picture's coordinates and a smaller or incomplete picture would be
    // read outside its buffer.
    if (actual.width != expected.width || actual.height != expected.height) {
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", expected "
                                             << expected.width << "x" << expected.height;
    }
    if (actual.pixels.size() != expected.pixels.size()) {
        return ::testing::AssertionFailure() << "pixel count " << actual.pixels.size();
    }
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (actual.at(x, y) != expected.at(x, y)) {
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is 0x" << std::hex
                                                     << actual.at(x, y) << ", expected 0x" << expected.at(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// --- Hand-built files -------------------------------------------------------------

// 3 x 2 at 24 bits, bottom-up: rows of 9 bytes padded to 12.
Bytes rgb24File(std::uint8_t padding) {
    // 54 bytes of headers and two rows of 12 give 78 bytes. The padding value is a parameter so
    // that one case can fill it with 0xEE to show that it is skipped, while the comparison with
    // the writer needs zeros.
    return Builder()
        .fileHeader(54)
        .infoHeader(40, 3, 2, 24, kRgb, 24, 0)
        .triple(255, 255, 255).triple(0, 0, 0).triple(0x12, 0x34, 0x56).repeat(padding, 3)  // bottom row
        .triple(255, 0, 0).triple(0, 255, 0).triple(0, 0, 255).repeat(padding, 3)           // top row
        .done();
}
const std::vector<std::vector<std::uint32_t>> kRgb24Rows = {
    {kRedPixel, kGreenPixel, kBluePixel},
    {kWhitePixel, kBlackPixel, argb(0x12, 0x34, 0x56)},
};

// 5 x 1 at 4 bits with a 3-entry colour table; indices 3 and 15 lie beyond it.
Bytes shortTable4File(std::uint32_t coloursUsed) {
    // The pixel offset is 54 + 3 * 4 = 66, and coloursUsed changes the header field alone, not the
    // table. With 16 the table would have to reach byte 118 of a 70-byte file, which a refusal
    // case uses. In the row, the high half of a byte is the left pixel: 01 23 F0 gives indices 0,
    // 1, 2, 3, 15, and the last half byte and the EE are padding.
    return Builder()
        .fileHeader(66)
        .infoHeader(40, 5, 1, 4, kRgb, 4, coloursUsed)
        .quad(10, 20, 30).quad(40, 50, 60).quad(70, 80, 90)
        .u8(0x01).u8(0x23).u8(0xF0).u8(0xEE)
        .done();
}

// 3 x 2 at 8 bits, top-down, full 256-entry table announced as 0 colours used.
Bytes fullTable8File() {
    Builder builder;
    // The negative height marks the file as top-down, so the first row written is the top one.
    // Entry i is (i, 255 - i, i / 2), which makes a wrong index visible: 128 must come out as
    // (128, 127, 64). Each row is three indices and one padding byte.
    builder.fileHeader(54 + 1024).infoHeader(40, 3, -2, 8, kRgb, 8, 0);
    for (int i = 0; i < 256; ++i) builder.quad(i, 255 - i, i / 2);
    return builder.u8(0).u8(128).u8(255).u8(0xEE).u8(7).u8(7).u8(200).u8(0xEE).done();
}

// 5 x 1 at 16 bits without masks: 5-5-5 with the top bit unused.
Bytes rgb555File() {
    // 0x4210 holds level 16 in every channel, and 16 * 255 / 31 rounds to 132. 0x8000 sets just
    // the unused bit and must read as black. Five pixels take 10 bytes, so the final 0xEEEE is
    // padding up to 12.
    return Builder()
        .fileHeader(54)
        .infoHeader(40, 5, 1, 16, kRgb, 12, 0)
        .u16(0x7FFF).u16(0x4210).u16(0x8000).u16(0x7C00).u16(0x0001).u16(0xEEEE)
        .done();
}

// 3 x 1 at 16 bits, 5-6-5 masks after a 40-byte header.
Bytes bitfields565File() {
    // The three masks sit at bytes 54, 58 and 62, between header and rows, which moves the pixel
    // offset to 66; the refusal cases for bad masks patch these places. 0x0400 is green level 32
    // of 63, and 32 * 255 / 63 rounds to 130.
    return Builder()
        .fileHeader(66)
        .infoHeader(40, 3, 1, 16, kBitfields, 8, 0)
        .u32(0xF800).u32(0x07E0).u32(0x001F)
        .u16(0xF800).u16(0x0400).u16(0x001F).u16(0)
        .done();
}

// 2 x 2 at 32 bits, top-down, 10-10-10 masks inside a 124-byte header.
Bytes bitfields101010V5File() {
    // The rows start at 14 + 124 = 138, because here the masks are part of the header and not an
    // extra block behind it. Channels of ten bits must be scaled down: 512 * 255 / 1023 rounds to
    // 128, 4 to 1 and 8 to 2. The pixel 0xC0000000 has only alpha bits set and must still decode
    // as opaque black.
    return Builder()
        .fileHeader(138)
        .infoHeader(124, 2, -2, 32, kBitfields, 16, 0)
        .u32(0x3FF00000).u32(0x000FFC00).u32(0x000003FF).u32(0xC0000000)  // red, green, blue, alpha
        .u32(0x73524742).repeat(0, 36 + 12).u32(4).u32(0).u32(0).u32(0)
        .u32(1023u << 20 | 512u).u32(1023u << 10)
        .u32(0xC0000000).u32(4u << 20 | 8u << 10 | 1023u)
        .done();
}

// 1 x 2 at 32 bits without masks: blue, green, red, and an unused fourth byte.
Bytes rgb32File() {
    // Bottom-up, so the pixel written first, (1, 2, 3), is the lower one. The fourth bytes 0xAB
    // and 0xCD must not reach the alpha channel.
    return Builder()
        .fileHeader(54)
        .infoHeader(40, 1, 2, 32, kRgb, 8, 0)
        .u8(3).u8(2).u8(1).u8(0xAB)
        .u8(30).u8(20).u8(10).u8(0xCD)
        .done();
}

// 3 x 1 at 8 bits with a core header and a 2-entry table that ends where the rows start.
Bytes coreShortTable8File() {
    // The table spans 32 - 26 = 6 bytes, which is two entries, and index 2 lies beyond it and
    // reads as black. A full table of 256 entries would not fit into these 36 bytes, so the file
    // decodes only if the table is taken to end at the pixel offset. One refusal case moves that
    // offset to 14, in front of the table, and expects Truncated.
    return Builder().fileHeader(32).coreHeader(3, 1, 8).triple(1, 2, 3).triple(4, 5, 6).u8(0).u8(1).u8(2).u8(0).done();
}

// 2 x 1 at 24 bits with a 108-byte header whose mask fields are ignored without bitfields.
Bytes rgb24V4File() {
    // The mask fields name the channels in the reverse of the usual order, so a decoder that
    // applied them to this file would swap red and blue. The rows start at 14 + 108 = 122.
    return Builder()
        .fileHeader(122)
        .infoHeader(108, 2, 1, 24, kRgb, 8, 0)
        .u32(0xFF).u32(0xFF00).u32(0xFF0000).u32(0)
        .u32(0x73524742).repeat(0, 36 + 12)
        .triple(9, 8, 7).triple(200, 100, 0).u16(0)
        .done();
}

// `rows` lists the expected picture from the top row down, whichever way the file stores it.
// `name` becomes part of the test's name, so it must be unique in its list and hold only letters,
// digits and underscores.
struct HandBuiltCase {
    std::string name;
    std::function<Bytes()> build;
    std::vector<std::vector<std::uint32_t>> rows;
};

// GoogleTest finds this function by the parameter's type when it prints a case. Without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const HandBuiltCase& row, std::ostream* out) { *out << row.name; }

class HandBuiltDecode : public ::testing::TestWithParam<HandBuiltCase> {};

TEST_P(HandBuiltDecode, DecodesEveryPixel) {
    const Bytes file = GetParam().build();
    const DibDecodeResult result = decodeDib(file);
    // Stops at a refusal, so that the log gives the reason and not a size mismatch against an
    // empty picture.
    ASSERT_EQ(result.error, DibError::None);
    EXPECT_TRUE(samePixels(result.image, imageFromRows(GetParam().rows)));
}

// Copies kRgb24Rows while it is being initialised, so it must stay below that table: globals of
// one source file are initialised in the order in which they are defined.
const std::vector<HandBuiltCase> kHandBuiltCases = {
    {"Rgb24BottomUpWithPaddingSkipped", [] { return rgb24File(0xEE); }, kRgb24Rows},
    {"SignatureNotChecked",
     [] {
         // Expects a full decode although the first two bytes are wrong. A signature check added
         // to the decoder would break this case.
         Bytes file = rgb24File(0);
         file[0] = 'X';
         file[1] = 'Y';
         return file;
     },
     kRgb24Rows},
    {"TrailingBytesAfterRows",
     [] {
         // The size field at byte 2 still says 78 while the file now has 95 bytes, so decoding
         // must not depend on the two agreeing.
         Bytes file = rgb24File(0);
         file.insert(file.end(), 17, 0x55);
         return file;
     },
     kRgb24Rows},
    {"RowsAfterAGap",
     [] {
         // The rows move from byte 54 to 64 and the pixel offset is patched to match. Reading them
         // right behind the header would give pixels of 0x55.
         Bytes file = rgb24File(0);
         file.insert(file.begin() + 54, 10, 0x55);
         put32(file, 10, 64);
         return file;
     },
     kRgb24Rows},
    {"ShortColourTableIndicesBeyondAreBlack", [] { return shortTable4File(3); },
     {{argb(10, 20, 30), argb(40, 50, 60), argb(70, 80, 90), kBlackPixel, kBlackPixel}}},
    {"ColoursUsedAboveDepthIsCapped",
     [] {
         // The header claims 1000 colours, but 4 bits can address 16, and 16 entries of four bytes
         // are all that lie before the pixel offset 118. 0xF1 selects entries 15 and 1, whose reds
         // are 240 and 16.
         Builder builder;
         builder.fileHeader(54 + 64).infoHeader(40, 2, 1, 4, kRgb, 4, 1000);
         for (int i = 0; i < 16; ++i) builder.quad(i * 16, 0, 0);
         return builder.u8(0xF1).repeat(0, 3).done();
     },
     {{argb(240, 0, 0), argb(16, 0, 0)}}},
    {"FullTable8TopDown", fullTable8File,
     {{argb(0, 255, 0), argb(128, 127, 64), argb(255, 0, 127)},
      {argb(7, 248, 3), argb(7, 248, 3), argb(200, 55, 100)}}},
    {"Rgb555Default", rgb555File,
     {{kWhitePixel, argb(132, 132, 132), kBlackPixel, kRedPixel, argb(0, 0, 8)}}},
    {"Bitfields565AfterInfoHeader", bitfields565File, {{kRedPixel, argb(0, 130, 0), kBluePixel}}},
    {"Bitfields101010InV5HeaderTopDown", bitfields101010V5File,
     {{argb(255, 0, 128), kGreenPixel}, {kBlackPixel, argb(1, 2, 255)}}},
    {"Rgb32FourthByteIgnored", rgb32File, {{argb(10, 20, 30)}, {argb(1, 2, 3)}}},
    {"CoreTableEndsAtPixelOffset", coreShortTable8File, {{argb(1, 2, 3), argb(4, 5, 6), kBlackPixel}}},
    {"V4HeaderMasksIgnoredWithoutBitfields", rgb24V4File, {{argb(9, 8, 7), argb(200, 100, 0)}}},
};

// The generator takes each test's suffix from the case name, so a failing case can be found and
// filtered by name instead of by its index.
INSTANTIATE_TEST_SUITE_P(Dib, HandBuiltDecode, ::testing::ValuesIn(kHandBuiltCases),
                         [](const auto& info) { return info.param.name; });

TEST(Dib, CoreHeaderWidthAndHeightAreSixteenBits) {
    // 259 = 0x0103 pixels wide: a reader of one byte, or of the info header's fields,
    // gets another size.
    constexpr int kWidth = 259;
    // 259 pixels of one bit need 33 bytes, padded to the next multiple of four.
    constexpr std::size_t kRowBytes = 36;
    Builder builder;
    builder.fileHeader(32).coreHeader(kWidth, 2, 1).triple(10, 20, 30).triple(200, 100, 50);
    builder.repeat(0xFF, kRowBytes);                                     // bottom row: all index 1
    // The leftmost pixel is the highest bit of a byte, so 0x80 sets x = 0. Byte 32 covers x = 256
    // to 263, and its third bit from the top, 0x20, is x = 258. A set pixel at each end shows that
    // the row is read over its full width.
    builder.u8(0x80).repeat(0, 31).u8(0x20).repeat(0, kRowBytes - 33);  // top row: x = 0 and 258
    const DibDecodeResult result = decodeDib(builder.done());
    ASSERT_EQ(result.error, DibError::None);
    // The size must be right before the loop below reads pixels, hence the assertions that stop
    // the test.
    ASSERT_EQ(result.image.width, kWidth);
    ASSERT_EQ(result.image.height, 2);
    const std::uint32_t zero = argb(10, 20, 30);
    const std::uint32_t one = argb(200, 100, 50);
    for (int x = 0; x < kWidth; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(result.image.at(x, 0), x == 0 || x == kWidth - 1 ? one : zero);
        EXPECT_EQ(result.image.at(x, 1), one);
    }
}

// --- The writer's layout ----------------------------------------------------------

TEST(BmpWriter, WritesTheSameBytesAsAHandBuiltFile) {
    // Uses the default format, which must therefore mean 24 bits, a 40-byte header and bottom-up
    // rows. The comparison covers the whole file, including zeroed padding and the 2835 fields of
    // infoHeader().
    const auto bytes = encodeBmp(imageFromRows(kRgb24Rows));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, rgb24File(0));
}

struct LayoutCase {
    std::string name;
    BmpFormat format;
    std::uint32_t headerBytes;
    // 14 bytes of file header, the header itself, then any separate masks or the colour table. For
    // Palette8TableOfFive this is 14 + 124 + 5 * 4 = 158; behind a core header an entry counts
    // three bytes.
    std::uint32_t pixelOffset;
    // The pixel offset plus two padded rows, as in 158 + 2 * 4 = 166.
    std::uint32_t fileBytes;
    std::uint32_t compression;
    // Zero stands for a table as long as the depth allows, or for no table: 256 entries at 8 bits
    // are written as 0, but two entries at 8 bits as 2. It is not compared for core headers, which
    // lack the field.
    std::uint32_t coloursUsed;
    std::vector<std::uint32_t> masks;  // red, green, blue at byte 54, when written
};

void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

class BmpWriterLayout : public ::testing::TestWithParam<LayoutCase> {};

// Every case encodes the same 3 x 2 picture of two colours.
TEST_P(BmpWriterLayout, HeaderFieldsAndOffsets) {
    const LayoutCase& row = GetParam();
    // Pure red and blue survive 5-bit and 6-bit channels unchanged, so the same picture can be
    // compared exactly at every depth in the table.
    const Image image = imageFromRows({{kRedPixel, kBluePixel, kRedPixel}, {kBluePixel, kBluePixel, kRedPixel}});
    const auto encoded = encodeBmp(image, row.format);
    ASSERT_TRUE(encoded);
    const Bytes& bytes = *encoded;
    // Must stop the test on a mismatch, because get16 and get32 index the bytes below without a
    // bounds check.
    ASSERT_EQ(bytes.size(), row.fileBytes);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(get32(bytes, 2), row.fileBytes);
    EXPECT_EQ(get32(bytes, 6), 0u);
    EXPECT_EQ(get32(bytes, 10), row.pixelOffset);
    EXPECT_EQ(get32(bytes, 14), row.headerBytes);
    // A core header has narrower fields and ends at byte 26, so the offsets of the other branch
    // would read colour table or pixels here.
    if (row.headerBytes == 12) {
        EXPECT_EQ(get16(bytes, 18), 3u);
        EXPECT_EQ(get16(bytes, 20), 2u);
        EXPECT_EQ(get16(bytes, 22), 1u);
        EXPECT_EQ(get16(bytes, 24), static_cast<std::uint32_t>(row.format.bitsPerPixel));
    } else {
        EXPECT_EQ(get32(bytes, 18), 3u);
        EXPECT_EQ(static_cast<std::int32_t>(get32(bytes, 22)), row.format.topDown ? -2 : 2);
        EXPECT_EQ(get16(bytes, 26), 1u);
        EXPECT_EQ(get16(bytes, 28), static_cast<std::uint32_t>(row.format.bitsPerPixel));
        EXPECT_EQ(get32(bytes, 30), row.compression);
        // The rows are the last thing in the file, so the image size is whatever follows the pixel
        // offset.
        EXPECT_EQ(get32(bytes, 34), row.fileBytes - row.pixelOffset);
        EXPECT_EQ(get32(bytes, 46), row.coloursUsed);
    }
    // An empty list skips the check, whereas {0, 0, 0} demands that the mask fields of a larger
    // header are written as zeros when bitfields are off.
    for (std::size_t i = 0; i < row.masks.size(); ++i) EXPECT_EQ(get32(bytes, 54 + 4 * i), row.masks[i]) << i;
    const DibDecodeResult decoded = decodeDib(bytes);
    ASSERT_EQ(decoded.error, DibError::None);
    EXPECT_TRUE(samePixels(decoded.image, image));
}

// With entries at 0 the writer chooses the table length. The layout cases show the result: two
// colours at 8 bits give a two-entry table behind an info header, but at 4 bits a core header gets
// all 16 entries.
BmpFormat formatOf(int bits, BmpHeader header, bool topDown = false, bool bitfields = false, int entries = 0) {
    BmpFormat format;
    format.bitsPerPixel = bits;
    format.header = header;
    format.topDown = topDown;
    format.bitfields = bitfields;
    format.paletteEntries = entries;
    return format;
}

// Rows: 3 pixels at 1, 4, 8 bits = 4 bytes, at 16 bits 8, at 24 bits 12, at 32 bits 12.
const std::vector<LayoutCase> kLayoutCases = {
    {"Rgb24Info", formatOf(24, BmpHeader::Info40), 40, 54, 78, kRgb, 0, {}},
    {"Rgb24InfoTopDown", formatOf(24, BmpHeader::Info40, true), 40, 54, 78, kRgb, 0, {}},
    {"Rgb24Core", formatOf(24, BmpHeader::Core12), 12, 26, 50, kRgb, 0, {}},
    {"Palette8ShortTable", formatOf(8, BmpHeader::Info40), 40, 62, 70, kRgb, 2, {}},
    {"Palette8FullTable", formatOf(8, BmpHeader::Info40, false, false, 256), 40, 1078, 1086, kRgb, 0, {}},
    {"Palette8TableOfFive", formatOf(8, BmpHeader::V5_124, false, false, 5), 124, 158, 166, kRgb, 5, {}},
    {"Palette4CoreFullTable", formatOf(4, BmpHeader::Core12), 12, 74, 82, kRgb, 0, {}},
    {"Palette4CoreShortTable", formatOf(4, BmpHeader::Core12, false, false, 2), 12, 32, 40, kRgb, 0, {}},
    {"Palette1V4", formatOf(1, BmpHeader::V4_108), 108, 130, 138, kRgb, 0, {}},
    {"Rgb555Info", formatOf(16, BmpHeader::Info40), 40, 54, 70, kRgb, 0, {}},
    {"Bitfields565Info", formatOf(16, BmpHeader::Info40, false, true), 40, 66, 82, kBitfields, 0,
     {0xF800, 0x07E0, 0x001F}},
    {"Rgb555V4NoMasks", formatOf(16, BmpHeader::V4_108), 108, 122, 138, kRgb, 0, {0, 0, 0}},
    {"Bitfields888V5TopDown", formatOf(32, BmpHeader::V5_124, true, true), 124, 138, 162, kBitfields, 0,
     {0xFF0000, 0x00FF00, 0x0000FF}},
    {"Rgb32Info", formatOf(32, BmpHeader::Info40), 40, 54, 78, kRgb, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(BmpWriter, BmpWriterLayout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return info.param.name; });

struct RefusedFormatCase {
    std::string name;
    Image image;
    BmpFormat format;
};

void PrintTo(const RefusedFormatCase& row, std::ostream* out) { *out << row.name; }

class BmpWriterRefuses : public ::testing::TestWithParam<RefusedFormatCase> {};

// Reaching the expectation matters as much as its result: unusable requests must come back as an
// empty result, not as a partly written file.
TEST_P(BmpWriterRefuses, ReturnsNothing) { EXPECT_FALSE(encodeBmp(GetParam().image, GetParam().format)); }

// One colour more than a 1-bit depth or a two-entry table can hold, which is what several refusals
// below depend on. In the other cases the picture itself is fine and the format is at fault.
Image threeColours() { return imageFromRows({{kRedPixel, kGreenPixel, kBluePixel}}); }

BmpFormat withPalette(std::vector<Rgb> palette, int bits = 8) {
    BmpFormat format = formatOf(bits, BmpHeader::Info40);
    format.palette = std::move(palette);
    return format;
}

const std::vector<RefusedFormatCase> kRefusedFormats = {
    {"ThreeColoursInOneBit", threeColours(), formatOf(1, BmpHeader::Info40)},
    {"SeventeenColoursInFourBits",
     [] {
         // The reds 0 to 16 are 17 distinct colours, one more than 4 bits can index. The lambda is
         // called on the spot, since this table stores finished images and not functions.
         Image image(17, 1);
         for (int x = 0; x < 17; ++x) image.at(x, 0) = argb(x, 0, 0);
         return image;
     }(),
     formatOf(4, BmpHeader::Info40)},
    {"ColourMissingFromGivenPalette", threeColours(), withPalette({kRed, Rgb{0, 255, 0}})},
    {"GivenPaletteTooLongForDepth", threeColours(), withPalette({kRed, Rgb{0, 255, 0}, Rgb{0, 0, 255}}, 1)},
    {"TableShorterThanColoursUsed", threeColours(), formatOf(8, BmpHeader::Info40, false, false, 2)},
    {"TableLongerThanDepth", threeColours(), formatOf(4, BmpHeader::Info40, false, false, 17)},
    {"TopDownCore", threeColours(), formatOf(24, BmpHeader::Core12, true)},
    {"SixteenBitsCore", threeColours(), formatOf(16, BmpHeader::Core12)},
    {"ThirtyTwoBitsCore", threeColours(), formatOf(32, BmpHeader::Core12)},
    {"BitfieldsWith24Bits", threeColours(), formatOf(24, BmpHeader::Info40, false, true)},
    {"BitfieldsWith8Bits", threeColours(), formatOf(8, BmpHeader::V5_124, false, true)},
    {"TwoBits", threeColours(), formatOf(2, BmpHeader::Info40)},
    {"EmptyImage", Image(), formatOf(24, BmpHeader::Info40)},
    {"WiderThanTheDecoderReads", Image(kMaxDibSide + 1, 1), formatOf(1, BmpHeader::Info40)},
    {"PixelsMissing",
     [] {
         // Leaves three pixels in a picture that still claims 2 x 2, so the writer has to compare
         // the count with the size before it walks the rows.
         Image image(2, 2);
         image.pixels.pop_back();
         return image;
     }(),
     formatOf(24, BmpHeader::Info40)},
};

INSTANTIATE_TEST_SUITE_P(BmpWriter, BmpWriterRefuses, ::testing::ValuesIn(kRefusedFormats),
                         [](const auto& info) { return info.param.name; });

// Tells rounding from truncation. 130 * 31 / 255 is about 15.8, so the nearest level is 16, which
// reads back as 132; cutting off would store 15 and read back 123. In the last two rows, 5 is
// nearer to level 1 of 31 and 3 is nearer to level 0.
TEST(BmpWriter, SixteenBitColoursGoToTheNearestLevel) {
    struct Row {
        bool bitfields;
        Rgb written;
        Rgb read;
    };
    const Row rows[] = {
        {false, {130, 130, 130}, {132, 132, 132}},  // 5 bits: level 16
        {false, {250, 250, 250}, {247, 247, 247}},  // 5 bits: level 30
        {true, {132, 130, 8}, {132, 130, 8}},       // levels 16, 32, 1 are exact
        {true, {5, 3, 5}, {8, 4, 8}},               // 5-6-5: level 1 each
        {true, {3, 1, 3}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "bitfields " << row.bitfields << ", written " << int{row.written.r} << ","
                                        << int{row.written.g} << "," << int{row.written.b});
        Image image(1, 1, row.written.argb());
        const auto bytes = encodeBmp(image, formatOf(16, BmpHeader::Info40, false, row.bitfields));
        ASSERT_TRUE(bytes);
        const auto decoded = decodeBmp(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->at(0, 0), row.read.argb());
    }
}

// --- Round trips through the writer -----------------------------------------------

struct RoundTripFormat {
    BmpFormat format;
    bool givenPalette = false;  // pass the colours as the palette instead of building one
};

std::string describe(const RoundTripFormat& row) {
    // Indexed by the numeric value of BmpHeader, so the names must stay in the order of its
    // enumerators.
    static const char* const kHeaderNames[] = {"core", "info", "v4", "v5"};
    const BmpFormat& format = row.format;
    std::string text = std::to_string(format.bitsPerPixel) + " bits, " +
                       kHeaderNames[static_cast<int>(format.header)] + (format.topDown ? ", top-down" : "") +
                       (format.bitfields ? ", bitfields" : "");
    if (format.paletteEntries != 0) text += ", table of " + std::to_string(format.paletteEntries);
    if (row.givenPalette) text += ", given palette";
    return text;
}

// Leaves out the combinations that the writer refuses, so a failed encode in the round trip is a
// real failure. The loops yield 94 formats: 21 for each of the depths 1, 4 and 8, then 12, 7 and
// 12 for 16, 24 and 32 bits.
std::vector<RoundTripFormat> roundTripFormats() {
    const BmpHeader headers[] = {BmpHeader::Core12, BmpHeader::Info40, BmpHeader::V4_108, BmpHeader::V5_124};
    std::vector<RoundTripFormat> formats;
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        for (BmpHeader header : headers) {
            const bool core = header == BmpHeader::Core12;
            if (core && (bits == 16 || bits == 32)) continue;
            for (bool topDown : {false, true}) {
                if (core && topDown) continue;
                for (bool bitfields : {false, true}) {
                    if (bitfields && bits != 16 && bits != 32) continue;
                    formats.push_back({formatOf(bits, header, topDown, bitfields)});
                    // Depths with a palette get here only with bitfields false, so each variant is
                    // added once. Besides the table chosen by the writer, they are tried with a
                    // full table of 1 << bits entries and with a palette given by the caller.
                    if (bits <= 8) {
                        formats.push_back({formatOf(bits, header, topDown, false, 1 << bits)});
                        formats.push_back({formatOf(bits, header, topDown, false, 0), true});
                    }
                }
            }
        }
    }
    return formats;
}

// Distinct colours the format stores exactly: 16-bit pixels only keep 0 and 255 in
// every channel at both 5 and 6 bits.
std::vector<Rgb> exactColours(int bits) {
    std::vector<Rgb> colours;
    if (bits == 16) {
        for (int i = 0; i < 8; ++i) {
            // Each of the three low bits of i switches one channel fully on or off: i = 5 gives
            // (255, 0, 255).
            const auto level = [i](int bit) { return static_cast<std::uint8_t>(i & bit ? 255 : 0); };
            colours.push_back(Rgb{level(1), level(2), level(4)});
        }
        return colours;
    }
    // No more colours than the depth can index, because the same list is also passed as the
    // palette. Red equals i, which keeps the colours distinct even though i * 73 wraps around in a
    // byte.
    const int count = bits <= 8 ? 1 << bits : 256;
    for (int i = 0; i < count; ++i) {
        colours.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i * 73)});
    }
    return colours;
}

Image patternPicture(int width, int height, const std::vector<Rgb>& colours) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // `colours` must not be empty, as the index is taken modulo its size. Drawing from
            // this list alone guarantees that a given palette contains what the picture uses.
            image.at(x, y) = colours[static_cast<std::size_t>(x * 5 + y * 11 + (x ^ y)) % colours.size()].argb();
        }
    }
    return image;
}

TEST(Dib, RoundTripEveryFormatAndRowPadding) {
    // Picked around the row padding. At 24 bits, widths 1, 2, 3 and 4 need 1, 2, 3 and 0 padding
    // bytes; at 1 bit, 8 pixels fill one byte and 9 need a second, while 31 fit into a 4-byte row
    // and 33 need 8 bytes.
    const int widths[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 17, 31, 33};
    for (const RoundTripFormat& row : roundTripFormats()) {
        SCOPED_TRACE(describe(row));
        const std::vector<Rgb> colours = exactColours(row.format.bitsPerPixel);
        BmpFormat format = row.format;
        if (row.givenPalette) format.palette = colours;
        for (int width : widths) {
            for (int height : {1, 2, 5}) {
                SCOPED_TRACE(testing::Message() << width << " x " << height);
                const Image picture = patternPicture(width, height, colours);
                const auto bytes = encodeBmp(picture, format);
                ASSERT_TRUE(bytes);
                const DibDecodeResult decoded = decodeDib(*bytes);
                ASSERT_EQ(decoded.error, DibError::None);
                EXPECT_TRUE(samePixels(decoded.image, picture));
            }
        }
    }
}

TEST(Dib, GivenPaletteInAnotherOrder) {
    // The picture uses three colours of a four-entry table given in another order; the
    // indexes must still find the right entries.
    const Image picture = imageFromRows({{kRedPixel, kGreenPixel}, {kBluePixel, kRedPixel}});
    // Red must become index 3, green 2 and blue 0. White is not used by the picture, but it must
    // keep its entry or the indices behind it would shift.
    BmpFormat format = withPalette({Rgb{0, 0, 255}, kWhite, Rgb{0, 255, 0}, kRed});
    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        format.bitsPerPixel = bits;
        const auto bytes = encodeBmp(picture, format);
        ASSERT_TRUE(bytes);
        // All four entries are written and counted, including the unused one. Neither depth is
        // filled by four colours, so the field is not 0.
        EXPECT_EQ(get32(*bytes, 46), 4u);
        const auto decoded = decodeBmp(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_TRUE(samePixels(*decoded, picture));
    }
}

// --- Refusals ---------------------------------------------------------------------

struct RefusalCase {
    std::string name;
    std::function<Bytes()> build;
    DibError error;
};

// Works on its own copy of a finished file. The change comes after done(), so a file that is cut
// still announces its old length at byte 2.
Bytes mutated(Bytes file, const std::function<void(Bytes&)>& change) {
    change(file);
    return file;
}

void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class DibRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DibRefuses, WithTheReason) {
    const Bytes file = GetParam().build();
    const DibDecodeResult result = decodeDib(file);
    EXPECT_EQ(result.error, GetParam().error);
    // A refusal must not leave a partial picture behind, and decodeBmp must refuse the same file.
    EXPECT_TRUE(result.image.pixels.empty());
    EXPECT_FALSE(decodeBmp(file));
}

// rgb24File: 54 bytes of headers and 2 rows of 12 bytes, 78 in all.
RefusalCase onRgb24(std::string name, std::function<void(Bytes&)> change, DibError error) {
    // The change is captured by value, because the stored function runs long after this call has
    // returned and a reference would dangle.
    return {std::move(name), [change] { return mutated(rgb24File(0), change); }, error};
}

// `base` is a plain function pointer, so the builders that take an argument are wrapped in lambdas
// without captures, which convert to one.
RefusalCase on(std::string name, Bytes (*base)(), std::function<void(Bytes&)> change, DibError error) {
    return {std::move(name), [base, change] { return mutated(base(), change); }, error};
}

auto cutTo(std::size_t size) {
    return [size](Bytes& file) { file.resize(size); };
}
auto set32(std::size_t offset, std::uint32_t value) {
    return [offset, value](Bytes& file) { put32(file, offset, value); };
}
auto set16(std::size_t offset, std::uint32_t value) {
    return [offset, value](Bytes& file) { put16(file, offset, value); };
}

// The limits are hit by one byte where possible. A header size of 65 is one more than the 64 bytes
// behind the file header, a pixel offset of 55 makes the rows end at 79 of 78 bytes, and a cut to
// 17 ends inside the header size field. Where a file has two defects, the expected error also
// fixes which check comes first.
const std::vector<RefusalCase> kRefusals = {
    onRgb24("EmptyFile", cutTo(0), DibError::Truncated),
    onRgb24("EndsBeforeHeaderSize", cutTo(17), DibError::Truncated),
    onRgb24("EndsInsideInfoHeader", cutTo(40), DibError::Truncated),
    onRgb24("EndsInsideLastRow", cutTo(77), DibError::PixelsOutsideFile),
    onRgb24("EndsAfterHeaders", cutTo(54), DibError::PixelsOutsideFile),
    onRgb24("HeaderSizeBeyondFile", set32(14, 65), DibError::Truncated),
    onRgb24("HeaderSizeHuge", set32(14, 0xFFFFFFFF), DibError::Truncated),
    onRgb24("HeaderSizeZero", set32(14, 0), DibError::BadHeaderSize),
    onRgb24("HeaderSizeBetweenCoreAndInfo", set32(14, 16), DibError::BadHeaderSize),
    onRgb24("HeaderSizeJustBelowInfo", set32(14, 39), DibError::BadHeaderSize),
    onRgb24("PixelOffsetBeyondFile", set32(10, 1000), DibError::PixelsOutsideFile),
    onRgb24("PixelOffsetHuge", set32(10, 0xFFFFFFFF), DibError::PixelsOutsideFile),
    onRgb24("PixelOffsetLeavesRowsShort", set32(10, 55), DibError::PixelsOutsideFile),
    onRgb24("WidthZero", set32(18, 0), DibError::BadDimensions),
    onRgb24("HeightZero", set32(22, 0), DibError::BadDimensions),
    onRgb24("WidthNegative", set32(18, static_cast<std::uint32_t>(-3)), DibError::BadDimensions),
    onRgb24("WidthAboveLimit", set32(18, kMaxDibSide + 1), DibError::BadDimensions),
    onRgb24("HeightAboveLimit", set32(22, kMaxDibSide + 1), DibError::BadDimensions),
    onRgb24("TopDownHeightAboveLimit", set32(22, static_cast<std::uint32_t>(-(kMaxDibSide + 1))),
            DibError::BadDimensions),
    onRgb24("MostNegativeHeight", set32(22, 0x80000000u), DibError::BadDimensions),
    // 16384 x 16384 would decode into a gigabyte: refused on the header alone.
    onRgb24("PixelCountAboveLimit",
            [](Bytes& file) {
                // Either side at its limit is accepted alone, as the two AtLimit cases below show,
                // so the product is what gets refused. The rows are missing as well, so
                // BadDimensions also proves that the count is checked before them.
                put32(file, 18, kMaxDibSide);
                put32(file, 22, kMaxDibSide);
            },
            DibError::BadDimensions),
    onRgb24("PixelCountAtLimitRowsMissing",
            [](Bytes& file) {
                // Expects the size to pass and the missing rows to be reported, which makes the
                // pixel limit inclusive.
                put32(file, 18, 4096);
                put32(file, 22, static_cast<std::uint32_t>(kMaxDibPixels / 4096));
            },
            DibError::PixelsOutsideFile),
    onRgb24("WidthAtLimitRowsMissing", set32(18, kMaxDibSide), DibError::PixelsOutsideFile),
    onRgb24("HeightAtLimitRowsMissing", set32(22, static_cast<std::uint32_t>(-kMaxDibSide)),
            DibError::PixelsOutsideFile),
    onRgb24("BitCountZero", set16(28, 0), DibError::UnsupportedDepth),
    onRgb24("BitCountTwo", set16(28, 2), DibError::UnsupportedDepth),
    onRgb24("BitCountSixtyFour", set16(28, 64), DibError::UnsupportedDepth),
    on("Rle8", fullTable8File, set32(30, kRle8), DibError::UnsupportedCompression),
    on("Rle4", [] { return shortTable4File(3); }, set32(30, kRle4), DibError::UnsupportedCompression),
    onRgb24("Jpeg", set32(30, kJpeg), DibError::UnsupportedCompression),
    onRgb24("Png", set32(30, kPng), DibError::UnsupportedCompression),
    onRgb24("UnknownCompression", set32(30, 0x12345678), DibError::UnsupportedCompression),
    onRgb24("BitfieldsWith24Bits", set32(30, kBitfields), DibError::UnsupportedCompression),
    on("BitfieldsWith8Bits", fullTable8File, set32(30, kBitfields), DibError::UnsupportedCompression),
    on("ColourTableBeyondFile", [] { return shortTable4File(16); }, [](Bytes&) {}, DibError::Truncated),
    on("FullColourTableBeyondFile", [] { return shortTable4File(0); }, [](Bytes&) {}, DibError::Truncated),
    on("MasksBeyondFile", bitfields565File, cutTo(60), DibError::Truncated),
    on("EmptyMask", bitfields565File, set32(58, 0), DibError::BadBitfields),
    on("MaskWithHole", bitfields565File, set32(54, 0xF0F0), DibError::BadBitfields),
    on("MaskWiderThanPixel", bitfields565File, set32(62, 0x1F0000), DibError::BadBitfields),
    on("Core16Bits", coreShortTable8File, set16(24, 16), DibError::UnsupportedDepth),
    on("Core32Bits", coreShortTable8File, set16(24, 32), DibError::UnsupportedDepth),
    on("CoreEndsInsideHeader", coreShortTable8File, cutTo(25), DibError::Truncated),
    on("CoreWidthAboveLimit", coreShortTable8File, set16(18, 40000), DibError::BadDimensions),
    on("CoreTableBeyondFileWhenRowsComeFirst", coreShortTable8File, set32(10, 14), DibError::Truncated),
};

INSTANTIATE_TEST_SUITE_P(Dib, DibRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace numira
