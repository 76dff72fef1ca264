// Robustness of the BMP decoder: random bytes, random mutations of valid files and
// every truncation of them must be decoded or refused without reading outside the
// buffer (run under AddressSanitizer, each input sits in a heap block of its exact size).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "platform/bmp_writer.h"
#include "platform/dib.h"

namespace numira {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes a copy of `bytes` held in a block of exactly its size, so any read past the
// end is caught, and checks what a decoded picture must look like.
::testing::AssertionResult decodesSafely(const Bytes& bytes, bool* decoded = nullptr) {
    auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    const DibDecodeResult result = decodeDib(std::span<const std::uint8_t>(exact.get(), bytes.size()));
    if (decoded) *decoded = result.ok();
    if (!result.ok()) {
        if (!result.image.pixels.empty()) return ::testing::AssertionFailure() << "refused but holds pixels";
        return ::testing::AssertionSuccess();
    }
    const Image& image = result.image;
    if (image.width < 1 || image.width > kMaxDibSide || image.height < 1 || image.height > kMaxDibSide) {
        return ::testing::AssertionFailure() << "size " << image.width << "x" << image.height;
    }
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        return ::testing::AssertionFailure() << "pixel count " << image.pixels.size();
    }
    for (std::uint32_t pixel : image.pixels) {
        if ((pixel >> 24) != 0xFF) return ::testing::AssertionFailure() << "pixel not opaque";
    }
    return ::testing::AssertionSuccess();
}

BmpFormat formatOf(int bits, BmpHeader header, bool topDown, bool bitfields) {
    BmpFormat format;
    format.bitsPerPixel = bits;
    format.header = header;
    format.topDown = topDown;
    format.bitfields = bitfields;
    return format;
}

// One small valid file per decoding path.
std::vector<Bytes> seedFiles() {
    const BmpFormat formats[] = {
        formatOf(1, BmpHeader::Core12, false, false),  formatOf(4, BmpHeader::Info40, false, false),
        formatOf(8, BmpHeader::V5_124, true, false),   formatOf(16, BmpHeader::Info40, false, true),
        formatOf(16, BmpHeader::V4_108, true, false),  formatOf(24, BmpHeader::Core12, false, false),
        formatOf(24, BmpHeader::V4_108, false, false), formatOf(32, BmpHeader::V5_124, true, true),
        formatOf(32, BmpHeader::Info40, false, false),
    };
    std::vector<Bytes> seeds;
    for (const BmpFormat& format : formats) {
        Image image(7, 5);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) image.at(x, y) = (x + y) % 2 == 0 ? 0xFFFF0000u : 0xFF0000FFu;
        }
        if (format.bitsPerPixel > 1) image.at(3, 2) = 0xFF00FF00u;
        auto bytes = encodeBmp(image, format);
        if (bytes) seeds.push_back(std::move(*bytes));
    }
    return seeds;
}

TEST(DibFuzz, EveryTruncationOfValidFilesIsRefused) {
    const std::vector<Bytes> seeds = seedFiles();
    ASSERT_EQ(seeds.size(), 9u);
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        bool decoded = false;
        ASSERT_TRUE(decodesSafely(seeds[s], &decoded));
        ASSERT_TRUE(decoded) << "seed " << s;
        // The writer's files end with the last padded row, so every byte is needed.
        for (std::size_t length = 0; length < seeds[s].size(); ++length) {
            const Bytes prefix(seeds[s].begin(), seeds[s].begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_TRUE(decodesSafely(prefix, &decoded)) << "seed " << s << ", length " << length;
            EXPECT_FALSE(decoded) << "seed " << s << ", length " << length;
        }
    }
}

// Header fields worth hitting with boundary values: pixel offset, header size, width and
// height of both headers, bit counts, compression, colours used, the three masks.
constexpr std::size_t kFieldOffsets[] = {10, 14, 18, 20, 22, 24, 28, 30, 46, 54, 58, 62};
constexpr std::uint32_t kInterestingValues[] = {
    0,          1,          2,          3,          4,          5,          8,          12,
    16,         24,         32,         40,         52,         56,         64,         108,
    124,        255,        256,        0x7FFF,     0x8000,     0xFFFF,     16383,      16384,
    16385,      0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFC000, 0xFFFFBFFF, 0x0000F800,
    0x000007E0, 0x0000001F, 0x00FF0000, 0xFF000000, 0x00F0F000,
};

