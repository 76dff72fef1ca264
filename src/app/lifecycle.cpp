#include "app/lifecycle.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "platform/atomic_file.h"
#include "platform/file_lock.h"

#include "exercises/session.h"
#include "app/game_sessions.h"
#include "app/menu_commands.h"
#include "app/page_controls.h"
#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "app/account_sessions.h"

namespace numira {
namespace {

constexpr int kMinimumScreenWidth = 800;
constexpr int kMinimumScreenHeight = 600;
constexpr const char* kResolutionMessage = "Tento program vyžaduje rozlíšenie obrazovky 800x600 a vyššie.";

// Temporary files of a copy that was killed while it wrote a data file.
void removeLeftoverDataFiles(Host& host) {
    const std::filesystem::path data = host.workDir() / "DATA";
    removeLeftoverTemporaryFiles({data / "users.dat", data / "skore.dat"});
}

// The title while a save waits for other copies of the program to finish theirs.
constexpr const char* kWaitingForLockTitle = " - čaká sa, kým iné kópie programu uložia svoje údaje";

constexpr const char* kOutOfMemoryMessage = "Programu sa nedostáva pamäť, preto sa musí ukončiť.";

// An allocation that fails ends the program with a message and exit code 1 instead of
// an abort; the data files keep what was last written.
template <typename Event>
void outOfMemoryEnds(Host& host, Event event) {
    try {
        event();
    } catch (const std::bad_alloc&) {
        host.messageBox(kMessageCaption, kOutOfMemoryMessage, MessageIcon::Stop);
        host.quit(kExitDataFileError);
    }
}

}  // namespace

void ShellEvents::onPaint(Canvas& canvas) {
    outOfMemoryEnds(m_host, [&] { dispatchPaint(m_program, m_host, canvas); });
}
void ShellEvents::onClick(int x, int y) {
    outOfMemoryEnds(m_host, [&] { dispatchClick(m_program, m_host, x, y); });
}
void ShellEvents::onMouseMove(int x, int y) {
    outOfMemoryEnds(m_host, [&] { dispatchMouseMove(m_program, m_host, x, y); });
}
void ShellEvents::onEnterInBox(EditBoxId box) {
    outOfMemoryEnds(m_host, [&] { dispatchEnterInBox(m_program, m_host, box); });
}
void ShellEvents::onMenuCommand(int code) {
    outOfMemoryEnds(m_host, [&] {
        m_host.clearVerdict();
        runMenuCommand(m_program, m_host, code);
    });
}
void ShellEvents::onClose() {
    outOfMemoryEnds(m_host, [&] { shutDown(m_program, m_host); });
}
std::uint32_t ShellEvents::currentScreen() const { return m_program.shell.screen; }

bool startUp(Program& program, Host& host) {
    program.shell.screen = kSplashScreen;
    removeLeftoverDataFiles(host);
    if (!readAccounts(program, host) || !pexesoResetWithBestScores(program, host)) {
        host.quit(kExitDataFileError);
        return false;
    }
    nimStartUp(program);
    setSolutionPanelRect(program.exercises);
    resetUserState(program, host);
    return true;
}

void resetUserState(Program& program, Host& host) {
    // Seeded first: a topic's reset may draw from it (topic 3's middle digit).
    program.random.seed(host.clockSeconds());
    // Nothing of the last pupil's checks stays on screen.
    host.clearVerdict();
    resetExerciseState(program.exercises);
    resetTopicRooms(program);
    program.openedSections = {};
    gamesForPupil(program);
}

void shutDown(Program& program, Host& host) {
    // Both files are attempted, so one failure does not keep the other from being saved.
    const bool scoresWritten = writeBestScores(program, host, true);
    const bool accountsWritten = commitAccounts(program, host, true);
    host.quit(scoresWritten && accountsWritten ? kExitSuccess : kExitDataFileError);
}

void switchAccount(Program& program, Host& host, AccountSwitch kind) {
    destroyAllPageControls(program, host);
    // A failed write has shown its message; its data stay in memory for the next write.
    commitAccounts(program, host);
    runAccountDialog(program, host, kind == AccountSwitch::NewAccount);
    writeBestScores(program, host);
    // A file that no longer reads has shown its message; the table in memory goes on.
    if (!pexesoResetWithBestScores(program, host))
        pexesoReset(program.memory, program.random, host.clockSeconds(), program.memory.bestScores);
    nimStartUp(program);
    setSolutionPanelRect(program.exercises);
    resetUserState(program, host);
    // Whether the dialog was completed or cancelled, the screen still shows the previous
    // pupil's work (points, open panels, games): paint it afresh from the reset state.
    host.invalidate(std::nullopt, true);
}

int runNumira(Host& host) {
    Program program;
    ShellEvents events(program, host);
    host.setEventSink(&events);
    host.setTitle(kProgramTitle);
    const LockWaitNotice lockWait([&host, shownTitle = std::string()](bool waiting) mutable {
        if (waiting) {
            shownTitle = host.title();
            host.setTitle(std::string(kProgramTitle) + kWaitingForLockTitle);
        } else {
            host.setTitle(shownTitle);
        }
        host.sleepAndShow(0);
    });
    outOfMemoryEnds(host, [&] {
        if (!startUp(program, host)) return;
        const Size screen = host.screenSize();
        if (screen.width < kMinimumScreenWidth || screen.height < kMinimumScreenHeight) {
            host.messageBox(kMessageCaption, kResolutionMessage, MessageIcon::Information);
            host.quit(kExitSuccess);
        }
        host.showWindow();
        loginSequence(program, host);
    });
    const int exitCode = host.runMessageLoop();
    host.setEventSink(nullptr);
    return exitCode;
}

}  // namespace numira
