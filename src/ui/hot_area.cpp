/*
 * Walks a screen's table of hot areas to draw, highlight and hit-test them, and passes clicks on
 * to the navigator. Table order matters: later pictures are drawn over earlier ones, and where
 * areas overlap a click runs their actions in that order.
 */
#include "ui/hot_area.h"

#include "ui/bitmap_drawing.h"

namespace numira {

void drawHotAreas(Host& host, Canvas& canvas, std::span<const HotArea> areas) {
    for (const HotArea& area : areas)
        if (area.normal) drawBitmapFile(host, canvas, area.picture.x, area.picture.y, area.normal);
}

void hoverHotAreas(Host& host, Canvas& canvas, std::span<const HotArea> areas, int x, int y, HoverLights* lights,
                   std::size_t firstLight) {
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const HotArea& area = areas[index];
        if (!area.normal) continue;
        // An area with no highlighted picture counts as not inside, so it keeps its normal picture
        // and the null path is not drawn.
        const bool inside = area.bounds.contains(x, y) && area.highlighted;
        if (!needsDrawing(lights, firstLight + index, inside)) continue;
        drawBitmapFile(host, canvas, area.picture.x, area.picture.y, inside ? area.highlighted : area.normal);
    }
}

bool anyAreaContains(std::span<const HotArea> areas, int x, int y) {
    for (const HotArea& area : areas)
        if (area.action != ClickAction::None && area.bounds.contains(x, y)) return true;
    return false;
}

std::optional<HotArea> lastAreaAt(std::span<const HotArea> areas, int x, int y) {
    std::optional<HotArea> last;
    for (const HotArea& area : areas)
        if (area.action != ClickAction::None && area.bounds.contains(x, y)) last = area;
    return last;
}

bool clickHotAreas(Navigator& navigator, std::span<const HotArea> areas, int x, int y) {
    bool matched = false;
    for (const HotArea& area : areas) {
        if (!area.bounds.contains(x, y)) continue;
        switch (area.action) {
            // This continues the loop, not just the switch, so an area without an action leaves
            // `matched` as it was.
            case ClickAction::None: continue;
            case ClickAction::GoToScreen: navigator.goToScreen(area.target); break;
            case ClickAction::LogOut: navigator.logOut(); break;
        }
        matched = true;
    }
    return matched;
}

}  // namespace numira
