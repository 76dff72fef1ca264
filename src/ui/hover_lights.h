// Which highlights of the screen shown a pointer move left lit: a move draws a button
// again only when it goes from lit to normal or back, so a move that changes nothing
// draws nothing and one that changes a highlight draws just that highlight. A paint
// may draw over any of them (in their normal look), so a paint forgets those within its
// area (all of them where their area or the paint's is not known); the next move draws
// each once more.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace numira {

class HoverLights {
public:
    // Highlights 0 .. kNavBarLights - 1 are the navigation bar's; a screen numbers its
    // own from kScreenLights on.
    static constexpr std::size_t kNavBarLights = 8;
    static constexpr std::size_t kScreenLights = kNavBarLights;

    // Whether highlight `index`, drawn within `area`, has to be drawn to show it `lit`;
    // notes it as drawn so. Highlights past the 64th are always drawn.
    bool needsDrawing(std::size_t index, bool lit, const Rect& area = kClientRect) {
        if (index >= kLights) return true;
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((m_known & bit) != 0 && ((m_lit & bit) != 0) == lit) return false;
        m_known |= bit;
        m_lit = lit ? m_lit | bit : m_lit & ~bit;
        m_areas[index] = area;
        return true;
    }
    // Forgets the highlights a paint of `painted` may have drawn over; every one when
    // the paint's area is not known.
    void forget(std::optional<Rect> painted = std::nullopt) {
        if (!painted) {
            m_known = 0;
            return;
        }
        for (std::size_t index = 0; index < kLights; ++index)
            if (!m_areas[index].intersected(*painted).isEmpty()) m_known &= ~(std::uint64_t{1} << index);
    }

private:
    static constexpr std::size_t kLights = 64;
    std::uint64_t m_lit = 0;
    std::uint64_t m_known = 0;  // bit set: the screen shows that highlight as m_lit says
    std::array<Rect, kLights> m_areas{};
};

// Where the highlights live: the lights of the screen shown, or none (every move draws
// every highlight).
inline bool needsDrawing(HoverLights* lights, std::size_t index, bool lit, const Rect& area = kClientRect) {
    return !lights || lights->needsDrawing(index, lit, area);
}

}  // namespace numira
