#include "games/nim/session.h"

#include "shell/page_controls.h"
#include "shell/screen_table.h"

namespace numira {

// The NIM game is not built yet: it has no defaults to set.
void nimStartUp(Program&) {}

void enterNimScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kNimGameScreen);
}

}  // namespace numira
