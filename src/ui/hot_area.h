// Hot areas: rectangles of a screen that react to clicks and whose picture is drawn
// highlighted while the pointer is over them. Each screen keeps a table of them.
#pragma once

#include <span>

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

struct HotArea {
    Rect bounds;              // built with Rect::inclusive: every side belongs to the area
    Point picture{};          // where its pictures go
    const char* normal = nullptr;       // nullptr: the area has no picture
    const char* highlighted = nullptr;  // nullptr: no highlighted look
};

// What a click on an area does.
enum class ClickAction { None, GoToScreen, LogOut };

struct ClickArea {
    Rect bounds;
    ClickAction action;
    ScreenId target = 0;
};

// Draws the normal look of every area that has a picture.
void drawHotAreas(Host& host, Canvas& canvas, std::span<const HotArea> areas);
// Redraws every area's picture: highlighted while the pointer is inside, else normal.
void hoverHotAreas(Host& host, Canvas& canvas, std::span<const HotArea> areas, int x, int y);
// Runs, in order, the action of every area that contains the point (where areas
// overlap, all run and the last screen set wins). Returns whether any area matched.
bool clickAreas(Program& program, Host& host, std::span<const ClickArea> areas, int x, int y);
bool anyAreaContains(std::span<const ClickArea> areas, int x, int y);

}  // namespace numira
