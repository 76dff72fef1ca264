/*
 * Paints the three menus and answers clicks and pointer moves on them. Each menu has a background
 * picture, a navigation bar and a table of areas, and its paint, click and hover functions share
 * the same tables, so a button moves in one place. Clicks change the screen through a navigator or
 * a direct goToScreen. Hovering draws straight to the window and relies on the shell's hover
 * lights to know what is already lit.
 */
#include "app/menu_screens.h"

#include <algorithm>
#include <array>

#include "app/game_sessions.h"
#include "ui/bitmap_drawing.h"
#include "ui/hot_area.h"
#include "ui/nav_bar.h"
#include "app/navigator.h"
#include "app/screen_table.h"

namespace numira {
namespace {

// Main menu.
constexpr NavTargets kMainMenuTargets{kSplashScreen, std::nullopt};
constexpr Rect kTopicsPicture = Rect::inclusive(30, 30, 310, 200);
constexpr Rect kGamesPicture = Rect::inclusive(430, 10, 770, 240);
// A third picture of the background: it has no action, and the description panel
// keeps what it showed while the pointer is on it.
constexpr Rect kQuietPicture = Rect::inclusive(140, 280, 280, 460);
constexpr const char* kEmptyPanel = "bmp/tmpl17.bmp";
constexpr Point kPanelPosition{487, 351};
// The first of two lights, the topics' here and the games' at the next number. The other menus
// number their areas from the same start, so the lights must be forgotten when the screen changes,
// as goToScreen does.
constexpr std::size_t kPanelLights = HoverLights::kScreenLights;

// These areas have no pictures of their own, because hoverMainMenu answers with the description
// panel instead of lighting the area.
const std::array<HotArea, 2> kMainMenuClicks{{
    {kTopicsPicture, {}, nullptr, nullptr, ClickAction::GoToScreen, kTopicMenu},
    {kGamesPicture, {}, nullptr, nullptr, ClickAction::GoToScreen, kGamesMenu},
}};

// Topic menu.
constexpr NavTargets kTopicMenuTargets{kMainMenu, topicFirstPage(1)};
// In topic order: paintTopicMenu takes entry topic - 1 for the topic's plate, so the order here
// decides which progress stands beside which button.
const std::array<HotArea, 5> kTopicButtons{{
    {Rect::inclusive(50, 225, 325, 300), {112, 237}, "bmp/tmpl19.bmp", "bmp/tmpl20.bmp", ClickAction::GoToScreen, 21},
    {Rect::inclusive(375, 250, 610, 325), {401, 273}, "bmp/tmpl21.bmp", "bmp/tmpl22.bmp", ClickAction::GoToScreen, 22},
    {Rect::inclusive(115, 315, 375, 385), {189, 337}, "bmp/tmpl23.bmp", "bmp/tmpl24.bmp", ClickAction::GoToScreen, 23},
    {Rect::inclusive(475, 340, 725, 410), {493, 362}, "bmp/tmpl25.bmp", "bmp/tmpl26.bmp", ClickAction::GoToScreen, 24},
    {Rect::inclusive(210, 400, 460, 475), {255, 418}, "bmp/tmpl27.bmp", "bmp/tmpl28.bmp", ClickAction::GoToScreen, 25},
}};

// The progress plates right of the topic buttons: the star picture, the points beside it.
constexpr int kProgressLevels = 12;
// For topic 1 the button's picture is at 112, 237, so its plate is at 302, 248 and the points are
// written at 330, 253.
constexpr Point kPlateOffset{190, 11};  // from the button's picture point
constexpr Point kPlatePointsOffset{28, 5};

// Games menu.
constexpr NavTargets kGamesMenuTargets{kMainMenu, std::nullopt};
// No click action is given here: clickGamesMenu runs the entry of kGameButtonActions with the same
// index, so both arrays must keep one order.
const std::array<HotArea, 2> kGameButtons{{
    {Rect::inclusive(27, 275, 314, 353), {80, 305}, "bmp/tmpl46.bmp", "bmp/tmpl47.bmp"},
    {Rect::inclusive(231, 370, 518, 448), {312, 400}, "bmp/tmpl49.bmp", "bmp/tmpl48.bmp"},
}};
// The memory game keeps a game left through the menu bar running; NIM is simply shown.
void openNimScreen(Program& program, Host& host) { goToScreen(program, host, kNimGameScreen); }
constexpr std::array<void (*)(Program&, Host&), 2> kGameButtonActions{openPexesoFromGamesMenu, openNimScreen};

}  // namespace

void paintMainMenu(Program&, Host& host, Canvas& canvas) {
    drawBitmapFile(host, canvas, 0, 0, "bmp/tmpl01.bmp");
    drawNavBar(host, canvas, kMainMenuTargets);
}

void clickMainMenu(Program& program, Host& host, int x, int y) {
    ProgramNavigator navigator(program, host);
    // The areas are tested whatever the bar did with the click, so an area laid over a bar button
    // would make one click act twice.
    clickNavBar(navigator, kMainMenuTargets, x, y);
    clickHotAreas(navigator, kMainMenuClicks, x, y);
}

// Shows the description of the picture under the pointer in the panel, and redraws the panel only
// when that description changes.
void hoverMainMenu(Program& program, Host& host, int x, int y) {
    Canvas& canvas = host.directCanvas();
    HoverLights& lights = program.shell.hoverLights;
    const bool onTopics = kTopicsPicture.contains(x, y);
    const bool onGames = kGamesPicture.contains(x, y);
    const bool quiet = !onTopics && !onGames && kQuietPicture.contains(x, y);
    // The panel's description is two highlights: the topics' and the games'. Both are
    // noted, whichever changed.
    bool panelChanges = false;
    // On the quiet picture the lights are left alone as well as the panel. Going from the topics
    // to it and back draws nothing, and going from it to bare background still counts as leaving
    // the topics and empties the panel.
    if (!quiet) {
        // Both calls are made before the || below, which would skip the second when the first is
        // true. Moving straight from the topics to the games changes both lights, and the games'
        // one would go unnoted.
        const bool topicsChange = lights.needsDrawing(kPanelLights, onTopics);
        const bool gamesChange = lights.needsDrawing(kPanelLights + 1, onGames);
        panelChanges = topicsChange || gamesChange;
    }
    if (onTopics && panelChanges) {
        // The empty panel goes first to wipe the other description: the topics' picture starts at
        // x 492, five pixels right of the panel's edge at 487, and cannot cover that strip.
        drawBitmapFile(host, canvas, kPanelPosition.x, kPanelPosition.y, kEmptyPanel);
        drawBitmapFile(host, canvas, 492, 351, "bmp/tmpl14.bmp");
    }
    if (onGames && panelChanges) {
        drawBitmapFile(host, canvas, kPanelPosition.x, kPanelPosition.y, kEmptyPanel);
        drawBitmapFile(host, canvas, 487, 351, "bmp/tmpl16.bmp");
    }
    hoverNavBar(host, canvas, kMainMenuTargets, x, y, &lights);
    if (!onTopics && !onGames && !quiet && panelChanges)
        drawBitmapFile(host, canvas, kPanelPosition.x, kPanelPosition.y, kEmptyPanel);
    // Needed on every move, even when nothing is redrawn, because dispatchMouseMove has just set
    // the arrow.
    if (anyAreaContains(kMainMenuClicks, x, y)) host.setPointer(PointerShape::Hand);
}

std::string topicProgressPicture(int topic, int best) {
    const int maximum = topicMaxPoints(topic);
    // The product comes before the division, or the integer share would be 0 for everything below
    // the maximum. With a maximum of 50, a best of 30 gives 360 / 50 = 7 and 49 gives 588 / 50 =
    // 11. A negative best counts as 0, and one above the maximum stays at 12.
    const int level = best >= maximum ? kProgressLevels : std::max(0, best) * kProgressLevels / maximum;
    return "bmp/temy/hviezda" + std::to_string(topic) + "_" + std::to_string(level) + ".bmp";
}

void paintTopicMenu(Program& program, Host& host, Canvas& canvas) {
    drawBitmapFile(host, canvas, 0, 0, "bmp/tmpl18.bmp");
    drawNavBar(host, canvas, kTopicMenuTargets);
    canvas.setTextColor(kBlack);
    // The points are written over the plate, and an opaque text background would cover part of its
    // picture.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        const Point button = kTopicButtons[static_cast<std::size_t>(topic - 1)].picture;
        const int best = bestPointsSoFar(program.users.current, program.exercises.results, topic);
        const Point plate{button.x + kPlateOffset.x, button.y + kPlateOffset.y};
        drawBitmapFile(host, canvas, plate.x, plate.y, topicProgressPicture(topic, best));
        canvas.textOut(plate.x + kPlatePointsOffset.x, plate.y + kPlatePointsOffset.y,
                       std::to_string(best) + " / " + std::to_string(topicMaxPoints(topic)));
    }
}

