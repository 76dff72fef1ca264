/*
 * Paints a strip of up to six pictures, lights the active ones under the pointer and turns clicks
 * into screen changes or a log-out. One fixed table holds bounds and pictures; a second, built per
 * call from the page's targets, pairs the same bounds with actions. The forward button drops out
 * of drawing, hovering and clicking alike when the targets name no forward screen.
 */
#include "ui/nav_bar.h"

#include <array>
#include <vector>

#include "ui/bitmap_drawing.h"
#include "ui/hot_area.h"

namespace numira {
namespace {

constexpr int kBarTop = 530;
constexpr int kBarBottom = 550;

enum class Button { LogOut, Topics, Decoration, Games, Back, Forward };

struct BarButton {
    Button button;
    HotArea look;
};

// The order matters: clickTable takes rows by number, and hoverNavBar passes the row number on
// with the lights. The Decoration row has empty bounds and no highlighted picture.
const std::array<BarButton, 6> kButtons{{
    {Button::LogOut, {Rect::inclusive(10, kBarTop, 80, kBarBottom), {10, 530}, "bmp/tmpl02.bmp", "bmp/tmpl03.bmp"}},
    {Button::Topics, {Rect::inclusive(95, kBarTop, 155, kBarBottom), {95, 532}, "bmp/tmpl04.bmp", "bmp/tmpl05.bmp"}},
    {Button::Decoration, {Rect{}, {170, 531}, "bmp/tmpl06.bmp", nullptr}},
    {Button::Games, {Rect::inclusive(225, kBarTop, 265, kBarBottom), {225, 532}, "bmp/tmpl08.bmp", "bmp/tmpl09.bmp"}},
    {Button::Back, {Rect::inclusive(704, kBarTop, 734, kBarBottom), {704, 535}, "bmp/tmpl10.bmp", "bmp/tmpl11.bmp"}},
    {Button::Forward, {Rect::inclusive(754, kBarTop, 784, kBarBottom), {754, 535}, "bmp/tmpl12.bmp", "bmp/tmpl13.bmp"}},
}};

bool shown(Button button, const NavTargets& targets) { return button != Button::Forward || targets.forward; }

HotArea clickArea(const Rect& bounds, ClickAction action, ScreenId target = 0) {
    return {bounds, {}, nullptr, nullptr, action, target};
}

std::vector<HotArea> clickTable(const NavTargets& targets) {
    // Row 2, the Decoration, has no action and is left out. A new button with an action needs an
    // entry here as well as its row in kButtons, or navBarHit would report it while a click finds
    // nothing.
    std::vector<HotArea> areas = {
        clickArea(kButtons[0].look.bounds, ClickAction::LogOut),
        clickArea(kButtons[1].look.bounds, ClickAction::GoToScreen, kTopicMenu),
        clickArea(kButtons[3].look.bounds, ClickAction::GoToScreen, kGamesMenu),
        clickArea(kButtons[4].look.bounds, ClickAction::GoToScreen, targets.back),
    };
    if (targets.forward) areas.push_back(clickArea(kButtons[5].look.bounds, ClickAction::GoToScreen, *targets.forward));
    return areas;
}

}  // namespace

void drawNavBar(Host& host, Canvas& canvas, const NavTargets& targets) {
    for (const BarButton& b : kButtons)
        if (shown(b.button, targets)) drawBitmapFile(host, canvas, b.look.picture.x, b.look.picture.y, b.look.normal);
}

void hoverNavBar(Host& host, Canvas& canvas, const NavTargets& targets, int x, int y, HoverLights* lights) {
    static_assert(kButtons.size() <= HoverLights::kNavBarLights);
    for (std::size_t index = 0; index < kButtons.size(); ++index) {
        const BarButton& b = kButtons[index];
        // The third picture never reacts to the pointer.
        if (!shown(b.button, targets) || !b.look.highlighted) continue;
        // Handing over one area at a time keeps index equal to the row number, so Back stays 4
        // although row 2 is skipped.
        hoverHotAreas(host, canvas, std::span(&b.look, 1), x, y, lights, index);
    }
    if (navBarHit(targets, x, y)) host.setPointer(PointerShape::Hand);
}

// The buttons with an action, as clickTable lists them, without building the table:
// every pointer move asks.
bool navBarHit(const NavTargets& targets, int x, int y) {
    for (const BarButton& b : kButtons)
        if (b.button != Button::Decoration && shown(b.button, targets) && b.look.bounds.contains(x, y)) return true;
    return false;
}

// The area comes from clickTable, so it carries bounds, action and target, but its picture paths
// are null.
std::optional<HotArea> navBarButtonAt(const NavTargets& targets, int x, int y) {
    return lastAreaAt(clickTable(targets), x, y);
}

bool clickNavBar(Navigator& navigator, const NavTargets& targets, int x, int y) {
    return clickHotAreas(navigator, clickTable(targets), x, y);
}

}  // namespace numira
