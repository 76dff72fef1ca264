/*
 * Joins each screen's code to the functions that paint it and answer its events, and sends the
 * window's events to the screen held in the shell state. The table is put together on first use
 * from the menus, the topic rooms and the games. Each dispatch function looks the current screen
 * up afresh, so a change made by goToScreen takes effect from the next event.
 */
#include "app/screen_table.h"

#include <algorithm>
#include <vector>

#include "app/menu_screens.h"
#include "app/splash_screen.h"
#include "app/topic_rooms.h"
#include "app/game_sessions.h"
#include "exercises/exercise_pages.h"
#include "ui/picture_cache.h"

namespace numira {
namespace {

// Every screen the program can show: the menus, each topic's lesson pages and its
// exercise set, the games.
std::vector<ScreenEntry> assembleScreens() {
    // The menus give no check point, so Enter in a box does nothing on them.
    std::vector<ScreenEntry> screens{
        {0, paintSplashScreen, clickSplashScreen, hoverSplashScreen},
        {1, paintMainMenu, clickMainMenu, hoverMainMenu},
        {2, paintTopicMenu, clickTopicMenu, hoverTopicMenu},
        {3, paintGamesMenu, clickGamesMenu, hoverGamesMenu},
    };
    for (const TopicRoom& room : topicRooms()) {
        for (const LessonPage* page : room.lessonPages())
            screens.push_back(
                {page->code, room.paintLesson, room.clickLesson, room.hoverLesson, room.lessonCheckPoint});
        screens.push_back({exercisePage(room.topic).screen, room.paintExercises, room.clickExercises,
                           room.hoverExercises, room.exerciseCheckPoint});
    }
    screens.push_back({31, paintPexesoScreen, clickPexesoScreen, hoverPexesoScreen});
    screens.push_back({32, paintNimScreen, clickNimScreen, hoverNimScreen});
    return screens;
}

// Built once and never changed afterwards, so the span and the entry pointers handed out stay
// valid for the rest of the run.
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
    const PictureCache::EventScope pictures(pictureCache());
    // The repaint covers the highlights in this area, and a light still noted as drawn would not
    // be drawn again on the next move.
    program.shell.hoverLights.forget(canvas.clipBounds());
    // A code without an entry shows the splash screen, while clicks and moves on it do nothing.
    const ScreenEntry* entry = findScreen(program.shell.screen);
    (entry ? entry->paint : paintSplashScreen)(program, host, canvas);
}

void dispatchClick(Program& program, Host& host, int x, int y) {
    const PictureCache::EventScope pictures(pictureCache());
    // The pupil's next action takes the last verdict away.
    host.clearVerdict();
    // What a click draws may lie over a highlight.
    program.shell.hoverLights.forget();
    const ScreenEntry* entry = findScreen(program.shell.screen);
    if (entry && entry->click) entry->click(program, host, x, y);
}

void dispatchMouseMove(Program& program, Host& host, int x, int y) {
    const PictureCache::EventScope pictures(pictureCache(), PictureCache::Event::PointerMove);
    const ScreenEntry* entry = findScreen(program.shell.screen);
    // Set before the screen's hover function, which changes it to a hand where needed; the other
    // way round the hand would be lost.
    host.setPointer(PointerShape::Arrow);
    if (entry && entry->hover) entry->hover(program, host, x, y);
}

// Enter in an answer box works as a click on the point the page gives for that box, with all that
// a click clears. A page that gives no point ignores the key.
void dispatchEnterInBox(Program& program, Host& host, EditBoxId box) {
    const ScreenEntry* entry = findScreen(program.shell.screen);
    if (!entry || !entry->checkPoint) return;
    // The lambda ends its picture scope before dispatchClick opens one of its own, so the two are
    // not nested.
    const std::optional<Point> at = [&] {
        const PictureCache::EventScope pictures(pictureCache());
        return entry->checkPoint(program, host, box);
    }();
    if (at) dispatchClick(program, host, at->x, at->y);
}

// Leaves the answer boxes alone, so a caller outside the page runs destroyAllPageControls first.
void goToScreen(Program& program, Host& host, ScreenId code) {
    program.shell.screen = code;
    // A move may come before the new screen's paint.
    program.shell.hoverLights.forget();
    host.clearVerdict();
    host.invalidate(std::nullopt, false);
}

}  // namespace numira
