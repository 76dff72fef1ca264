// Topic 3's navigation: from each of its ten screens, where the back and
// forward arrows, the four section buttons and the two sub-page buttons lead.
// Sections 2 and 3 form a grid: the arrows and the other section's button lead
// to the partner page.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>

#include "topics/topic3/topic3_page_fixture.h"
#include "topics/topic3/topic3.h"

namespace numira {
namespace {

using testing::Topic3PageFixture;
using Target = std::optional<ScreenId>;
// An empty target falls back to the row's own screen when it is compared, so "does nothing" is
// tested as "stays here".
constexpr Target kNone = std::nullopt;

// The point is what gets clicked; the name only appears in failure messages.
struct Button {
    const char* name;
    int x;
    int y;
};

// In the order of the table's columns.
constexpr std::array<Button, 8> kButtons{{
    {"back", 719, 540},
    {"forward", 769, 540},
    {"section 1", 700, 119},
    {"section 2", 700, 150},
    {"section 3", 700, 184},
    {"section 4", 700, 216},
    {"previous page", 680, 255},
    {"next page", 730, 255},
}};

// Each target belongs to the button at the same index in kButtons, so the two orders must change
// together.
struct NavigationRow {
    ScreenId screen;
    std::array<Target, 8> targets;  // kNone: the button does nothing there
};

// The sub-page buttons run in two rings, 231, 23101, 23102, 23103 and 232, 23201, 23202, 23203,
// each closing on its first page. Partners differ by 100: 23101 goes forward to 23201, which goes
// back to 23101.
const NavigationRow kTable[] = {
    {23, {2, 231, 23, 231, 232, 233, kNone, kNone}},        {231, {23, 232, 23, 231, 232, 233, 23103, 23101}},
    {23101, {23, 23201, 23, 231, 23201, 233, 231, 23102}},  {23102, {23, 23202, 23, 231, 23202, 233, 23101, 23103}},
    {23103, {23, 23203, 23, 231, 23203, 233, 23102, 231}},  {232, {231, 233, 23, 231, 232, 233, 23203, 23201}},
    {23201, {23101, 233, 23, 23101, 232, 233, 232, 23202}}, {23202, {23102, 233, 23, 23102, 232, 233, 23201, 23203}},
    {23203, {23103, 233, 23, 23103, 232, 233, 23202, 232}}, {233, {232, 24, 23, 231, 232, 233, kNone, kNone}},
};

// Returns null for a screen without a row, so a caller with an unchecked screen number must test
// the result.
const NavigationRow* tableRow(ScreenId screen) {
    for (const NavigationRow& row : kTable)
        if (row.screen == screen) return &row;
    return nullptr;
}

// Each button gets a fresh page, so no click depends on where the one before it led.
void expectTargets(const NavigationRow& row) {
    for (std::size_t column = 0; column < kButtons.size(); ++column) {
        const Button& button = kButtons[column];
        Topic3PageFixture page(row.screen);
        page.click(button.x, button.y);
        EXPECT_EQ(page.screen(), row.targets[column].value_or(row.screen))
            << "screen " << row.screen << ", " << button.name;
        // Only a page that was really left must have given up its boxes; a button that stays has
        // nothing to remove.
        if (page.screen() != row.screen) {
            EXPECT_EQ(page.program.lessonBoxes[row.screen].created, 0)
                << "screen " << row.screen << ", " << button.name << ": the boxes stay behind";
        }
    }
}

// The loop follows the program's own page list, so a page added there without a row stops the
// test. The set at the end catches the opposite case, a page that is no longer served.
TEST(Topic3Navigation, EveryLessonPageLeadsWhereItsRowSays) {
    std::set<ScreenId> served;
    for (const LessonPage* page : topic3LessonPages()) {
        served.insert(page->code);
        const NavigationRow* row = tableRow(page->code);
        ASSERT_NE(row, nullptr) << "screen " << page->code << " has no navigation row";
        expectTargets(*row);
    }
    EXPECT_EQ(served, (std::set<ScreenId>{23, 231, 23101, 23102, 23103, 232, 23201, 23202, 23203}));
}

// Screen 233 is not among the lesson pages of the test above, so its row is tested here.
TEST(Topic3Navigation, TheExerciseSetLeadsBackToThePracticeAndOnToTopicFour) { expectTargets(*tableRow(233)); }

TEST(Topic3Navigation, TheBarLeadsToTheTopicAndGamesMenus) {
    for (const NavigationRow& row : kTable) {
        for (const auto& [x, expected] : {std::pair{125, kTopicMenu}, std::pair{245, kGamesMenu}}) {
            Topic3PageFixture page(row.screen);
            page.click(x, 540);
            EXPECT_EQ(page.screen(), expected) << "screen " << row.screen << ", x " << x;
        }
    }
}

}  // namespace
}  // namespace numira
