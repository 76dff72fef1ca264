// Screen 32 itself: what its paint draws and where, what the pointer highlights, which
// pixels of the table and the tray react to clicks, and where the navigation bar leads.
#include "app/game_sessions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nim_screen_fixture.h"

namespace numira {
namespace {

using nimtest::cellPoint;
using nimtest::NimScreenFixture;

std::string bitmap(int x, int y, const std::string& path) {
    return "bitmap " + std::to_string(x) + " " + std::to_string(y) + " bmp/" + path;
}
std::string text(int x, int y, const std::string& value) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " #000000 \"" + value + "\"";
}

TEST(NimScreenPaint, FreshGameShowsFortyFiveCapsRowByRowAndTheDefaultCounters) {
    NimScreenFixture screen;
    screen.host.invalidate(std::nullopt, false);
    screen.host.flushPaint();

    std::vector<std::string> expected = {
        bitmap(0, 0, "cernim/nim.bmp"),
        bitmap(10, 530, "tmpl02.bmp"),
        bitmap(95, 532, "tmpl04.bmp"),
        bitmap(170, 531, "tmpl06.bmp"),
        bitmap(225, 532, "tmpl08.bmp"),
        bitmap(704, 535, "tmpl10.bmp"),
        text(625, 90, "Hráč 1"),
        text(625, 187, "45"),
        text(625, 229, "0"),
        text(625, 262, "45"),
        text(625, 316, "7"),
    };
    // Four full rows of ten and five caps in the fifth row; the rest empty places.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 10; ++column)
            expected.push_back(
                bitmap(50 + 25 * column, 360 + 25 * row,
                       row < 4 || (row == 4 && column < 5) ? "cernim/vrchnakA.bmp" : "cernim/vrchnakN.bmp"));
    for (int place = 0; place < 7; ++place) expected.push_back(bitmap(410 + 22 * place, 455, "cernim/flasaN.bmp"));

    EXPECT_EQ(screen.host.drawnSinceLastPaint(), expected);
}

TEST(NimScreenPaint, CarriedBottlesStandOnTheShelvesAndTrayBottlesOnTheTray) {
    NimScreenFixture screen;
    NimGame& game = screen.program.nim;
    game.vsComputer = false;
    game.bottleTotal = 60;
    screen.click(nimtest::kNewGameButton);
    // 23 bottles carried (the third shelf starts), 2 on the tray.
    for (int carry = 0; carry < 23; ++carry) {
        screen.takeFromTheEnd(1);
        screen.click(nimtest::kCarryButton);
    }
    screen.takeFromTheEnd(2);
    screen.host.invalidate(std::nullopt, false);
    screen.host.flushPaint();

    std::vector<std::string> bottles;
    for (const std::string& entry : screen.host.drawnSinceLastPaint())
        if (entry.ends_with("flasaA.bmp")) bottles.push_back(entry);
    std::vector<std::string> expected;
    for (int n = 0; n < 23; ++n) expected.push_back(bitmap(8 + 22 * (n % 20), 75 + 70 * (n / 20), "cernim/flasaA.bmp"));
    expected.push_back(bitmap(410, 455, "cernim/flasaA.bmp"));
    expected.push_back(bitmap(432, 455, "cernim/flasaA.bmp"));
    EXPECT_EQ(bottles, expected);
    // Bottles on the tray still count as remaining.
    EXPECT_EQ(screen.counters(), (NimScreenFixture::Counters{"60", "23", "37", "7"}));
}

TEST(NimScreenPaint, ALongNameOnTurnShowsUpToTheEndOfItsField) {
    NimScreenFixture screen;
    screen.program.nim.player1Name = "Ľudovít Ďurčanský";
    screen.program.nim.turn = NimTurn::Player1;
    screen.host.invalidate(std::nullopt, true);
    screen.host.flushPaint();
    ASSERT_EQ(screen.turnLabel(), "Ľudovít Ďurčanský");
    // The name's last letters lie beyond x 734; its field ends at x 792.
    const QImage& image = screen.host.screenImage();
    int rightmostInk = -1;
    for (int y = 90; y < 110; ++y)
        for (int x = 700; x < 792; ++x)
            if (qGray(image.pixel(x, y)) < 60) rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, 740);
    // A repaint of the label's rectangle covers all of it.
    EXPECT_TRUE(screen.screenUpToDate());
}

