// A plain 32-bit pixel image (0xAARRGGBB, rows top-down), the currency between the
// bitmap decoder, the screen and the off-screen buffers of the block animation.
#pragma once

#include <cstdint>
#include <vector>

namespace numira {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    constexpr std::uint32_t argb() const {
        return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    }
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kLightGrey{192, 192, 192};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row after row from the top
    // Set by whoever hands out one decoded picture many times (never 0 then), so the
    // screen can tell the same picture drawn again at the same place; 0: unknown. A
    // copy whose pixels are changed must set it to 0.
    std::uint64_t version = 0;
    // Set where every pixel is known to be opaque (alpha 0xFF), so the screen copies
    // the pixels as they are. A copy whose pixels are changed must clear it.
    bool opaque = false;
    // Device pixels per pixel in each direction: a copy of a screen drawn at a scale
    // keeps the screen's own pixels, (width * scale) x (height * scale) of them, so
    // that it goes back unchanged. Pictures from files have 1; `at` is only for them.
    int scale = 1;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0xFFFFFFFFu)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace numira
