// Screen 32 on the scripted host: a fresh program showing the NIM screen, with the
// generated pictures, a fixed clock, clicks and moves sent through the screen table,
// and script steps for the dialogs the clicks open (lines, and looks into the open
// dialog between them).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/nim/rules.h"
#include "platform/geometry.h"
#include "app/menu_commands.h"
#include "app/lifecycle.h"
#include "app/screen_table.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/scripted_dialog.h"
#include "platform/scripted/test_host.h"
#include "support/dialog_steps.h"
#include "support/work_dir.h"

namespace numira::nimtest {

using numira::testing::ScriptedDialog;

// Points inside the screen's buttons.
inline constexpr Point kNewGameButton{634, 410};
inline constexpr Point kSettingsButton{634, 427};
inline constexpr Point kRulesButton{634, 445};
inline constexpr Point kCarryButton{490, 388};

inline Point cellPoint(int cell) { return {62 + 25 * (cell % 10), 372 + 25 * (cell / 10)}; }
inline Point trayPoint(int place) { return {421 + 22 * place, 477}; }

inline constexpr std::int64_t kFixedClock = 1'700'000'000;

class NimScreenFixture {
public:
    using Look = numira::testing::DialogSteps::Look;

    explicit NimScreenFixture(std::int64_t clock = kFixedClock) : host(options(folder, clock), transcript) {
        numira::testing::ensureQtApplication();
        nimSetDefaults(program.nim);
        program.shell.screen = kNimGameScreen;
        host.setEventSink(&events);
        m_steps.attach(host);
        host.showWindow();
    }
    ~NimScreenFixture() { host.setEventSink(nullptr); }
    NimScreenFixture(const NimScreenFixture&) = delete;
    NimScreenFixture& operator=(const NimScreenFixture&) = delete;

    // Script lines for the dialogs the next clicks open, separated by line feeds.
    NimScreenFixture& lines(const std::string& text) {
        m_steps.lines(text);
        return *this;
    }
    // A look at the open dialog, which must be `dialogName`.
    NimScreenFixture& look(std::string dialogName, Look look) {
        m_steps.look(std::move(dialogName), std::move(look));
        return *this;
    }

    void click(int x, int y) {
        try {
            dispatchClick(program, host, x, y);
            host.flushPaint();
        } catch (const numira::testing::ScriptEnded&) {
            ADD_FAILURE() << "a dialog stayed open after its script lines:\n" << transcript.str();
        }
        EXPECT_TRUE(m_steps.done()) << "script steps left over after the click at " << x << " " << y;
        m_steps.clear();
    }
    void click(Point at) { click(at.x, at.y); }
    void menu(int code) {
        runMenuCommand(program, host, code);
        host.flushPaint();
    }

    // What the mouse movement to (x, y) drew.
    std::vector<std::string> drawnByMove(int x, int y) {
        const std::size_t before = host.drawnSinceLastPaint().size();
        dispatchMouseMove(program, host, x, y);
        const auto& drawn = host.drawnSinceLastPaint();
        return {drawn.begin() + static_cast<std::ptrdiff_t>(before), drawn.end()};
    }

    // The text the last paint drew at (x, y); nullopt when it drew none there.
    std::optional<std::string> textAt(int x, int y) const {
        const std::string prefix = "text " + std::to_string(x) + " " + std::to_string(y) + " #000000 \"";
        for (const std::string& entry : host.drawnSinceLastPaint())
            if (entry.rfind(prefix, 0) == 0) return entry.substr(prefix.size(), entry.size() - prefix.size() - 1);
        return std::nullopt;
    }
    struct Counters {
        std::optional<std::string> total, carried, remaining, capacity;
        friend bool operator==(const Counters&, const Counters&) = default;
    };
    Counters counters() const { return {textAt(625, 187), textAt(625, 229), textAt(625, 262), textAt(625, 316)}; }
    std::optional<std::string> turnLabel() const { return textAt(625, 90); }

    // The screen as the operations left it must be what a full repaint shows: every
    // change reached the screen through its element's repaint.
    ::testing::AssertionResult screenUpToDate() {
        const QImage shown = host.screenImage().copy();
        host.invalidate(std::nullopt, false);
        host.flushPaint();
        if (shown == host.screenImage()) return ::testing::AssertionSuccess();
        int left = 800, top = 600, right = -1, bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != host.screenImage().pixel(x, y)) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
        return ::testing::AssertionFailure()
               << "stale pixels within x " << left << ".." << right << ", y " << top << ".." << bottom;
    }

    // Transcript lines since the last call.
    std::vector<std::string> takeTranscript() {
        std::vector<std::string> result;
        const std::string all = transcript.str();
        std::istringstream in(all.substr(m_read));
        m_read = all.size();
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

    // Puts `count` bottles on the tray by clicking the last standing cells.
    void takeFromTheEnd(int count) {
        for (int cell = kNimTableCells - 1; cell >= 0 && count > 0; --cell) {
            if (!program.nim.tableCells[cell]) continue;
            click(cellPoint(cell));
            --count;
        }
        ASSERT_EQ(count, 0) << "not enough bottles on the table";
    }

    numira::testing::WorkDir folder;
    std::ostringstream transcript;
    numira::testing::TestHost host;
    Program program;

private:
    static numira::testing::TestHostOptions options(const numira::testing::WorkDir& folder, std::int64_t clock) {
        numira::testing::TestHostOptions result(folder.path());
        result.clockSeconds = clock;
        return result;
    }

    ShellEvents events{program, host};
    numira::testing::DialogSteps m_steps;
    std::size_t m_read = 0;
};

}  // namespace numira::nimtest
