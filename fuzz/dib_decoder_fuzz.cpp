// The BMP decoder on any bytes (each input in a block of its exact size, so a read past
// its end is caught): a refused file holds no pixels; a decoded picture is within the
// limits, holds width x height opaque pixels, and decodes the same when written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/bmp_writer.h"
#include "platform/dib.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DibDecodeResult result = decodeDib(std::span<const std::uint8_t>(data, size));
    if (!result.ok()) {
        if (!result.image.pixels.empty()) std::abort();
        return 0;
    }
    const Image& image = result.image;
    if (image.width < 1 || image.height < 1 || image.width > kMaxDibSide || image.height > kMaxDibSide ||
        std::int64_t{image.width} * image.height > kMaxDibPixels)
        std::abort();
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        std::abort();
    for (std::uint32_t pixel : image.pixels)
        if ((pixel >> 24) != 0xFF) std::abort();
    const std::optional<std::vector<std::uint8_t>> again = encodeBmp(image);
    if (!again) std::abort();
    const DibDecodeResult reread = decodeDib(*again);
    if (!reread.ok() || reread.image.pixels != image.pixels) std::abort();
    return 0;
}