struct HoverCase {
    int x, y;
    int highlighted;  // index into the normal looks below; -1: none
};

TEST(NimScreenHover, HighlightsTheButtonUnderThePointerAndRedrawsTheOthersNormal) {
    const std::vector<std::string> normal = {
        bitmap(10, 530, "tmpl02.bmp"),       bitmap(95, 532, "tmpl04.bmp"),
        bitmap(225, 532, "tmpl08.bmp"),      bitmap(704, 535, "tmpl10.bmp"),
        bitmap(622, 403, "cernim/r01n.bmp"), bitmap(622, 420, "cernim/r02n.bmp"),
        bitmap(622, 438, "cernim/r03n.bmp"), bitmap(420, 371, "cernim/odniestN.bmp"),
    };
    const std::vector<std::string> highlighted = {
        bitmap(10, 530, "tmpl03.bmp"),       bitmap(95, 532, "tmpl05.bmp"),
        bitmap(225, 532, "tmpl09.bmp"),      bitmap(704, 535, "tmpl11.bmp"),
        bitmap(622, 403, "cernim/r01a.bmp"), bitmap(622, 420, "cernim/r02a.bmp"),
        bitmap(622, 438, "cernim/r03a.bmp"), bitmap(420, 371, "cernim/odniestA.bmp"),
    };
    const HoverCase cases[] = {
        {10, 530, 0},
        {80, 550, 0},
        {95, 530, 1},
        {155, 550, 1},
        {225, 530, 2},
        {265, 550, 2},
        {704, 530, 3},
        {734, 550, 3},
        {624, 403, 4},
        {644, 418, 4},
        {624, 420, 5},
        {644, 435, 5},
        {624, 438, 6},
        {644, 453, 6},
        {420, 371, 7},
        {560, 406, 7},
        // A button's label is part of it, to the end of the column.
        {700, 410, 4},
        {795, 424, 5},
        {660, 445, 6},
        // Just outside, between the buttons, and on the third bar picture.
        {81, 540, -1},
        {624, 419, -1},
        {796, 410, -1},
        {624, 454, -1},
        {419, 380, -1},
        {561, 406, -1},
        {420, 407, -1},
        {190, 540, -1},
        {62, 372, -1},
        {300, 200, -1},
    };
    NimScreenFixture screen;
    for (const HoverCase& c : cases) {
        std::vector<std::string> expected = normal;
        if (c.highlighted >= 0) expected[c.highlighted] = highlighted[c.highlighted];
        // After a paint a move draws every button once, each in the look it takes.
        screen.host.invalidate(std::nullopt, false);
        screen.host.flushPaint();
        EXPECT_EQ(screen.drawnByMove(c.x, c.y), expected) << "pointer at " << c.x << " " << c.y;
    }
}

struct PointCase {
    int x, y;
    int reacting;  // the cell (or tray place) the click reaches; -1: none
};

// Which cell a click on the table takes: each 25-pixel picture reacts except its first
// column and row.
TEST(NimScreenClicks, TableCellsReactInsideTheirPictureButNotOnItsTopOrLeftEdge) {
    const PointCase cases[] = {
        {51, 361, 0},  {74, 384, 0},   {50, 370, -1},  {60, 360, -1},  {75, 370, -1},  {76, 370, 1},  {74, 385, -1},
        {60, 386, 10}, {299, 509, 59}, {276, 486, 59}, {275, 490, -1}, {300, 500, -1}, {60, 510, -1}, {187, 436, 35},
    };
    for (const PointCase& c : cases) {
        NimScreenFixture screen;
        NimGame& game = screen.program.nim;
        game.vsComputer = false;
        game.bottleTotal = 60;
        screen.click(nimtest::kNewGameButton);
        const auto before = game.tableCells;

        screen.click(c.x, c.y);

        for (int cell = 0; cell < kNimTableCells; ++cell)
            EXPECT_EQ(game.tableCells[cell], before[cell] && cell != c.reacting)
                << "click at " << c.x << " " << c.y << ", cell " << cell;
        EXPECT_EQ(game.trayCount, c.reacting >= 0 ? 1 : 0) << "click at " << c.x << " " << c.y;
    }
}

