#include "app/lifecycle.h"

#include "exercises/session.h"
#include "app/game_sessions.h"
#include "app/game_sessions.h"
#include "app/menu_commands.h"
#include "app/page_controls.h"
#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "users/session.h"

namespace numira {
namespace {

constexpr int kMinimumScreenWidth = 800;
constexpr int kMinimumScreenHeight = 600;
constexpr const char* kResolutionMessage = "Tento program vyžaduje rozlíšenie obrazovky 800x600 a vyššie.";


}  // namespace

void ShellEvents::onPaint(Canvas& canvas) { dispatchPaint(m_program, m_host, canvas); }
void ShellEvents::onClick(int x, int y) { dispatchClick(m_program, m_host, x, y); }
void ShellEvents::onMouseMove(int x, int y) { dispatchMouseMove(m_program, m_host, x, y); }
void ShellEvents::onMenuCommand(int code) { runMenuCommand(m_program, m_host, code); }
void ShellEvents::onClose() { shutDown(m_program, m_host); }
std::uint32_t ShellEvents::currentScreen() const { return m_program.shell.screen; }

bool startUp(Program& program, Host& host) {
    program.shell.screen = kSplashScreen;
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
    resetExerciseState(program.exercises);
    resetTopicRooms(program);
}

void shutDown(Program& program, Host& host) {
    // Both files are attempted, so one failure does not keep the other from being saved.
    const bool scoresWritten = writeBestScores(program, host);
    const bool accountsWritten = commitAccounts(program, host);
    host.quit(scoresWritten && accountsWritten ? kExitSuccess : kExitDataFileError);
}

void switchAccount(Program& program, Host& host, AccountSwitch kind) {
    destroyAllPageControls(program, host);
    bool written = commitAccounts(program, host);
    if (written) runAccountDialog(program, host, kind == AccountSwitch::NewAccount);
    written = writeBestScores(program, host) && written;
    if (!written) {
        host.quit(kExitDataFileError);
        return;
    }
    if (!pexesoResetWithBestScores(program, host)) {
        host.quit(kExitDataFileError);
        return;
    }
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
    if (startUp(program, host)) {
        const Size screen = host.screenSize();
        if (screen.width < kMinimumScreenWidth || screen.height < kMinimumScreenHeight) {
            host.messageBox(kMessageCaption, kResolutionMessage, MessageIcon::Information);
            host.quit(kExitSuccess);
        }
        host.showWindow();
        loginSequence(program, host);
    }
    const int exitCode = host.runMessageLoop();
    host.setEventSink(nullptr);
    return exitCode;
}

}  // namespace numira
