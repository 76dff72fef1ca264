// The highlights a pointer move leaves lit: a move draws a button only when its look
// changes, so whatever drew over the screen since (a paint of it or of a part over the
// button, another screen shown in between) must make the next move draw the look again. Each case compares the
// screen with the one a fresh program shows after the same last move.
#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <string>

#include "support/screen_fixture.h"

namespace numira {
namespace {

struct HoverCase {
    const char* name;
    ScreenId screen;
    Point own;  // on one of the screen's own highlights
};

// The menus, a lesson page with sub-pages, the exercise page and both games; every one
// also has the bar's TÉMY button.
constexpr HoverCase kCases[] = {
    {"main menu, topics picture", kMainMenu, {150, 100}},
    {"topic menu, topic 1", kTopicMenu, {180, 260}},
    {"games menu, memory game", kGamesMenu, {100, 320}},
    {"lesson page, section button", 2101, {700, 150}},
    {"lesson page, next sub-page", 2101, {735, 255}},
    {"exercise page, section button", 213, {700, 150}},
    {"memory game, new game row", kMemoryGameScreen, {634, 410}},
    {"NIM, new game row", kNimGameScreen, {700, 410}},
};
constexpr Point kTopicsButton{120, 540};
constexpr Point kNowhere{300, 540};  // the bar's empty middle

class HoverLightsTest : public ::testing::TestWithParam<HoverCase> {};

// The screen after a fresh show and one move to `to`.
QImage freshAfterMove(ScreenId screen, Point to) {
    testing::ScreenFixture fresh;
    fresh.folder.writeDataFilesWithPupil();
    fresh.show(screen);
    fresh.host.flushPaint();
    fresh.move(to.x, to.y);
    fresh.host.flushPaint();
    return fresh.host.screenImage().copy();
}

TEST_P(HoverLightsTest, TheLastMoveDecidesTheLookWhateverDrewBefore) {
    const HoverCase& c = GetParam();
    for (const Point over : {c.own, kTopicsButton}) {
        SCOPED_TRACE("at " + std::to_string(over.x) + ", " + std::to_string(over.y));
        const Point nextTo{over.x + 1, over.y};
        const QImage lit = freshAfterMove(c.screen, nextTo);
        const QImage unlit = freshAfterMove(c.screen, kNowhere);
        ASSERT_NE(lit, unlit) << "no highlight there";

        testing::ScreenFixture screen;
        screen.folder.writeDataFilesWithPupil();
        screen.show(c.screen);
        screen.host.flushPaint();

        screen.move(over.x, over.y);
        screen.move(nextTo.x, nextTo.y);
        screen.host.flushPaint();
        EXPECT_EQ(screen.host.screenImage(), lit) << "lit, then still lit";

        // A repaint draws the normal look: the next move lights the button again.
        screen.repaintAll();
        screen.move(nextTo.x, nextTo.y);
        screen.host.flushPaint();
        EXPECT_EQ(screen.host.screenImage(), lit) << "lit again after a repaint";

        // So does a repaint of a small part of the screen over it.
        screen.host.invalidate(Rect::fromSize(over.x - 2, over.y - 2, 5, 5), false);
        screen.host.flushPaint();
        screen.move(nextTo.x, nextTo.y);
        screen.host.flushPaint();
        EXPECT_EQ(screen.host.screenImage(), lit) << "lit again after a repaint over it";

        screen.move(kNowhere.x, kNowhere.y);
        screen.host.flushPaint();
        EXPECT_EQ(screen.host.screenImage(), unlit) << "unlit";

        // Another screen shown in between: back on this one the move lights it again.
        screen.move(nextTo.x, nextTo.y);
        goToScreen(screen.program, screen.host, c.screen == kTopicMenu ? kGamesMenu : kTopicMenu);
        screen.host.flushPaint();
        goToScreen(screen.program, screen.host, c.screen);
        screen.host.flushPaint();
        screen.move(nextTo.x, nextTo.y);
        screen.host.flushPaint();
        EXPECT_EQ(screen.host.screenImage(), lit) << "lit on the screen shown again";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HoverLightsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HoverCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace numira
