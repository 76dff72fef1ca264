// A topic-1 lesson page on the scripted host: a fresh program on the page's screen in
// a working folder with the generated pictures, clicks with the repaints they ask
// for, the messages shown and the texts the last paint drew.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/screen_table.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"
#include "topics/topic1/topic1.h"

namespace numira::testing {

class LessonPageFixture {
public:
    explicit LessonPageFixture(ScreenId screen) {
        ensureQtApplication();
        folder.writeDataFilesWithPupil();
        program.shell.screen = screen;
        host.setEventSink(&events);
        host.showWindow();
    }
    ~LessonPageFixture() { host.setEventSink(nullptr); }

    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    void goTo(ScreenId screen) {
        program.shell.screen = screen;
        host.invalidate(std::nullopt, false);
        host.flushPaint();
    }
    ScreenId screen() const { return program.shell.screen; }
    Topic1State& topic1() { return program.topic1; }

    // The program's messages ("info TEXT" or "stop TEXT", quoted) since the last call.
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
    // The texts drawn since the last paint whose top edge is at `y`, in drawing order
    // and joined by blanks; `from`..`to` limits their left edges.
    std::string textsAt(int y, int from = 0, int to = kClientWidth) const {
        std::string joined;
        for (const std::string& entry : host.drawnSinceLastPaint()) {
            std::istringstream parts(entry);
            std::string kind, colour;
            int x = 0, top = 0;
            if (!(parts >> kind >> x >> top >> colour) || kind != "text" || top != y || x < from || x > to) continue;
            const std::size_t quote = entry.find('"');
            const std::string text = entry.substr(quote + 1, entry.size() - quote - 2);
            joined += (joined.empty() ? "" : " ") + text;
        }
        return joined;
    }
    bool drew(const std::string& entry) const {
        for (const std::string& drawn : host.drawnSinceLastPaint())
            if (drawn == entry) return true;
        return false;
    }
    bool drewTextContaining(const std::string& part) const {
        for (const std::string& drawn : host.drawnSinceLastPaint())
            if (drawn.rfind("text ", 0) == 0 && drawn.find(part) != std::string::npos) return true;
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

}  // namespace numira::testing
