// Rows of device pixels written in blocks: a pixel at a time is several times slower
// than the block copies the C library does.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace numira {

// Sets `count` pixels from `to` on to `colour`: a few one by one, then each copy
// doubles what is done.
inline void fillPixels(std::uint32_t* to, std::size_t count, std::uint32_t colour) {
    constexpr std::size_t kOneByOne = 16;
    const std::size_t first = std::min(count, kOneByOne);
    for (std::size_t k = 0; k < first; ++k) to[k] = colour;
    for (std::size_t done = first; done < count;) {
        const std::size_t step = std::min(done, count - done);
        std::memcpy(to + done, to, step * sizeof(std::uint32_t));
        done += step;
    }
}

}  // namespace numira
