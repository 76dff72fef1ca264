// The pointer's look, screen by screen: the hand over whatever a click there acts on,
// the arrow elsewhere (and over targets that do nothing now).
#include <gtest/gtest.h>

#include <optional>

#include "app/topic_rooms.h"
#include "support/screen_fixture.h"

namespace numira {
namespace {

struct PointerCase {
    const char* name;
    ScreenId screen;
    std::optional<Point> clickFirst;  // a click that prepares the screen
    Point at;
    PointerShape expected;
};

constexpr PointerShape kHand = PointerShape::Hand;
constexpr PointerShape kArrow = PointerShape::Arrow;

const PointerCase kCases[] = {
    {"title picture, its way in", 0, std::nullopt, {400, 400}, kHand},
    {"title picture, its corner", 0, std::nullopt, {50, 50}, kArrow},
    {"main menu, the topics picture", 1, std::nullopt, {100, 100}, kHand},
    {"main menu, the picture without action", 1, std::nullopt, {200, 350}, kArrow},
    {"main menu, the bar's TÉMY", 1, std::nullopt, {120, 540}, kHand},
    {"topic menu, topic 2", 2, std::nullopt, {500, 280}, kHand},
    {"topic menu, beside the topics", 2, std::nullopt, {20, 150}, kArrow},
    {"games menu, the memory game", 3, std::nullopt, {100, 300}, kHand},
    {"lesson page, a section button", 221, std::nullopt, {700, 150}, kHand},
    {"lesson page, its text", 221, std::nullopt, {300, 300}, kArrow},
    {"lesson page, the previous sub-page's margin", 23101, std::nullopt, {655, 243}, kHand},
    {"lesson page, beyond that margin", 23101, std::nullopt, {650, 243}, kArrow},
    {"task page, a check word", 222, std::nullopt, {120, 190}, kHand},
    {"task page, the check word's button beyond its rectangle", 222, std::nullopt, {97, 190}, kHand},
    {"task page, between the questions", 222, std::nullopt, {300, 250}, kArrow},
    {"topic 5, a waiting number", 25, std::nullopt, {152, 95}, kHand},
    {"topic 5, a number placed", 25, Point{152, 95}, {232, 185}, kArrow},
    {"topic 3, a digit card", 232, std::nullopt, {205, 305}, kHand},
    {"topic 3, between the cards", 232, std::nullopt, {216, 305}, kArrow},
    {"exercises, an exercise button", 213, std::nullopt, {40, 80}, kHand},
    {"exercises, help", 213, std::nullopt, {600, 80}, kHand},
    {"exercises, Skontroluj with no exercise chosen", 213, std::nullopt, {595, 500}, kArrow},
    {"exercises, Skontroluj of the chosen exercise", 213, Point{40, 80}, {595, 500}, kHand},
    {"exercises, the statement", 213, Point{40, 80}, {300, 230}, kArrow},
    {"memory game, a card", 31, std::nullopt, {26, 75}, kHand},
    {"NIM, the shelves", 32, std::nullopt, {200, 150}, kHand},
};

TEST(Pointer, IsTheHandOverTargetsAndTheArrowElsewhere) {
    for (const PointerCase& c : kCases) {
        testing::ScreenFixture f;
        f.show(c.screen);
        if (c.clickFirst) f.click(*c.clickFirst);
        f.move(5, 5);  // from somewhere else, so the case's move decides
        f.move(c.at.x, c.at.y);
        EXPECT_EQ(f.host.pointer(), c.expected) << c.name;
    }
}

// Enter in any answer box of a lesson page checks something: the page has a
// "Skontroluj" or a word of its behaviour that checks.
TEST(EnterInABox, HasACheckOnEveryLessonPageWithBoxes) {
    for (const LessonPage* page : allLessonPages()) {
        if (page->answerBoxes.empty()) continue;
        testing::ScreenFixture f;
        f.show(page->code);
        f.repaintAll();
        const ScreenEntry* entry = findScreen(page->code);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->checkPoint, nullptr) << page->code;
        for (EditBoxId box : f.program.lessonBoxes[page->code].handles)
            EXPECT_TRUE(entry->checkPoint(f.program, f.host, box).has_value()) << page->code;
    }
}

}  // namespace
}  // namespace numira
