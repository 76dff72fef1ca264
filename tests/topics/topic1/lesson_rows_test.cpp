// Topic 1's lesson rows: every button of every page leads where the page's table
// says.
#include <gtest/gtest.h>

#include <optional>

#include "topic1_page_fixture.h"
#include "support/room_pages.h"

namespace numira {
namespace {

using testing::Topic1PageFixture;

// Clicks each of ten navigation points on each of topic 1's four lesson pages and compares the
// screen reached with a table. The targets of a page are matched to the buttons by position alone,
// so both arrays have to be changed together.
struct Button {
    const char* name;
    Point at;
};
const Button kButtons[] = {
    {"back", {710, 540}},          {"forward", {760, 540}},   {"previous sub-page", {660, 250}},
    {"next sub-page", {720, 250}}, {"section 1", {660, 115}}, {"section 2", {660, 150}},
    {"section 3", {660, 180}},     {"section 4", {660, 215}}, {"topics", {120, 540}},
    {"games", {240, 540}},
};

struct PageCase {
    ScreenId screen;
    // Targets in the order of kButtons; nullopt: the button does nothing.
    std::array<std::optional<ScreenId>, 10> targets;
};
const PageCase kPages[] = {
    {21, {2, 211, 2101, 2101, 21, 211, 212, 213, 2, 3}},
    {2101, {2, 211, 21, 21, 21, 211, 212, 213, 2, 3}},
    {211, {21, 212, std::nullopt, std::nullopt, 21, 211, 212, 213, 2, 3}},
    {212, {211, 213, std::nullopt, std::nullopt, 21, 211, 212, 213, 2, 3}},
};

// Compares the table with the topic's own list of lesson pages, so that a page missing here fails
// instead of going untested.
TEST(Topic1Navigation, TheTableHasEveryPageOfTheTopic) {
    testing::expectEveryPageInTable(topic1LessonPages(), kPages, &PageCase::screen);
}

TEST(Topic1Navigation, EveryButtonLeadsWhereThePageSays) {
    for (const PageCase& page : kPages)
        for (std::size_t button = 0; button < std::size(kButtons); ++button) {
            // A click can change the screen, so each pair of page and button gets a new program.
            // Without a target the page itself is expected, which means the click must not leave
            // it.
            Topic1PageFixture fixture(page.screen);
            fixture.click(kButtons[button].at.x, kButtons[button].at.y);
            EXPECT_EQ(fixture.screen(), page.targets[button].value_or(page.screen))
                << "screen " << page.screen << ", " << kButtons[button].name;
        }
}

}  // namespace
}  // namespace numira
