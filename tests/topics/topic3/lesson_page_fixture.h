// A topic-3 lesson page on the scripted host: a fresh program on the page's
// screen with the generated pictures, and helpers to click, move, type and read
// what the page showed.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "exercises/session.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

namespace numira::testing {

class LessonPageFixture {
public:
    explicit LessonPageFixture(ScreenId screen) {
        ensureQtApplication();
        program.shell.screen = screen;
        setSolutionPanelRect(program.exercises);
        resetExerciseState(program.exercises);
        host.setEventSink(&events);
        host.showWindow();
        takeMessages();
    }
    ~LessonPageFixture() { host.setEventSink(nullptr); }
    LessonPageFixture(const LessonPageFixture&) = delete;
    LessonPageFixture& operator=(const LessonPageFixture&) = delete;

    ScreenId screen() const { return program.shell.screen; }
    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    void move(int x, int y) { dispatchMouseMove(program, host, x, y); }
    // Types the texts into boxes 1, 2, ... of the screen.
    void type(const std::vector<std::string>& texts) {
        for (std::size_t box = 0; box < texts.size(); ++box)
            ASSERT_TRUE(host.typeIntoBox(static_cast<int>(box) + 1, texts[box])) << "no box " << box + 1;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const TestHost::EditBox* box : host.editBoxes()) texts.push_back(box->text.toStdString());
        return texts;
    }
    // The program's messages ("info \"TEXT\"" or "stop \"TEXT\"") since the last
    // call.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> messages;
        const std::string all = transcript.str();
        std::istringstream lines(all.substr(m_read));
        m_read = all.size();
        const std::string prefix = "message \"NUMIRA\" ";
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) messages.push_back(line.substr(prefix.size()));
        return messages;
    }
    // Whether the last paint (and any drawing after it) drew a text holding
    // `part`, in the colour given as "#RRGGBB" (any colour when empty).
    bool drewText(const std::string& part, const std::string& colour = "") const {
        for (const std::string& entry : host.drawnSinceLastPaint()) {
            if (entry.rfind("text ", 0) != 0 || entry.find(part) == std::string::npos) continue;
            if (colour.empty() || entry.find(" " + colour + " ") != std::string::npos) return true;
        }
        return false;
    }
    // What the mouse movement to (x, y) drew.
    std::vector<std::string> drawnByMove(int x, int y) {
        const std::size_t before = host.drawnSinceLastPaint().size();
        move(x, y);
        const auto& drawn = host.drawnSinceLastPaint();
        return {drawn.begin() + static_cast<std::ptrdiff_t>(before), drawn.end()};
    }
    // Leaves the page by the back button and comes back by the given button.
    void leaveAndReturn(int returnX, int returnY) {
        click(719, 540);
        click(returnX, returnY);
    }

    WorkDir folder;
    std::ostringstream transcript;
    TestHost host{{folder.path()}, transcript};
    Program program;
    ShellEvents events{program, host};

private:
    std::size_t m_read = 0;
};

inline const std::string kRightMessage = "info \"          Správne.          \"";
inline const std::string kWrongMessage = "stop \"          Nesprávne.          \"";

}  // namespace numira::testing
