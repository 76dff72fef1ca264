// The navigation strip at the bottom of every screen but the title picture:
// KONIEC (log-out), TÉMY, a third picture without action, HRY, back and forward.
#pragma once

#include <optional>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/hot_area.h"
#include "ui/hover_lights.h"
#include "ui/page_context.h"

namespace numira {

struct NavTargets {
    ScreenId back;
    std::optional<ScreenId> forward;  // the forward button is drawn only where there is one
};

void drawNavBar(Host& host, Canvas& canvas, const NavTargets& targets);
// Lights the button under the pointer and makes the pointer the hand on a button. With
// `lights` (the screen's), only a button whose look changes is drawn.
void hoverNavBar(Host& host, Canvas& canvas, const NavTargets& targets, int x, int y, HoverLights* lights = nullptr);
// Whether the point is on one of the bar's buttons (pages tear down their answer
// boxes before the bar acts).
bool navBarHit(const NavTargets& targets, int x, int y);
// The button under the point with its action, if any.
std::optional<HotArea> navBarButtonAt(const NavTargets& targets, int x, int y);
// Runs the button under the point; returns whether there was one.
bool clickNavBar(Navigator& navigator, const NavTargets& targets, int x, int y);

}  // namespace numira
