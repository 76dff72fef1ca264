// The menu screens through the driver: where each click leads, the overlap of two
// topic buttons, the main menu's description panel, and leaving a page with answer
// boxes through the menu bar.
#include <gtest/gtest.h>

#include <sstream>

#include "app/screen_table.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

namespace numira {
namespace {

using testing::kLogInPupil;
using testing::runDrive;
using testing::WorkDir;

// The screens the transcript reports after logging in and running the lines.
std::vector<std::string> screensAfter(const std::string& lines) {
    // Runs the script in a fresh folder and keeps only the transcript lines that begin with
    // "screen ". Cutting those 7 characters turns "screen 22" into "22". The log-in's own "screen
    // 0" is part of the result, so callers must expect it first.
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const auto result = runDrive(folder, std::string(kLogInPupil) + lines);
    std::vector<std::string> screens;
    std::istringstream in(result.transcript);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("screen ", 0) == 0) screens.push_back(line.substr(7));
    return screens;
}

// A script of click lines and the screens it must pass through, in order. The name becomes part of
// the GoogleTest test name, so it has to be unique and made of letters and digits, without blanks.
struct Walk {
    const char* name;
    const char* clicks;
    std::vector<std::string> screens;  // after the log-in's "screen 0"
};

class MenuWalk : public ::testing::TestWithParam<Walk> {};

// Compares the whole sequence, so a missing, additional or swapped screen fails. A walk with an
// empty list still expects exactly {"0"}: its clicks must not lead anywhere.
TEST_P(MenuWalk, ReachesItsScreens) {
    std::vector<std::string> expected{"0"};
    expected.insert(expected.end(), GetParam().screens.begin(), GetParam().screens.end());
    EXPECT_EQ(screensAfter(GetParam().clicks), expected);
}

// Each walk starts on the splash, so most begin with "click 400 400" to reach screen 1. In the
// last walk (150, 260) opens 21 and (700, 215) opens 213; two clicks at (720, 540) then step back
// to 212 and 211, and (770, 540) goes forward to 212 again.
INSTANTIATE_TEST_SUITE_P(
    Clicks, MenuWalk,
    ::testing::Values(Walk{"splashOutsideItsAreaDoesNothing", "click 169 400\nclick 500 511\n", {}},
                      Walk{"mainMenuPicturesAndBar",
                           "click 400 400\nclick 100 100\nclick 720 540\nclick 600 100\nclick 720 540\n"
                           "click 120 540\nclick 245 540\nclick 720 540\nclick 720 540\n",
                           {"1", "2", "1", "3", "1", "2", "3", "1", "0"}},
                      Walk{"thirdBarPictureNeverReacts", "click 400 400\nclick 190 540\n", {"1"}},
                      // Both topic buttons run: the screen passes 22 and ends on 23.
                      Walk{"topicMenuOverlapRunsBothAndTheLastWins",
                           "click 400 400\nclick 100 100\nclick 375 320\n",
                           {"1", "2", "22", "23"}},
                      Walk{"topicMenuForwardAndTopics",
                           "click 400 400\nclick 100 100\nclick 770 540\nclick 120 540\n"
                           "click 500 370\nclick 120 540\nclick 300 430\n",
                           {"1", "2", "21", "2", "24", "2", "25"}},
                      Walk{"gamesMenuButtons",
                           "click 400 400\nclick 600 100\nclick 100 320\nclick 245 540\nclick 400 420\n",
                           {"1", "3", "31", "3", "32"}},
                      Walk{"throughTopicOneToItsExercisesAndBack",
                           "click 400 400\nclick 100 100\nclick 150 260\nclick 700 215\n"
                           "click 720 540\nclick 720 540\nclick 770 540\n",
                           {"1", "2", "21", "213", "212", "211", "212"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Works on the program and host directly, because it has to look at the drawing record between
// single mouse movements. Setting the screen by hand skips the splash and the log-in.
TEST(MainMenu, TheDescriptionPanelKeepsItsTextOverTheQuietPicture) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    std::ostringstream transcript;
    testing::TestHost host({folder.path()}, transcript);
    Program program;
    program.shell.screen = kMainMenu;
    // The panel pictures one movement draws.
    auto panelPictures = [&](int x, int y) {
        // The record keeps growing until the next paint, so the size before the movement marks
        // where its own drawings begin. This relies on the movement causing no paint, which would
        // start the record anew.
        const std::size_t before = host.drawnSinceLastPaint().size();
        dispatchMouseMove(program, host, x, y);
        const auto& drawn = host.drawnSinceLastPaint();
        std::vector<std::string> panel;
        // A record reads like "bitmap 487 351 bmp/tmpl17.bmp". The panel's pictures share the top
        // edge 351, so that number between blanks picks them out from other drawings.
        for (std::size_t i = before; i < drawn.size(); ++i)
            if (drawn[i].find(" 351 ") != std::string::npos) panel.push_back(drawn[i]);
        return panel;
    };
    const std::vector<std::string> empty{"bitmap 487 351 bmp/tmpl17.bmp"};
    // The order matters: the empty panel is drawn first and the description over it. This
    // description starts at 492, 5 pixels right of the panel's edge, so it would not cover an
    // earlier one by itself.
    EXPECT_EQ(panelPictures(100, 100),
              (std::vector<std::string>{"bitmap 487 351 bmp/tmpl17.bmp", "bitmap 492 351 bmp/tmpl14.bmp"}));
    EXPECT_EQ(panelPictures(600, 100),
              (std::vector<std::string>{"bitmap 487 351 bmp/tmpl17.bmp", "bitmap 487 351 bmp/tmpl16.bmp"}));
    EXPECT_TRUE(panelPictures(200, 300).empty());  // the quiet picture: the panel stays as it was
    // The empty panel is drawn alone here, which wipes the description left standing since (600,
    // 100).
    EXPECT_EQ(panelPictures(400, 500), empty);
}

// The script visits the exercise page twice with a topic command between, and lists the boxes at
// each stop. Only the first visit clicks (40, 80) to choose exercise 1; on the second the page has
// to bring up its boxes without that click.
TEST(MenuCommands, ATopicCommandRemovesTheAnswerBoxesBeforeTheNewPagePaints) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const auto result = runDrive(folder, std::string(kLogInPupil) +
                                             "menu 40006\nclick 700 215\nclick 40 80\nboxes\nmenu 40021\nboxes\n"
                                             "menu 40006\nclick 700 215\nboxes\n");
    // Exercise 1 has four boxes; after the menu command none is left, and coming back
    // creates them afresh, empty.
    const std::size_t first = result.transcript.find("box 4 ");
    // Proves that the boxes existed at all; without them the later check that none is left would
    // pass for nothing.
    ASSERT_NE(first, std::string::npos) << result.transcript;
    const std::size_t topicTwo = result.transcript.find("screen 22\n");
    ASSERT_NE(topicTwo, std::string::npos);
    // Searches from topicTwo onwards, because the first visit has already written a "screen 213"
    // line.
    const std::size_t back = result.transcript.find("screen 213\n", topicTwo);
    ASSERT_NE(back, std::string::npos);
    // The slice from "screen 22" up to the return to 213 contains the output of the second boxes
    // command, which must list none.
    EXPECT_EQ(result.transcript.substr(topicTwo, back - topicTwo).find("box "), std::string::npos) << result.transcript;
    EXPECT_NE(result.transcript.find("box 1 30 375 30 20 \"\"", back), std::string::npos) << result.transcript;
}

}  // namespace
}  // namespace numira