void mutate(Bytes& file, std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> anyByte(0, 255);
    switch (kind(random)) {
        case 0:  // one random byte
            if (!file.empty()) file[random() % file.size()] = static_cast<std::uint8_t>(anyByte(random));
            break;
        case 1:  // one flipped bit
            if (!file.empty()) file[random() % file.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 2:
        case 3: {  // a header field set to a boundary value, as 16 or 32 bits
            const std::size_t offset = kFieldOffsets[random() % std::size(kFieldOffsets)];
            const std::uint32_t value = kInterestingValues[random() % std::size(kInterestingValues)];
            const int width = random() % 2 == 0 ? 2 : 4;
            for (int i = 0; i < width && offset + i < file.size(); ++i) {
                file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
            }
            break;
        }
        case 4:  // cut
            file.resize(file.empty() ? 0 : random() % file.size());
            break;
        default:  // random bytes appended
            for (int count = static_cast<int>(random() % 16); count > 0; --count) {
                file.push_back(static_cast<std::uint8_t>(anyByte(random)));
            }
            break;
    }
}

TEST(DibFuzz, MutatedValidFilesNeverReadOutside) {
    const std::vector<Bytes> seeds = seedFiles();
    std::mt19937 random(20240611);
    int decodedCount = 0;
    for (int iteration = 0; iteration < 30000; ++iteration) {
        Bytes file = seeds[static_cast<std::size_t>(iteration) % seeds.size()];
        for (int changes = 1 + static_cast<int>(random() % 4); changes > 0; --changes) mutate(file, random);
        bool decoded = false;
        ASSERT_TRUE(decodesSafely(file, &decoded)) << "iteration " << iteration;
        decodedCount += decoded ? 1 : 0;
    }
    // Mutations inside the rows leave files readable; a decoder refusing everything
    // would pass the checks above without exercising the pixel paths.
    EXPECT_GT(decodedCount, 1000);
}

TEST(DibFuzz, RandomBytesNeverReadOutside) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyByte(0, 255);
    int decodedCount = 0;
    const std::uint32_t headerSizes[] = {12, 40, 108, 124};
    constexpr std::uint8_t kDepths[] = {1, 4, 8, 16, 24, 32};
    for (int iteration = 0; iteration < 20000; ++iteration) {
        Bytes file(random() % 300);
        for (auto& byte : file) byte = static_cast<std::uint8_t>(anyByte(random));
        // Half of them get a plausible header size, pixel offset, depth and a size of
        // a few pixels so that they reach the later checks.
        if (iteration % 2 == 0 && file.size() >= 34) {
            const std::uint32_t header = headerSizes[random() % std::size(headerSizes)];
            file[14] = static_cast<std::uint8_t>(header);
            file[15] = file[16] = file[17] = 0;
            file[10] = static_cast<std::uint8_t>(random() % file.size());
            file[11] = file[12] = file[13] = 0;
            file[18] = static_cast<std::uint8_t>(1 + random() % 8);
            file[19] = file[21] = 0;
            file[header == 12 ? 20 : 22] = static_cast<std::uint8_t>(1 + random() % 4);
            const std::uint8_t bits = kDepths[random() % std::size(kDepths)];
            if (header == 12) {
                file[24] = bits;
                file[25] = 0;
            } else {
                file[20] = file[23] = file[24] = file[25] = 0;
                file[28] = bits;
                file[29] = 0;
                file[30] = random() % 2 == 0 ? 0 : 3;
                file[31] = file[32] = file[33] = 0;
            }
        }
        bool decoded = false;
        ASSERT_TRUE(decodesSafely(file, &decoded)) << "iteration " << iteration;
        decodedCount += decoded ? 1 : 0;
    }
    EXPECT_GT(decodedCount, 100);
}

}  // namespace
}  // namespace numira
