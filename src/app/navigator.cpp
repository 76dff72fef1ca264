/*
 * Forwards a page's requests for screen changes and log-out to the program's free functions.
 */
#include "app/navigator.h"

#include "app/screen_table.h"
#include "app/account_sessions.h"

namespace numira {

ScreenId ProgramNavigator::currentScreen() const { return m_program.shell.screen; }

// The qualifier is needed: a plain goToScreen would find this member, not the three-argument
// function.
void ProgramNavigator::goToScreen(ScreenId code) { numira::goToScreen(m_program, m_host, code); }

void ProgramNavigator::logOut() { numira::logOut(m_program, m_host, false); }

}  // namespace numira
