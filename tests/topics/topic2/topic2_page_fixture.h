// A topic-2 page on the scripted host: a fresh program on the page's screen with the
// generated pictures, and helpers to click, move, type and read the messages shown.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/menu_commands.h"
#include "app/screen_table.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

namespace numira::testing {

class Topic2PageFixture {
public:
    explicit Topic2PageFixture(ScreenId screen) {
        ensureQtApplication();
        folder.writeDataFilesWithPupil();
        resetUserState(program, host);
        program.shell.screen = screen;
        host.setEventSink(&events);
        host.showWindow();
        host.flushPaint();
        takeMessages();
    }
    ~Topic2PageFixture() { host.setEventSink(nullptr); }
    Topic2PageFixture(const Topic2PageFixture&) = delete;
    Topic2PageFixture& operator=(const Topic2PageFixture&) = delete;

    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    void move(int x, int y) { dispatchMouseMove(program, host, x, y); }
    void menu(int code) {
        runMenuCommand(program, host, code);
        host.flushPaint();
    }
    void type(int box, const std::string& text) { ASSERT_TRUE(host.typeIntoBox(box, text)) << "box " << box; }
    ScreenId screen() const { return program.shell.screen; }

    // The messages shown since the last call, as the transcript writes them ("CAPTION"
    // info|stop "TEXT"); the picture drawer's too, so a missing picture shows up.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> messages;
        const std::string all = transcript.str();
        std::istringstream lines(all.substr(m_read));
        m_read = all.size();
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("message ", 0) == 0) messages.push_back(line.substr(8));
        return messages;
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const TestHost::EditBox* box : host.editBoxes()) texts.push_back(box->text.toStdString());
        return texts;
    }
    Rgb pixel(int x, int y) const {
        const QRgb value = host.screenImage().pixel(x, y);
        return {static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
                static_cast<std::uint8_t>(qBlue(value))};
    }
    // Whether the screen's rectangle (drawing convention) holds anything but white.
    bool inked(const Rect& area) const {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (pixel(x, y) != kWhite) return true;
        return false;
    }
    bool drew(const std::string& entry) const {
        for (const std::string& drawn : host.drawnSinceLastPaint())
            if (drawn == entry) return true;
        return false;
    }

    WorkDir folder;
    std::ostringstream transcript;
    TestHost host{{folder.path()}, transcript};
    Program program;
    ShellEvents events{program, host};

private:
    std::size_t m_read = 0;
};

inline const std::string kRightShown = "\"NUMIRA\" info \"          Správne.          \"";
inline const std::string kWrongShown = "\"NUMIRA\" stop \"          Nesprávne.          \"";

}  // namespace numira::testing
