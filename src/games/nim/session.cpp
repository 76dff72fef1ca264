/*
 * Gives the NIM game its defaults at start-up and enters its screen, destroying the page controls
 * first.
 */
#include "games/nim/session.h"

#include "app/page_controls.h"
#include "app/screen_table.h"

namespace numira {

void nimStartUp(Program& program) { nimSetDefaults(program.nim); }

void enterNimScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kNimGameScreen);
}

}  // namespace numira
