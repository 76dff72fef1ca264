// Where every button of topic 2's pages leads, clicked on the scripted host: the bar's
// back and forward arrows, the topics and games buttons, the four section buttons and
// the two sub-page buttons (which do nothing outside the lessons' section).
#include <gtest/gtest.h>

#include <optional>

#include "topics/topic2/topic2_page_fixture.h"
#include "support/room_pages.h"

namespace numira {
namespace {

enum Button { Back, Forward, Topics, Games, Section1, Section2, Section3, Section4, PreviousSubPage, NextSubPage };
constexpr Point kButtonPoints[] = {
    {720, 540}, {770, 540}, {125, 540}, {245, 540}, {700, 120},
    {700, 150}, {700, 185}, {700, 215}, {680, 255}, {735, 255},
};
constexpr const char* kButtonNames[] = {
    "back",      "forward",           "topics",       "games", "section 1", "section 2", "section 3",
    "section 4", "previous sub-page", "next sub-page"};

struct PageTargets {
    ScreenId page;
    // By button; empty where the button does nothing on the page.
    std::optional<ScreenId> targets[10];
};

const PageTargets kTargets[] = {
    {22, {2, 221, 2, 3, 22, 221, 222, 223, std::nullopt, std::nullopt}},
    {221, {22, 222, 2, 3, 22, 221, 222, 223, 22101, 22101}},
    {22101, {22, 222, 2, 3, 22, 221, 222, 223, 221, 221}},
    {222, {221, 223, 2, 3, 22, 221, 222, 223, std::nullopt, std::nullopt}},
    {223, {222, 23, 2, 3, 22, 221, 222, 223, std::nullopt, std::nullopt}},
};

TEST(Topic2Navigation, TheTableHasEveryPageOfTheTopic) {
    testing::expectEveryPageInTable(topic2LessonPages(), kTargets, &PageTargets::page);
}

TEST(Topic2Navigation, EveryButtonLeadsWhereThePageSays) {
    for (const PageTargets& page : kTargets) {
        for (int button = Back; button <= NextSubPage; ++button) {
            testing::Topic2PageFixture f(page.page);
            const Point at = kButtonPoints[button];
            f.click(at.x, at.y);
            const ScreenId expected = page.targets[button].value_or(page.page);
            EXPECT_EQ(f.screen(), expected) << "screen " << page.page << ", " << kButtonNames[button];
            // Leaving a page removes its boxes; of the pages reached, the divisor tasks
            // and topic 3's first page have boxes of their own.
            if (f.screen() != 222 && f.screen() != 23) {
                EXPECT_TRUE(f.host.editBoxes().empty()) << "screen " << page.page;
            }
        }
    }
}

TEST(Topic2Navigation, TheTopicMenuCommandOpensTheFruitCrates) {
    testing::Topic2PageFixture f(1);
    f.menu(40021);
    EXPECT_EQ(f.screen(), 22);
}

}  // namespace
}  // namespace numira
