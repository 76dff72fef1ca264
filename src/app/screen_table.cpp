#include "app/screen_table.h"

#include <algorithm>
#include <vector>

#include "app/menu_screens.h"
#include "app/splash_screen.h"
#include "app/topic_rooms.h"
#include "app/game_sessions.h"
#include "app/game_sessions.h"

namespace numira {
namespace {

constexpr ScreenEntry kExerciseScreens[] = {
    {213, paintExerciseScreen<1>, clickExerciseScreen<1>, hoverExerciseScreen<1>},
    {223, paintExerciseScreen<2>, clickExerciseScreen<2>, hoverExerciseScreen<2>},
    {233, paintExerciseScreen<3>, clickExerciseScreen<3>, hoverExerciseScreen<3>},
    {243, paintExerciseScreen<4>, clickExerciseScreen<4>, hoverExerciseScreen<4>},
    {253, paintExerciseScreen<5>, clickExerciseScreen<5>, hoverExerciseScreen<5>},
};

// Every screen the program can show: the menus, each topic's lesson pages and its
// exercise set, the games.
std::vector<ScreenEntry> assembleScreens() {
    std::vector<ScreenEntry> screens{
        {0, paintSplashScreen, clickSplashScreen, nullptr},
        {1, paintMainMenu, clickMainMenu, hoverMainMenu},
        {2, paintTopicMenu, clickTopicMenu, hoverTopicMenu},
        {3, paintGamesMenu, clickGamesMenu, hoverGamesMenu},
    };
    for (const TopicRoom& room : topicRooms()) {
        for (const LessonPage& page : room.lessonPages())
            screens.push_back({page.code, paintLessonScreen, clickLessonScreen, hoverLessonScreen});
        screens.push_back(kExerciseScreens[room.topic - 1]);
    }
    screens.push_back({31, paintPexesoScreen, clickPexesoScreen, hoverPexesoScreen});
    screens.push_back({32, paintNimScreen, clickNimScreen, hoverNimScreen});
    return screens;
}

const std::vector<ScreenEntry>& screens() {
    static const std::vector<ScreenEntry> table = assembleScreens();
    return table;
}

}  // namespace

std::span<const ScreenEntry> screenTable() { return screens(); }

const ScreenEntry* findScreen(ScreenId code) {
    const auto& table = screens();
    auto it = std::find_if(table.begin(), table.end(), [code](const ScreenEntry& e) { return e.code == code; });
    return it == table.end() ? nullptr : &*it;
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
