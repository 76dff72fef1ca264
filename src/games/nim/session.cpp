#include "games/nim/session.h"

#include "shell/page_controls.h"
#include "shell/screen_table.h"

namespace numira {

void nimStartUp(Program& program) { nimSetDefaults(program.nim); }

void enterNimScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kNimGameScreen);
}

}  // namespace numira
