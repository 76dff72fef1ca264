#include "app/screen_table.h"

#include <algorithm>
#include <array>

#include "exercises/exercise_frame.h"
#include "games/memory/screen.h"
#include "games/nim/screen.h"
#include "app/menu_screens.h"
#include "app/splash_screen.h"
#include "topics/lesson_frames.h"

namespace numira {
namespace {

// Lesson pages whose content is not written yet: their frame alone.
constexpr PaintFunction kLessonFrame = paintLessonFrame;

// Every screen the program can show.
constexpr std::array<ScreenEntry, 40> kScreens{{
    {0, paintSplashScreen, clickSplashScreen, nullptr},
    {1, paintMainMenu, clickMainMenu, hoverMainMenu},
    {2, paintTopicMenu, clickTopicMenu, hoverTopicMenu},
    {3, paintGamesMenu, clickGamesMenu, hoverGamesMenu},
    // Topic 1
    {21, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {2101, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {211, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {212, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {213, paintExerciseScreen<1>, clickExerciseScreen<1>, hoverExerciseScreen<1>},
    // Topic 2
    {22, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {221, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {22101, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {222, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {223, paintExerciseScreen<2>, clickExerciseScreen<2>, hoverExerciseScreen<2>},
    // Topic 3
    {23, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {23101, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {231, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {23102, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {23103, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {232, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {23201, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {23202, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {23203, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {233, paintExerciseScreen<3>, clickExerciseScreen<3>, hoverExerciseScreen<3>},
    // Topic 4
    {24, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {241, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {242, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {24101, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {24102, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {24201, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {24202, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {243, paintExerciseScreen<4>, clickExerciseScreen<4>, hoverExerciseScreen<4>},
    // Topic 5
    {25, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {2501, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {251, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {25101, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {252, kLessonFrame, clickLessonFrame, hoverLessonFrame},
    {253, paintExerciseScreen<5>, clickExerciseScreen<5>, hoverExerciseScreen<5>},
    // Games
    {31, paintPexesoScreen, clickPexesoScreen, hoverPexesoScreen},
    {32, paintNimScreen, clickNimScreen, hoverNimScreen},
}};

}  // namespace

std::span<const ScreenEntry> screenTable() { return kScreens; }

const ScreenEntry* findScreen(ScreenId code) {
    auto it = std::find_if(kScreens.begin(), kScreens.end(), [code](const ScreenEntry& e) { return e.code == code; });
    return it == kScreens.end() ? nullptr : &*it;
}

void dispatchPaint(Program& program, Host& host, Canvas& canvas) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    (entry ? entry->paint : paintSplashScreen)(program, host, canvas);
}

void dispatchClick(Program& program, Host& host, int x, int y) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    if (entry && entry->click) entry->click(program, host, x, y);
}

void dispatchMouseMove(Program& program, Host& host, int x, int y) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    if (entry && entry->hover) entry->hover(program, host, x, y);
}

void goToScreen(Program& program, Host& host, ScreenId code) {
    program.shell.screen = code;
    host.invalidate(std::nullopt, false);
}

}  // namespace numira
