// A screen of the program on the scripted host: a scratch working folder, the host
// writing its transcript, a fresh program with its event sink, and the helpers every
// page test uses to click, move and type and to read what the screen showed. The
// fixtures of the topics and of the exercise pages add their own set-up on top.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

namespace numira::testing {

// The verdicts of a check judged right or wrong, and of a near miss, as takeVerdicts
// gives them.
inline const std::string kRightVerdict = "right \"Správne.\"";
inline const std::string kWrongVerdict = "wrong \"Nesprávne.\"";
inline std::string nearVerdict(const std::string& text) { return "near \"" + text + "\""; }

class ScreenFixture {
public:
    ScreenFixture() { ensureQtApplication(); }
    ~ScreenFixture() { host.setEventSink(nullptr); }
    ScreenFixture(const ScreenFixture&) = delete;
    ScreenFixture& operator=(const ScreenFixture&) = delete;

    // Puts the program's screen in the window and lets it take the host's events.
    void show(ScreenId screen) {
        program.shell.screen = screen;
        host.setEventSink(&events);
        host.showWindow();
    }
    ScreenId screen() const { return program.shell.screen; }

    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    void click(Point at) { click(at.x, at.y); }
    void move(int x, int y) { dispatchMouseMove(program, host, x, y); }
    void repaintAll() {
        host.invalidate(std::nullopt, false);
        host.flushPaint();
    }
    // Types the texts into boxes first, first + 1, ... (1-based, creation order).
    void type(const std::vector<std::string>& texts, int first = 1) {
        for (std::size_t box = 0; box < texts.size(); ++box)
            EXPECT_TRUE(host.typeIntoBox(first + static_cast<int>(box), texts[box])) << "no box " << first + box;
    }
    void type(int box, const std::string& text) { EXPECT_TRUE(host.typeIntoBox(box, text)) << "no box " << box; }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const TestHost::EditBox* box : host.editBoxes()) texts.push_back(box->text.toStdString());
        return texts;
    }

    // The program's messages ("info TEXT" or "stop TEXT", quoted) since the last call.
    std::vector<std::string> takeMessages() { return takeTranscriptLines("message \"NUMIRA\" "); }
    // The verdicts said in place since the last take ("right", "wrong", "refused" or
    // "near", then the quoted words). A verdict never opens a message box, so no
    // message of the program's may have been shown since the last take either.
    std::vector<std::string> takeVerdicts() {
        std::vector<std::string> verdicts;
        for (const std::string& line : takeTranscriptLines("")) {
            EXPECT_NE(line.rfind("message \"NUMIRA\" ", 0), 0u) << "a message box opened: " << line;
            if (line.rfind("verdict ", 0) == 0) verdicts.push_back(line.substr(8));
        }
        return verdicts;
    }
    // The transcript lines since the last take that start with `prefix`, without it.
    std::vector<std::string> takeTranscriptLines(const std::string& prefix) {
        std::vector<std::string> found;
        const std::string all = transcript.str();
        std::istringstream lines(all.substr(m_read));
        m_read = all.size();
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
        return found;
    }

    bool drew(const std::string& entry) const {
        for (const std::string& drawn : host.drawnSinceLastPaint())
            if (drawn == entry) return true;
        return false;
    }
    // Whether the last paint (and any drawing after it) drew a text holding `part`,
    // in the colour given as "#RRGGBB" (any colour when empty).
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
    // Whether the screen as the clicks and moves left it is what a full repaint draws:
    // every change reached the screen through its repaint.
    ::testing::AssertionResult screenUpToDate() {
        const QImage shown = host.screenImage().copy();
        repaintAll();
        const QImage& repainted = host.screenImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != repainted.pixel(x, y))
                    return ::testing::AssertionFailure()
                           << "stale pixel at (" << x << ", " << y << "): " << std::hex << shown.pixel(x, y)
                           << " where a repaint draws " << repainted.pixel(x, y) << std::dec;
        return ::testing::AssertionSuccess();
    }
    Rgb pixel(int x, int y) const {
        const QRgb value = host.screenImage().pixel(x, y);
        return {static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
                static_cast<std::uint8_t>(qBlue(value))};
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
