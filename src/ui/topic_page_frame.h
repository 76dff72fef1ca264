// What every topic page draws first: the background with the four section buttons,
// the navigation bar, the topic's title, the section markers and, on sections with
// sub-pages, the sub-page buttons and digits. Also the hover every lesson page shares
// and the click tests of the section and sub-page buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/nav_bar.h"

namespace numira {

// Per section button 1..4: its target where it is not the section's first page.
using SectionTargets = std::array<std::optional<ScreenId>, 4>;

// Section button `section` (1..4) leads to `target`; the others to their first pages.
constexpr SectionTargets sectionLeadsTo(int section, ScreenId target) {
    SectionTargets targets{};
    targets[static_cast<std::size_t>(section - 1)] = target;
    return targets;
}

// The highlights the frame's hover uses (the bar's, then the frame's buttons').
inline constexpr std::size_t kTopicFrameLights = HoverLights::kScreenLights + 8;

struct TopicPageSettings {
    int topic;             // 1..5
    int section;           // 1..4: the section the page belongs to (4 = exercise set)
    int subPage = 0;       // 1.. on sections with sub-pages, else 0
    int subPageCount = 0;  // the section's pages, on sections with sub-pages (their digits)
    NavTargets nav;
    // Targets of the previous and next sub-page buttons (pages of sections with sub-pages).
    std::optional<ScreenId> previousSubPage;
    std::optional<ScreenId> nextSubPage;
    SectionTargets sections = {};
    // The sections of the topic opened since logging in (bit s - 1 for section s).
    std::uint8_t openedSections = 0;
    // The screen's highlights: a move draws only the buttons whose look changes.
    HoverLights* hoverLights = nullptr;
};

void paintTopicPageFrame(Host& host, Canvas& canvas, const TopicPageSettings& page);
// The hover of all lesson pages: bar, section buttons, sub-page buttons.
void lessonPageHover(Host& host, Canvas& canvas, const TopicPageSettings& page, int x, int y);
// The section buttons' screens for topic T: 2T, 2T1, 2T2, 2T3.
ScreenId sectionScreen(int topic, int section);

// The bar and the four section buttons only (pages without sub-page buttons).
void hoverBarAndSectionButtons(Host& host, Canvas& canvas, const TopicPageSettings& page, int x, int y);

// Whether the point is on a button that leaves the page (bar, section or sub-page
// button with a target): pages tear down their answer boxes first.
bool topicFrameHit(const TopicPageSettings& page, int x, int y);
// Where the frame's button under the point leads: its screen, or `current` for the
// bar's log-out (which leaves through the log-in); nullopt off the buttons. Pages
// that prepare for leaving ask this before the frame acts.
std::optional<ScreenId> topicFrameTarget(const TopicPageSettings& page, ScreenId current, int x, int y);
// Runs the bar, the section buttons and the sub-page buttons under the point.
bool clickTopicFrame(Navigator& navigator, const TopicPageSettings& page, int x, int y);

}  // namespace numira
