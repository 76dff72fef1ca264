// The memory game as the rest of the program meets it: start-up and account switches
// (reset with the best scores read), the best-score file, and the menu command.
#include "games/memory/session.h"

#include "games/memory/best_score_file.h"
#include "ui/captions.h"

namespace numira {
namespace {

constexpr const char* kScoresFile = "DATA/skore.dat";

}  // namespace

bool pexesoResetWithBestScores(PexesoGame& memory, RandomGenerator& random, Host& host) {
    const BestScoreReadResult read = readBestScoreFile(host.workDir() / kScoresFile);
    if (!read.ok()) {
        host.messageBox(kMessageCaption,
                        read.status == BestScoreReadStatus::CannotOpen ? kBestScoreOpenMessage : kBestScoreContentsMessage,
                        MessageIcon::Stop);
        return false;
    }
    pexesoReset(memory, random, host.clockSeconds(), read.table);
    return true;
}

bool writeBestScores(const PexesoGame& memory, Host& host) {
    switch (writeBestScoreFile(host.workDir() / kScoresFile, memory.bestScores)) {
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

}  // namespace numira
