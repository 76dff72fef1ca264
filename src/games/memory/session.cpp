// The memory game as the rest of the program meets it: start-up and account switches
// (reset with the best scores read), the best-score file, and the menu command.
#include "games/memory/session.h"

#include "games/memory/best_score_file.h"
#include "app/lifecycle.h"
#include "app/page_controls.h"
#include "app/screen_table.h"

namespace numira {
namespace {

constexpr const char* kScoresFile = "DATA/skore.dat";

}  // namespace

bool pexesoResetWithBestScores(Program& program, Host& host) {
    const BestScoreReadResult read = readBestScoreFile(host.workDir() / kScoresFile);
    if (!read.ok()) {
        host.messageBox(kMessageCaption,
                        read.status == BestScoreReadStatus::CannotOpen ? kBestScoreOpenMessage : kBestScoreContentsMessage,
                        MessageIcon::Stop);
        return false;
    }
    pexesoReset(program.memory, program.random, host.clockSeconds(), read.table);
    return true;
}

bool writeBestScores(Program& program, Host& host) {
    switch (writeBestScoreFile(host.workDir() / kScoresFile, program.memory.bestScores)) {
        case BestScoreWriteStatus::Written: host.noteFileWritten(kScoresFile); return true;
        case BestScoreWriteStatus::CannotOpen:
        case BestScoreWriteStatus::UnstorableName:
            host.messageBox(kMessageCaption, kBestScoreOpenMessage, MessageIcon::Stop);
            return false;
        case BestScoreWriteStatus::WriteFailed: break;
    }
    host.messageBox(kMessageCaption, kBestScoreCloseMessage, MessageIcon::Stop);
    return false;
}

void enterPexesoScreen(Program& program, Host& host) {
    destroyAllPageControls(program, host);
    goToScreen(program, host, kMemoryGameScreen);
    program.memory.gameRunning = false;
}

}  // namespace numira
