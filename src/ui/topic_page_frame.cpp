/*
 * Draws the frame shared by topic pages, highlights its buttons under the pointer and turns clicks
 * on them into screen changes. Two sets of areas are at work: fixed tables with pictures serve
 * painting and hover, while a list built from the page's settings on each query serves the click
 * tests. Both take their rectangles from the same tables, so what lights up and what reacts stay
 * aligned. The navigation bar is handled by its own functions, called beside the frame's.
 */
#include "ui/topic_page_frame.h"

#include <array>
#include <span>
#include <string>

#include "ui/bitmap_drawing.h"
#include "ui/hot_area.h"

namespace numira {
namespace {

const std::array<HotArea, 4> kSectionButtons{{
    {Rect::inclusive(652, 106, 764, 132), {652, 106}, "bmp/tmpl37.bmp", "bmp/tmpl41.bmp"},
    {Rect::inclusive(652, 138, 764, 164), {652, 138}, "bmp/tmpl38.bmp", "bmp/tmpl42.bmp"},
    {Rect::inclusive(653, 171, 765, 197), {653, 171}, "bmp/tmpl39.bmp", "bmp/tmpl43.bmp"},
    {Rect::inclusive(653, 203, 765, 229), {653, 203}, "bmp/tmpl40.bmp", "bmp/tmpl44.bmp"},
}};

// The arrows (657..707 and 708..759, 245..265) react three pixels beyond their outer
// edges too: nothing else lies there.
const std::array<HotArea, 2> kSubPageButtons{{
    {Rect::inclusive(654, 242, 707, 268), {657, 245}, "bmp/tmpl50.bmp", "bmp/tmpl52.bmp"},
    {Rect::inclusive(708, 242, 762, 268), {708, 245}, "bmp/tmpl51.bmp", "bmp/tmpl53.bmp"},
}};

// The frame's highlights after the bar's; a page's own come after them.
constexpr std::size_t kSectionLights = HoverLights::kScreenLights;
// The bar, section buttons and sub-page buttons share one set of highlights, so their index ranges
// must not overlap: the four section buttons come first, then the two arrows.
constexpr std::size_t kSubPageLights = kSectionLights + kSectionButtons.size();
static_assert(kSubPageLights + kSubPageButtons.size() <= kTopicFrameLights);

constexpr std::array<Point, 4> kSectionMarkers{{{773, 114}, {773, 145}, {772, 179}, {772, 212}}};

constexpr std::array<const char*, 5> kTopicTitles{"bmp/tmpl32.bmp", "bmp/tmpl33.bmp", "bmp/tmpl34.bmp",
                                                  "bmp/tmpl35.bmp", "bmp/tmpl36.bmp"};

// No pictures and no drawing position: such an area is only tested and followed, not drawn.
HotArea goTo(const Rect& bounds, ScreenId target) {
    return {bounds, {}, nullptr, nullptr, ClickAction::GoToScreen, target};
}

// The frame's buttons that lead somewhere, made without memory of their own: every
// pointer move asks whether it is over one.
class FrameClicks {
public:
    // A section without a target of its own falls back to its first page. An arrow without a
    // target adds no area, so it is drawn but a click on it does nothing here.
    explicit FrameClicks(const TopicPageSettings& page) {
        for (int section = 1; section <= 4; ++section) {
            const auto index = static_cast<std::size_t>(section - 1);
            const ScreenId target = page.sections[index].value_or(sectionScreen(page.topic, section));
            add(goTo(kSectionButtons[index].bounds, target));
        }
        if (page.previousSubPage) add(goTo(kSubPageButtons[0].bounds, *page.previousSubPage));
        if (page.nextSubPage) add(goTo(kSubPageButtons[1].bounds, *page.nextSubPage));
    }
    // The span points into this object, so it must not outlive it; a temporary passed straight to
    // a call lives until that call's full expression ends.
    operator std::span<const HotArea>() const { return {m_areas.data(), m_count}; }

private:
    void add(const HotArea& area) { m_areas.at(m_count++) = area; }
    std::array<HotArea, kSectionButtons.size() + kSubPageButtons.size()> m_areas{};
    std::size_t m_count = 0;
};

FrameClicks frameClicks(const TopicPageSettings& page) { return FrameClicks(page); }

}  // namespace

// For topic 2, section 1 gives 22 and section 3 gives 22 * 10 + 2 = 222; section 4 gives 223, the
// same as topicExercisePage(2).
ScreenId sectionScreen(int topic, int section) {
    const ScreenId first = topicFirstPage(topic);
    return section == 1 ? first : first * 10 + static_cast<ScreenId>(section - 1);
}

void paintTopicPageFrame(Host& host, Canvas& canvas, const TopicPageSettings& page) {
    drawBitmapFile(host, canvas, 0, 0, "bmp/tmpl29.bmp");
    drawNavBar(host, canvas, page.nav);
    drawBitmapFile(host, canvas, 71, 14, kTopicTitles[static_cast<std::size_t>(page.topic - 1)]);
    for (int section = 1; section <= 4; ++section) {
        const Point at = kSectionMarkers[static_cast<std::size_t>(section - 1)];
        // With openedSections 5 (binary 101), sections 1 and 3 count as opened; the page's own
        // section takes its marker before this is considered.
        const bool opened = (page.openedSections >> (section - 1)) & 1u;
        drawBitmapFile(host, canvas, at.x, at.y,
                       section == page.section ? "bmp/tmpl30.bmp"
                       : opened                ? "bmp/otvorena.bmp"
                                               : "bmp/tmpl31.bmp");
    }
    if (page.subPage > 0) {
        drawHotAreas(host, canvas, kSubPageButtons);
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        for (int k = 1; k <= page.subPageCount; ++k) {
            canvas.setTextColor(k == page.subPage ? kRed : kBlack);
            canvas.textOut(657 + 15 * k, 75, std::to_string(k));
        }
        // The last digit may have been drawn in red, which would otherwise carry over to text
        // drawn later.
        canvas.setTextColor(kBlack);
    }
}

void hoverBarAndSectionButtons(Host& host, Canvas& canvas, const TopicPageSettings& page, int x, int y) {
    hoverNavBar(host, canvas, page.nav, x, y, page.hoverLights);
    hoverHotAreas(host, canvas, kSectionButtons, x, y, page.hoverLights, kSectionLights);
}

void lessonPageHover(Host& host, Canvas& canvas, const TopicPageSettings& page, int x, int y) {
    hoverBarAndSectionButtons(host, canvas, page, x, y);
    hoverHotAreas(host, canvas, kSubPageButtons, x, y, page.hoverLights, kSubPageLights);
}

bool topicFrameHit(const TopicPageSettings& page, int x, int y) {
    return navBarHit(page.nav, x, y) || anyAreaContains(frameClicks(page), x, y);
}

std::optional<ScreenId> topicFrameTarget(const TopicPageSettings& page, ScreenId current, int x, int y) {
    // The frame's buttons are asked before the bar, and the result is a copy, so it outlives the
    // temporary list.
    std::optional<HotArea> button = lastAreaAt(frameClicks(page), x, y);
    if (!button) button = navBarButtonAt(page.nav, x, y);
    if (!button) return std::nullopt;
    return button->action == ClickAction::GoToScreen ? button->target : current;
}

bool clickTopicFrame(Navigator& navigator, const TopicPageSettings& page, int x, int y) {
    const bool bar = clickNavBar(navigator, page.nav, x, y);
    // Both calls run before the results are joined; writing them directly around || would skip the
    // frame whenever the bar reports a click.
    const bool frame = clickHotAreas(navigator, frameClicks(page), x, y);
    return bar || frame;
}

}  // namespace numira
