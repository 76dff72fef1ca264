// Helpers of the memory-game screen tests: screen 31 on the scripted host with the
// program's state at hand, script steps that look into the open dialog or at the
// screen between lines, the board the clock deals worked out from the generator's
// definition, and where to click.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <fstream>
#include <iterator>

#include "games/memory/rules.h"
#include "games/memory/screen_layout.h"
#include "app/game_sessions.h"
#include "platform/dib.h"
#include "app/lifecycle.h"
#include "app/menu_commands.h"
#include "app/screen_table.h"
#include "platform/scripted/scripted_dialog.h"
#include "platform/scripted/test_host.h"
#include "support/dialog_steps.h"
#include "support/work_dir.h"
#include "users/password_hash.h"

namespace numira::pexesotest {

using testing::ScriptedDialog;
using testing::TestHost;
using testing::WorkDir;

inline constexpr std::int64_t kClock = 1'700'000'000;

// The numbers a new game deals at `seconds`: state = seconds, each draw
// state = state * 214013 + 2531011 and bits 16..30, drawn again until below 100; the
// board is filled column by column, top to bottom. Index 13 * row + column.
inline std::array<int, kBoardCards> boardDealtAt(std::int64_t seconds) {
    std::array<int, kBoardCards> numbers{};
    std::uint32_t state = static_cast<std::uint32_t>(seconds);
    for (int k = 0; k < kBoardCards; ++k) {
        int drawn = 0;
        do {
            state = state * 214013u + 2531011u;
            drawn = static_cast<int>((state >> 16) & 0x7FFFu);
        } while (drawn >= 100);
        numbers[(k % 10) * 13 + k / 10] = drawn;
    }
    return numbers;
}

inline CardPlace placeOfIndex(int index) { return {index / kBoardColumns, index % kBoardColumns}; }

// Client points inside the rows and places of screen 31.
inline Point middleOf(const Rect& area) { return {(area.left + area.right - 1) / 2, (area.top + area.bottom - 1) / 2}; }
inline Point cardPoint(CardPlace place) { return middleOf(pexeso_layout::cardClickArea(place)); }
inline Point buttonPoint(pexeso_layout::PexesoButton button) {
    for (const auto& row : pexeso_layout::kButtonRows)
        if (row.button == button) return middleOf(row.row.area());
    return {};
}
inline Point choicePoint(pexeso_layout::ChoiceAction action, int property = 0) {
    for (const auto& row : pexeso_layout::kChoiceRows)
        if (row.action == action && row.property == property) return middleOf(row.row.area());
    return {};
}
inline Point propertyPoint(int property) { return choicePoint(pexeso_layout::ChoiceAction::Property, property); }
inline Point passPoint() { return choicePoint(pexeso_layout::ChoiceAction::Pass); }
inline Point discardPoint() { return choicePoint(pexeso_layout::ChoiceAction::Discard); }

inline std::string clickLine(Point at) { return "click " + std::to_string(at.x) + " " + std::to_string(at.y); }
inline std::string moveLine(Point at) { return "move " + std::to_string(at.x) + " " + std::to_string(at.y); }

inline std::string bitmapEntry(Point at, const std::string& path) {
    return "bitmap " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + path;
}
inline std::string faceEntry(CardPlace place, int number) {
    return bitmapEntry(pexeso_layout::cardPosition(place), cardFacePicture(number));
}
inline std::string textEntry(Point at, const std::string& quotedText) {
    return "text " + std::to_string(at.x) + " " + std::to_string(at.y) + " #000000 " + quotedText;
}

inline bool contains(const std::vector<std::string>& entries, const std::string& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}
inline int countOf(const std::vector<std::string>& entries, const std::string& entry) {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
}
inline int countStartingWith(const std::vector<std::string>& entries, const std::string& prefix) {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

// Whether the screen image shows the picture at `path` (under the host's working
// directory) with its top-left corner at `at`, pixel for pixel.
inline ::testing::AssertionResult screenShows(const TestHost& host, Point at, const std::string& path) {
    std::ifstream file(host.workDir() / path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::optional<Image> picture = decodeBmp(bytes);
    if (!picture) return ::testing::AssertionFailure() << "cannot decode " << path;
    const QImage& screen = host.screenImage();
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            if ((screen.pixel(at.x + x, at.y + y) & 0xFFFFFFu) != (picture->at(x, y) & 0xFFFFFFu))
                return ::testing::AssertionFailure()
                       << path << " differs from the screen at (" << at.x + x << ", " << at.y + y << ")";
    return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult placeShows(const TestHost& host, CardPlace place, const std::string& path) {
    return screenShows(host, pexeso_layout::cardPosition(place), path);
}

// Script lines, looks at the open dialog and probes of the screen.
using Steps = numira::testing::DialogSteps;

// Screen 31 shown on a scripted host whose clock stands at kClock, with the default
// best-score file read; no game started yet.
struct PexesoScreen {
    PexesoScreen() : host(options(folderReady()), transcript), events(program, host) {
        host.setEventSink(&events);
        steps.attach(host);
        EXPECT_TRUE(pexesoResetWithBestScores(program, host));
        program.shell.screen = kMemoryGameScreen;
        host.showWindow();
    }
    ~PexesoScreen() { host.setEventSink(nullptr); }

    // Runs one line on the main window with the queued steps answering any dialog it
    // opens; the paints it asks for are served.
    void run(const std::string& line) {
        try {
            host.executeLine(line);
            host.flushPaint();
        } catch (const testing::ScriptEnded&) {
            ADD_FAILURE() << "a dialog was left open after: " << line << "\n" << transcript.str();
        }
        steps.expectAllDone();
    }
    void click(Point at) { run(clickLine(at)); }
    void move(Point at) { run(moveLine(at)); }
    void clickCard(CardPlace place) { click(cardPoint(place)); }
    void newGame() { click(buttonPoint(pexeso_layout::PexesoButton::NewGame)); }
    // Repaints the whole window, as after a dialog covered it.
    void repaint() {
        host.invalidate(std::nullopt, false);
        host.flushPaint();
    }
    const std::vector<std::string>& drawn() const { return host.drawnSinceLastPaint(); }

    // Lays `a` and `b` on two places of a running game and turns them up.
    void turnUp(CardPlace first, int a, CardPlace second, int b) {
        program.memory.card(first).number = a;
        program.memory.card(second).number = b;
        clickCard(first);
        clickCard(second);
        ASSERT_EQ(program.memory.phase, PexesoPhase::ChooseProperty);
    }
    // Leaves only `places` face down on the board.
    void leaveOnly(std::initializer_list<CardPlace> places) {
        for (auto& card : program.memory.board) card.onBoard = false;
        for (const CardPlace& place : places) program.memory.card(place).onBoard = true;
        program.memory.cardsLeft = static_cast<int>(places.size());
    }

    const WorkDir& folderReady() {
        folder.writeDefaultDataFiles();
        return folder;
    }
    static testing::TestHostOptions options(const WorkDir& folder) {
        testing::TestHostOptions options(folder.path());
        options.clockSeconds = kClock;
        return options;
    }

    WorkDir folder;
    std::ostringstream transcript;
    TestHost host;
    Program program;
    ShellEvents events;
    Steps steps;
};

// The whole program (runNumira) on the scripted host in this process, with the clock
// at kClock and a pupil who can log in ("jano", "tajne").
class ProgramRun : public Steps {
public:
    explicit ProgramRun(const WorkDir& folder) : m_host(PexesoScreen::options(folder), m_transcript) {
        setPasswordHashCostForTests();
        attach(m_host);
    }

    int run() {
        int exitCode = 0;
        try {
            exitCode = runNumira(m_host);
        } catch (const testing::ScriptEnded&) {
            exitCode = m_host.quitting() ? m_host.exitCode() : 0;
        }
        expectAllDone();
        return exitCode;
    }
    TestHost& host() { return m_host; }
    std::string transcript() const { return m_transcript.str(); }

private:
    std::ostringstream m_transcript;
    TestHost m_host;
};

}  // namespace numira::pexesotest
