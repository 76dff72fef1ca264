/*
 * Compares the screen table with the codes the topic rooms give, then sends paints, clicks and
 * mouse moves through the dispatch functions on a scripted host. The dispatch tests judge the
 * result by the host's record of drawings and by shell.screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "exercises/exercise_pages.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

namespace numira {
namespace {

// The menus and the games, and per topic room its lesson pages and its exercise page.
TEST(ScreenTable, ListsTheMenusEveryRoomsPagesAndTheGamesOnceEach) {
    std::set<ScreenId> expected = {0, 1, 2, 3, 31, 32};
    for (const TopicRoom& room : topicRooms()) {
        // The insert is itself the check: it fails for a code two pages share or one of the six
        // fixed codes.
        for (const LessonPage* page : room.lessonPages()) EXPECT_TRUE(expected.insert(page->code).second) << page->code;
        EXPECT_TRUE(expected.insert(exercisePage(room.topic).screen).second) << room.topic;
    }
    std::set<ScreenId> listed;
    for (const ScreenEntry& entry : screenTable()) {
        // Duplicates must be caught here, as the set comparison below cannot see them.
        EXPECT_TRUE(listed.insert(entry.code).second) << "listed twice: " << entry.code;
        EXPECT_NE(entry.paint, nullptr) << entry.code;
    }
    EXPECT_EQ(listed, expected);
    EXPECT_NE(findScreen(0)->hover, nullptr);  // the title picture's hover sets the pointer
}

TEST(ScreenTable, AnUnknownScreenPaintsTheTitlePictureAndIgnoresTheMouse) {
    testing::ensureQtApplication();
    testing::WorkDir folder;
    std::ostringstream transcript;
    testing::TestHost host({folder.path()}, transcript);
    Program program;
    program.shell.screen = 77;
    dispatchPaint(program, host, host.directCanvas());
    EXPECT_EQ(host.drawnSinceLastPaint(), std::vector<std::string>{"bitmap 0 0 bmp/numira.bmp"});
    // This point lies inside the title picture's click area, so borrowing the title's click along
    // with its paint would lead to screen 1.
    dispatchClick(program, host, 400, 400);
    dispatchMouseMove(program, host, 400, 400);
    EXPECT_EQ(program.shell.screen, 77u);
}

TEST(ScreenTable, TheSplashClickAreaLeadsToTheMainMenu) {
    testing::ensureQtApplication();
    testing::WorkDir folder;
    std::ostringstream transcript;
    testing::TestHost host({folder.path()}, transcript);
    struct Case {
        int x, y;
        ScreenId expected;
    };
    // Two opposite corners, both inclusive, then points one pixel outside: left, below and right.
    for (Case c : {Case{170, 295, 1}, Case{780, 510, 1}, Case{169, 400, 0}, Case{500, 511, 0}, Case{781, 300, 0}}) {
        // A hit leaves screen 1 behind, so each point needs a new Program starting at 0.
        Program program;
        dispatchClick(program, host, c.x, c.y);
        EXPECT_EQ(program.shell.screen, c.expected) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace numira
