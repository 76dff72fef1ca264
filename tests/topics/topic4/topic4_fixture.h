// Topic 4's pages on the scripted host: a fresh program on a page's screen with
// the generated pictures, and helpers to click, move, type and read the
// messages shown.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/screen_table.h"
#include "exercises/exercise_frame.h"
#include "exercises/session.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "platform/scripted/transcript.h"
#include "support/work_dir.h"

namespace numira::testing {

class Topic4Fixture {
public:
    explicit Topic4Fixture(ScreenId screen) {
        ensureQtApplication();
        program.shell.screen = screen;
        setSolutionPanelRect(program.exercises);
        resetUserState(program, host);
        host.setEventSink(&events);
        host.showWindow();
        takeMessages();
    }
    ~Topic4Fixture() { host.setEventSink(nullptr); }

    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    void move(int x, int y) { dispatchMouseMove(program, host, x, y); }
    // Types the texts into boxes first, first + 1, ... (1-based, creation order).
    void type(const std::vector<std::string>& texts, int first = 1) {
        for (std::size_t box = 0; box < texts.size(); ++box)
            EXPECT_TRUE(host.typeIntoBox(first + static_cast<int>(box), texts[box])) << "box " << first + box;
    }
    void repaintAll() {
        host.invalidate(std::nullopt, false);
        host.flushPaint();
    }

    // The program's messages ("info TEXT" or "stop TEXT", quoted) since the last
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
    // Whether any message box of any caption was shown (a missing picture shows
    // one).
    bool anyMessageBox() const { return transcript.str().find("message ") != std::string::npos; }
    bool drew(const std::string& entry) const {
        for (const std::string& drawn : host.drawnSinceLastPaint())
            if (drawn == entry) return true;
        return false;
    }
    std::vector<std::string> drawnByMove(int x, int y) {
        const std::size_t before = host.drawnSinceLastPaint().size();
        move(x, y);
        const auto& drawn = host.drawnSinceLastPaint();
        return {drawn.begin() + static_cast<std::ptrdiff_t>(before), drawn.end()};
    }
    Rgb pixel(int x, int y) const {
        const QRgb value = host.screenImage().pixel(x, y);
        return {static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
                static_cast<std::uint8_t>(qBlue(value))};
    }
    // Whether any pixel of the rectangle is dark (ink).
    bool inkIn(const Rect& area) const {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (qGray(host.screenImage().pixel(x, y)) < 128) return true;
        return false;
    }
    Topic4State& topic() { return program.topic4; }
    std::size_t boxCount() const { return host.editBoxes().size(); }

    WorkDir folder;
    std::ostringstream transcript;
    TestHost host{{folder.path()}, transcript};
    Program program;
    ShellEvents events{program, host};

private:
    std::size_t m_read = 0;
};

inline std::string textEntry(int x, int y, const char* color, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " " + color + " " + quoteText(text);
}

inline const std::string kRight = "info \"          Správne.          \"";
inline const std::string kWrong = "stop \"          Nesprávne.          \"";
inline const std::string kRightWide = "info \"               Správne               \"";
inline const std::string kWrongWide = "stop \"               Nesprávne               \"";

}  // namespace numira::testing
