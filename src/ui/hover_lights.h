// Which highlights of the screen shown a pointer move left lit: a move draws a button
// again only when it goes from lit to normal or back, so a move that changes nothing
// draws nothing and one that changes a highlight draws just that highlight. A paint
// may draw over any of them (in their normal look, or not at all where it is clipped),
// so every paint forgets them; the next move draws each once more.
#pragma once

#include <cstddef>
#include <cstdint>

namespace numira {

class HoverLights {
public:
    // Highlights 0 .. kNavBarLights - 1 are the navigation bar's; a screen numbers its
    // own from kScreenLights on.
    static constexpr std::size_t kNavBarLights = 8;
    static constexpr std::size_t kScreenLights = kNavBarLights;

    // Whether highlight `index` has to be drawn to show it `lit`; notes it as drawn so.
    // Highlights past the 64th are always drawn.
    bool needsDrawing(std::size_t index, bool lit) {
        if (index >= 64) return true;
        const std::uint64_t bit = std::uint64_t{1} << index;
        if ((m_known & bit) != 0 && ((m_lit & bit) != 0) == lit) return false;
        m_known |= bit;
        m_lit = lit ? m_lit | bit : m_lit & ~bit;
        return true;
    }
    void forget() { m_known = 0; }

private:
    std::uint64_t m_lit = 0;
    std::uint64_t m_known = 0;  // bit set: the screen shows that highlight as m_lit says
};

// Where the highlights live: the lights of the screen shown, or none (every move draws
// every highlight).
inline bool needsDrawing(HoverLights* lights, std::size_t index, bool lit) {
    return !lights || lights->needsDrawing(index, lit);
}

}  // namespace numira
