// The program's Navigator: screen changes and the log-out, for the rooms' pages.
#pragma once

#include "app/program.h"
#include "platform/host.h"
#include "ui/page_context.h"

namespace numira {

class ProgramNavigator final : public Navigator {
public:
    ProgramNavigator(Program& program, Host& host) : m_program(program), m_host(host) {}
    ScreenId currentScreen() const override;
    void goToScreen(ScreenId code) override;
    void logOut() override;

private:
    Program& m_program;
    Host& m_host;
};

}  // namespace numira
