// Start-up, shut-down, the account switch and the fresh start of a user's work.
#pragma once

#include "platform/host.h"
#include "app/program.h"
#include "ui/captions.h"

namespace numira {

// Sends the window's events to the current screen, the menu commands and the
// shut-down. runNumira installs one; tests that drive screens directly use it too.
class ShellEvents : public WindowEvents {
public:
    ShellEvents(Program& program, Host& host) : m_program(program), m_host(host) {}
    void onPaint(Canvas& canvas) override;
    void onClick(int x, int y) override;
    void onMouseMove(int x, int y) override;
    void onMenuCommand(int code) override;
    void onEnterInBox(EditBoxId box) override;
    void onClose() override;
    std::uint32_t currentScreen() const override;

private:
    Program& m_program;
    Host& m_host;
};

// Runs the whole program on the host: start-up, the first paint, the log-in and the
// message loop. Returns the exit code.
int runNumira(Host& host);

// The window-creation steps. False when a data file could not be read: the program
// then ends (the host has been told to quit with exit code 1).
bool startUp(Program& program, Host& host);
// Closing the window: the best scores, then the accounts, then the end.
void shutDown(Program& program, Host& host);
// Every topic page and all exercise results back to their initial state; the random
// generator is seeded from the clock.
void resetUserState(Program& program, Host& host);
// Menu commands 40001 (new account) and 40002 (open account).
enum class AccountSwitch { NewAccount, OpenAccount };
void switchAccount(Program& program, Host& host, AccountSwitch kind);

}  // namespace numira
