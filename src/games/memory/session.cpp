#include "games/memory/session.h"

#include "shell/page_controls.h"
#include "shell/screen_table.h"

namespace numira {

// The memory game is not built yet: its file steps do nothing.
bool pexesoResetWithBestScores(Program&, Host&) { return true; }
bool writeBestScores(Program&, Host&) { return true; }

void enterPexesoScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kMemoryGameScreen);
}

}  // namespace numira
