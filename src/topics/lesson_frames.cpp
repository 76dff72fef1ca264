/*
 * Derives the navigation of every lesson page from one table in reading order, and passes the
 * current screen's entry to the shared frame code for painting, clicks and hovering. On a screen
 * outside the table these three do nothing.
 */
#include "topics/lesson_frames.h"

#include <array>
#include <optional>

namespace numira {
namespace {

// Every lesson page in reading order within its topic; the exercise set follows the
// last one. Sub-page 0 means the page's section has no sub-pages.
struct LessonPage {
    ScreenId code;
    int topic;
    int section;
    int subPage;
};

// The order is the navigation: neighbours become the back and forward targets, so a topic's pages
// must stay together. The settings table uses the same indices.
constexpr std::array<LessonPage, 29> kLessonPages{{
    {21, 1, 1, 1}, {2101, 1, 1, 2}, {211, 1, 2, 0}, {212, 1, 3, 0},
    {22, 2, 1, 0}, {221, 2, 2, 1}, {22101, 2, 2, 2}, {222, 2, 3, 0},
    {23, 3, 1, 0}, {231, 3, 2, 1}, {23101, 3, 2, 2}, {23102, 3, 2, 3}, {23103, 3, 2, 4},
    {232, 3, 3, 1}, {23201, 3, 3, 2}, {23202, 3, 3, 3}, {23203, 3, 3, 4},
    {24, 4, 1, 0}, {241, 4, 2, 1}, {24101, 4, 2, 2}, {24102, 4, 2, 3},
    {242, 4, 3, 1}, {24201, 4, 3, 2}, {24202, 4, 3, 3},
    {25, 5, 1, 1}, {2501, 5, 1, 2}, {251, 5, 2, 1}, {25101, 5, 2, 2}, {252, 5, 3, 0},
}};

std::array<TopicPageSettings, kLessonPages.size()> buildSettings() {
    std::array<TopicPageSettings, kLessonPages.size()> all{};
    for (std::size_t i = 0; i < kLessonPages.size(); ++i) {
        const LessonPage& page = kLessonPages[i];
        // The index tests come first, so no neighbour is read outside the table.
        const bool first = i == 0 || kLessonPages[i - 1].topic != page.topic;
        const bool last = i + 1 == kLessonPages.size() || kLessonPages[i + 1].topic != page.topic;
        TopicPageSettings& s = all[i];
        s.topic = page.topic;
        s.section = page.section;
        s.subPage = page.subPage;
        s.nav.back = first ? kTopicMenu : kLessonPages[i - 1].code;
        s.nav.forward = last ? topicExercisePage(page.topic) : kLessonPages[i + 1].code;
        // For example 221 gets back 22, forward 22101 and next sub-page 22101; 22101 gets previous
        // sub-page 221 but no next one, because 222 is in section 3.
        if (page.subPage > 1) s.previousSubPage = kLessonPages[i - 1].code;
        if (page.subPage > 0 && !last && kLessonPages[i + 1].section == page.section)
            s.nextSubPage = kLessonPages[i + 1].code;
    }
    return all;
}

const std::array<TopicPageSettings, kLessonPages.size()>& settingsTable() {
    // Built at the first call and kept until the program ends, so the pointers that
    // lessonPageSettings hands out stay valid.
    static const auto table = buildSettings();
    return table;
}

}  // namespace

const TopicPageSettings* lessonPageSettings(ScreenId page) {
    for (std::size_t i = 0; i < kLessonPages.size(); ++i)
        if (kLessonPages[i].code == page) return &settingsTable()[i];
    return nullptr;
}

void paintLessonFrame(Program& program, Host& host, Canvas& canvas) {
    if (const TopicPageSettings* page = lessonPageSettings(program.shell.screen))
        paintTopicPageFrame(host, canvas, *page);
}

void clickLessonFrame(Program& program, Host& host, int x, int y) {
    if (const TopicPageSettings* page = lessonPageSettings(program.shell.screen))
        clickTopicFrame(program, host, *page, x, y);
}

void hoverLessonFrame(Program& program, Host& host, int x, int y) {
    // No canvas is passed in for hovering, so it draws on the host's direct canvas.
    if (const TopicPageSettings* page = lessonPageSettings(program.shell.screen))
        lessonPageHover(host, host.directCanvas(), *page, x, y);
}

}  // namespace numira
