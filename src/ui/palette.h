// The colours the program's pictures and charts share.
#pragma once

#include "platform/image.h"

namespace numira::palette {

inline constexpr Rgb kPaper{0xFF, 0xF8, 0xE7};
inline constexpr Rgb kInk{0x2B, 0x2D, 0x42};
inline constexpr Rgb kSky{0x4F, 0xA3, 0xE0};
inline constexpr Rgb kGrass{0x6C, 0xC0, 0x4A};
inline constexpr Rgb kSun{0xFF, 0xD2, 0x3F};
inline constexpr Rgb kCoral{0xFF, 0x6B, 0x6B};
inline constexpr Rgb kViolet{0x9B, 0x5D, 0xE5};
inline constexpr Rgb kWood{0xC6, 0x8B, 0x59};
inline constexpr Rgb kMist{0xE3, 0xE7, 0xEE};

// The colour of topic 1..5.
inline constexpr Rgb topicColour(int topic) {
    constexpr Rgb kColours[] = {kSky, kGrass, kSun, kCoral, kViolet};
    return kColours[(topic - 1) % 5];
}

// `colour` taken `share` (0..1) of the way to `towards`.
inline constexpr Rgb mixed(Rgb colour, Rgb towards, double share) {
    const auto channel = [share](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(from + (to - from) * share + 0.5);
    };
    return {channel(colour.r, towards.r), channel(colour.g, towards.g), channel(colour.b, towards.b)};
}

// The small buttons of topic 1..5's pages: a light fill and a frame in its colour,
// dark enough to show on white.
inline constexpr Rgb buttonFill(int topic) { return mixed(topicColour(topic), Rgb{255, 255, 255}, 0.8); }
inline constexpr Rgb buttonFrame(int topic) { return mixed(topicColour(topic), kInk, 0.35); }

}  // namespace numira::palette
