// Hot areas: rectangles of a screen that react to clicks and whose picture is drawn
// highlighted while the pointer is over them. Each screen keeps one table of them;
// one function walks it for painting, one for hovering and one for clicking.
#pragma once

#include <optional>
#include <span>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/hover_lights.h"
#include "ui/page_context.h"

namespace numira {

// What a click on an area does.
enum class ClickAction { None, GoToScreen, LogOut };

struct HotArea {
    Rect bounds;                        // built with Rect::inclusive: every side belongs to the area
    Point picture{};                    // where its pictures go
    const char* normal = nullptr;       // nullptr: the area has no picture
    const char* highlighted = nullptr;  // nullptr: no highlighted look
    ClickAction action = ClickAction::None;
    ScreenId target = 0;  // for GoToScreen
};

// Draws the normal look of every area that has a picture.
void drawHotAreas(Host& host, Canvas& canvas, std::span<const HotArea> areas);
// Redraws every area's picture: highlighted while the pointer is inside, else normal.
// With `lights`, area k is highlight firstLight + k and only an area whose look changes
// is drawn.
void hoverHotAreas(Host& host, Canvas& canvas, std::span<const HotArea> areas, int x, int y,
                   HoverLights* lights = nullptr, std::size_t firstLight = 0);
// Runs, in order, the action of every area that contains the point (where areas
// overlap, all run and the last screen set wins). Returns whether any area matched.
bool clickHotAreas(Navigator& navigator, std::span<const HotArea> areas, int x, int y);
// Whether an area with an action contains the point.
bool anyAreaContains(std::span<const HotArea> areas, int x, int y);
// The last area with an action that contains the point (the one whose screen a click
// there sets), if any.
std::optional<HotArea> lastAreaAt(std::span<const HotArea> areas, int x, int y);

}  // namespace numira
