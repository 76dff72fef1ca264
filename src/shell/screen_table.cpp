/*
 * Ties each screen code to the functions that paint it and take its clicks and mouse moves. The
 * shared state is program.shell.screen: goToScreen sets it, and the three dispatch functions look
 * it up afresh at every event, so a change of screen takes effect with the next event.
 */
#include "shell/screen_table.h"

#include <algorithm>
#include <array>

#include "exercises/exercise_frame.h"
#include "games/memory/screen.h"
#include "games/nim/screen.h"
#include "shell/menu_screens.h"
#include "shell/splash_screen.h"

namespace numira {
namespace {

// A short name for the table's rows. A page is built by replacing it in the page's row, together
// with the null mouse functions; the dispatch code needs no change.
constexpr PaintFunction kPlaceholder = paintPlaceholderScreen;

// Every screen the program can show. Pages not built yet show the title picture and
// ignore the mouse.
constexpr std::array<ScreenEntry, 40> kScreens{{
    {0, paintSplashScreen, clickSplashScreen, nullptr},
    {1, paintMainMenu, clickMainMenu, hoverMainMenu},
    {2, paintTopicMenu, clickTopicMenu, hoverTopicMenu},
    {3, paintGamesMenu, clickGamesMenu, hoverGamesMenu},
    // Topic 1
    {21, kPlaceholder, nullptr, nullptr},
    {2101, kPlaceholder, nullptr, nullptr},
    {211, kPlaceholder, nullptr, nullptr},
    {212, kPlaceholder, nullptr, nullptr},
    {213, paintExerciseScreen<1>, clickExerciseScreen<1>, hoverExerciseScreen<1>},
    // Topic 2
    {22, kPlaceholder, nullptr, nullptr},
    {221, kPlaceholder, nullptr, nullptr},
    {22101, kPlaceholder, nullptr, nullptr},
    {222, kPlaceholder, nullptr, nullptr},
    {223, paintExerciseScreen<2>, clickExerciseScreen<2>, hoverExerciseScreen<2>},
    // Topic 3
    {23, kPlaceholder, nullptr, nullptr},
    {23101, kPlaceholder, nullptr, nullptr},
    {231, kPlaceholder, nullptr, nullptr},
    {23102, kPlaceholder, nullptr, nullptr},
    {23103, kPlaceholder, nullptr, nullptr},
    {232, kPlaceholder, nullptr, nullptr},
    {23201, kPlaceholder, nullptr, nullptr},
    {23202, kPlaceholder, nullptr, nullptr},
    {23203, kPlaceholder, nullptr, nullptr},
    {233, paintExerciseScreen<3>, clickExerciseScreen<3>, hoverExerciseScreen<3>},
    // Topic 4
    {24, kPlaceholder, nullptr, nullptr},
    {241, kPlaceholder, nullptr, nullptr},
    {242, kPlaceholder, nullptr, nullptr},
    {24101, kPlaceholder, nullptr, nullptr},
    {24102, kPlaceholder, nullptr, nullptr},
    {24201, kPlaceholder, nullptr, nullptr},
    {24202, kPlaceholder, nullptr, nullptr},
    {243, paintExerciseScreen<4>, clickExerciseScreen<4>, hoverExerciseScreen<4>},
    // Topic 5
    {25, kPlaceholder, nullptr, nullptr},
    {2501, kPlaceholder, nullptr, nullptr},
    {251, kPlaceholder, nullptr, nullptr},
    {25101, kPlaceholder, nullptr, nullptr},
    {252, kPlaceholder, nullptr, nullptr},
    {253, paintExerciseScreen<5>, clickExerciseScreen<5>, hoverExerciseScreen<5>},
    // Games
    {31, paintPexesoScreen, clickPexesoScreen, hoverPexesoScreen},
    {32, paintNimScreen, clickNimScreen, hoverNimScreen},
}};

}  // namespace

std::span<const ScreenEntry> screenTable() { return kScreens; }

// Searches from the front because the rows are grouped by topic, not sorted by code (2101 stands
// before 211), so a binary search would fail. Of two rows with one code the first would win. The
// result points into the constant table and is null for an unknown code.
const ScreenEntry* findScreen(ScreenId code) {
    auto it = std::find_if(kScreens.begin(), kScreens.end(), [code](const ScreenEntry& e) { return e.code == code; });
    return it == kScreens.end() ? nullptr : &*it;
}

// An unknown code falls back to the splash picture, so something is painted in any case. The row's
// paint function is called unchecked: every row must have one.
void dispatchPaint(Program& program, Host& host, Canvas& canvas) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    (entry ? entry->paint : paintSplashScreen)(program, host, canvas);
}

void dispatchClick(Program& program, Host& host, int x, int y) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    // A null function means that the page ignores clicks; an unknown code is ignored too, although
    // dispatchPaint draws a picture for it.
    if (entry && entry->click) entry->click(program, host, x, y);
}

void dispatchMouseMove(Program& program, Host& host, int x, int y) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    if (entry && entry->hover) entry->hover(program, host, x, y);
}

// The code is stored before the repaint is requested, because dispatchPaint picks the picture by
// it. It is not checked against the table, and the page left behind is not told.
void goToScreen(Program& program, Host& host, ScreenId code) {
    program.shell.screen = code;
    host.invalidate(std::nullopt, false);
}

}  // namespace numira