void clickTopicMenu(Program& program, Host& host, int x, int y) {
    ProgramNavigator navigator(program, host);
    clickNavBar(navigator, kTopicMenuTargets, x, y);
    clickHotAreas(navigator, kTopicButtons, x, y);
}

void hoverTopicMenu(Program& program, Host& host, int x, int y) {
    HoverLights& lights = program.shell.hoverLights;
    hoverNavBar(host, host.directCanvas(), kTopicMenuTargets, x, y, &lights);
    hoverHotAreas(host, host.directCanvas(), kTopicButtons, x, y, &lights, HoverLights::kScreenLights);
    if (anyAreaContains(kTopicButtons, x, y)) host.setPointer(PointerShape::Hand);
}

void paintGamesMenu(Program&, Host& host, Canvas& canvas) {
    drawBitmapFile(host, canvas, 0, 0, "bmp/tmpl45.bmp");
    drawNavBar(host, canvas, kGamesMenuTargets);
}

void clickGamesMenu(Program& program, Host& host, int x, int y) {
    ProgramNavigator navigator(program, host);
    clickNavBar(navigator, kGamesMenuTargets, x, y);
    // Every button is tested without stopping at a hit, so the two areas must not overlap.
    for (std::size_t i = 0; i < kGameButtons.size(); ++i)
        if (kGameButtons[i].bounds.contains(x, y)) kGameButtonActions[i](program, host);
}

void hoverGamesMenu(Program& program, Host& host, int x, int y) {
    HoverLights& lights = program.shell.hoverLights;
    hoverNavBar(host, host.directCanvas(), kGamesMenuTargets, x, y, &lights);
    hoverHotAreas(host, host.directCanvas(), kGameButtons, x, y, &lights, HoverLights::kScreenLights);
    for (const HotArea& button : kGameButtons)
        if (button.bounds.contains(x, y)) host.setPointer(PointerShape::Hand);
}

}  // namespace numira
