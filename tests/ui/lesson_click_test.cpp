// The lesson page's click order on a page of its own: the behaviour's click, the
// click words, then the frame, which first removes the page's boxes and tells the
// behaviour where it is about to go. A reaction that left the page ends the click.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"
#include "ui/lesson_page.h"

namespace numira {
namespace {

class RecordingNavigator final : public Navigator {
public:
    explicit RecordingNavigator(ScreenId current) : m_current(current) {}
    ScreenId currentScreen() const override { return m_current; }
    void goToScreen(ScreenId code) override {
        m_current = code;
        calls.push_back("go " + std::to_string(code));
    }
    void logOut() override { calls.push_back("log out"); }
    std::vector<std::string> calls;

private:
    ScreenId m_current;
};

// What the page's hooks saw and do.
struct ClickPageState {
    std::optional<ScreenId> leaveTo;  // the behaviour's click goes there
    std::vector<std::string> seen;
};

void click(RoomContext<ClickPageState>& context, int x, int y) {
    context.state.seen.push_back("click " + std::to_string(x) + " " + std::to_string(y));
    if (context.state.leaveTo) context.navigator.goToScreen(*context.state.leaveTo);
}
void onWord(RoomContext<ClickPageState>& context, int action) {
    context.state.seen.push_back("word " + std::to_string(action));
}
void beforeLeaving(RoomContext<ClickPageState>& context, ScreenId target) {
    context.state.seen.push_back("leaving for " + std::to_string(target) +
                                 (context.boxes.created ? " with its boxes" : " without boxes"));
}

constexpr LessonBehaviour<ClickPageState> kBehaviour{.click = click, .onWord = onWord, .beforeLeaving = beforeLeaving};
constexpr ClickWord kWords[] = {{"Skontroluj", {100, 300}, Rect::inclusive(100, 300, 170, 320), 7, std::nullopt}};
constexpr PageAnswerBox kBoxes[] = {{Rect::fromSize(100, 200, 30, 20)}};
constexpr RoomLessonPage<ClickPageState> kPage{
    {.code = 4201,
     .topic = 2,
     .section = 2,
     .subPage = 1,
     .navigation = {.back = 22, .forward = 222, .previousSubPage = 4202, .nextSubPage = 4202},
     .clickWords = kWords,
     .answerBoxes = kBoxes},
    &kBehaviour};

struct ClickCase {
    const char* name;
    Point at;
    std::optional<ScreenId> leaveTo;
    std::vector<std::string> seen;
    std::vector<std::string> navigation;
    std::size_t boxesAfter;
};

TEST(LessonPageClick, TheBehaviourTheWordsThenTheFrameWhichKnowsItsTargetBeforeItActs) {
    testing::ensureQtApplication();
    const std::vector<ClickCase> cases = {
        {"on a word", {110, 305}, std::nullopt, {"click 110 305", "word 7"}, {}, 1},
        {"on the page", {400, 400}, std::nullopt, {"click 400 400"}, {}, 1},
        {"back", {720, 540}, std::nullopt, {"click 720 540", "leaving for 22 without boxes"}, {"go 22"}, 0},
        {"next sub-page",
         {735, 255},
         std::nullopt,
         {"click 735 255", "leaving for 4202 without boxes"},
         {"go 4202"},
         0},
        {"section 3", {700, 185}, std::nullopt, {"click 700 185", "leaving for 222 without boxes"}, {"go 222"}, 0},
        // The log-out leaves through the log-in: the page is told its own screen.
        {"log-out", {45, 540}, std::nullopt, {"click 45 540", "leaving for 4201 without boxes"}, {"log out"}, 0},
        // The behaviour's reaction left the page: the frame's button under the click
        // does nothing more, and the page is not told it is leaving.
        {"a reaction that left the page", {720, 540}, 31, {"click 720 540"}, {"go 31"}, 1},
        {"a reaction that left the page, on a word", {110, 305}, 31, {"click 110 305", "word 7"}, {"go 31"}, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WorkDir folder;
        std::ostringstream transcript;
        testing::TestHost host({folder.path()}, transcript);
        RecordingNavigator navigator(kPage.code);
        LessonPageBoxes boxes;
        ClickPageState state{c.leaveTo, {}};
        RoomContext<ClickPageState> context{{host, navigator, boxes}, state};
        paintLessonPage(kPage, context, host.directCanvas());
        ASSERT_EQ(host.editBoxes().size(), 1u);
        clickLessonPage(kPage, context, c.at.x, c.at.y);
        EXPECT_EQ(state.seen, c.seen);
        EXPECT_EQ(navigator.calls, c.navigation);
        EXPECT_EQ(host.editBoxes().size(), c.boxesAfter);
    }
}

}  // namespace
}  // namespace numira