TEST(NimScreenClicks, TrayPlacesReactInsideTheirPictureButNotOnItsTopOrLeftEdge) {
    const PointCase cases[] = {
        {411, 456, 0},  {431, 499, 0}, {410, 470, -1}, {420, 455, -1}, {420, 500, -1},
        {432, 470, -1}, {433, 470, 1}, {453, 499, 1},  {555, 470, 6},  {564, 470, -1},
    };
    for (const PointCase& c : cases) {
        NimScreenFixture screen;
        NimGame& game = screen.program.nim;
        game.vsComputer = false;
        screen.click(nimtest::kNewGameButton);
        screen.takeFromTheEnd(7);  // places 0..6 filled from cells 44, 43, ...

        screen.click(c.x, c.y);

        for (int place = 0; place < kNimTrayPlaces; ++place)
            EXPECT_EQ(game.traySlots[place].occupied, place != c.reacting)
                << "click at " << c.x << " " << c.y << ", place " << place;
        if (c.reacting >= 0) {
            EXPECT_TRUE(game.tableCells[44 - c.reacting]) << "bottle back in its cell";
        }
    }
}

TEST(NimScreenClicks, NavigationBarLeadsToTheTopicAndGamesMenus) {
    const struct {
        int x, y;
        ScreenId screen;
    } cases[] = {
        {95, 530, kTopicMenu},
        {155, 550, kTopicMenu},
        {225, 530, kGamesMenu},
        {265, 550, kGamesMenu},
        {704, 530, kGamesMenu},
        {734, 550, kGamesMenu},
        // The third bar picture, the gaps and the place of a forward button do nothing.
        {170, 540, kNimGameScreen},
        {200, 540, kNimGameScreen},
        {90, 540, kNimGameScreen},
        {760, 540, kNimGameScreen},
        {700, 551, kNimGameScreen},
    };
    for (const auto& c : cases) {
        NimScreenFixture screen;
        screen.click(c.x, c.y);
        EXPECT_EQ(screen.program.shell.screen, c.screen) << "click at " << c.x << " " << c.y;
    }
}

TEST(NimScreenClicks, TrayAndCarryDoNothingBeforeTheFirstNewGame) {
    NimScreenFixture screen;
    const NimGame before = screen.program.nim;
    const int paints = screen.host.paintCount();

    for (const Point at : {nimtest::trayPoint(0), nimtest::kCarryButton}) screen.click(at);

    EXPECT_EQ(screen.program.nim, before);
    EXPECT_EQ(screen.host.paintCount(), paints) << "nothing was redrawn";
}

// The table and the shelves answer while no game runs: a click starts a new game with
// the current settings, and a click on a bottle takes it on the new board.
TEST(NimScreenClicks, TheTableAndTheShelvesStartAGameWhileNoneRuns) {
    struct Case {
        const char* name;
        Point at;
        int onTray;  // bottles on the tray afterwards
    };
    const Case cases[] = {
        {"a bottle of the table", cellPoint(29), 1},
        {"an empty place of the table", cellPoint(50), 0},
        {"the shelves", {200, 150}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NimScreenFixture screen;
        screen.program.nim.bottleTotal = 30;
        screen.click(c.at);
        EXPECT_TRUE(screen.program.nim.running);
        EXPECT_EQ(screen.program.nim.tableCount, 30 - c.onTray);
        EXPECT_EQ(screen.program.nim.trayCount, c.onTray);
        EXPECT_TRUE(screen.screenUpToDate());
    }
    // After a finished game the final position stays until a click starts the next one.
    NimScreenFixture screen;
    screen.click(nimtest::kNewGameButton);
    screen.program.nim.running = false;
    screen.click(cellPoint(0));
    EXPECT_TRUE(screen.program.nim.running);
    EXPECT_EQ(screen.program.nim.tableCount, 44) << "a fresh board of 45, one bottle on the tray";
}

TEST(NimScreenClicks, RulesButtonShowsTheRulesUntilZrusitOrEscape) {
    for (const char* close : {"press 2", "key escape"}) {
        NimScreenFixture screen;
        const NimGame before = screen.program.nim;
        screen.takeTranscript();
        screen.lines(close);
        screen.click(nimtest::kRulesButton);
        EXPECT_EQ(screen.takeTranscript(),
                  (std::vector<std::string>{"dialog Hry32PravidlaCerNim", "end Hry32PravidlaCerNim 2"}));
        EXPECT_EQ(screen.program.nim, before);
    }
}

}  // namespace
}  // namespace numira
