// The memory game as the rest of the program meets it: start-up and account switches
// (reset with the best scores read), the best-score file, and the menu command.
#include "games/memory/session.h"

#include "games/memory/best_score_file.h"
#include "platform/data_file_messages.h"
#include "ui/captions.h"

namespace numira {
namespace {

// Relative to the host's work directory: the read and the sync join it to workDir(), while the
// messages and noteFileWritten get it as it stands.
constexpr const char* kScoresFile = "DATA/skore.dat";
constexpr const char* kUnsavedScores = "Najlepšie výsledky hry";

// Several statuses share one problem: a bad name, a bad score and a row cut short all become
// Damaged, and the line number passed beside it tells where.
DataFileProblem readProblem(BestScoreReadStatus status) {
    switch (status) {
        case BestScoreReadStatus::Read:
        case BestScoreReadStatus::CannotOpen: break;
        case BestScoreReadStatus::NotRegularFile: return DataFileProblem::NotRegularFile;
        case BestScoreReadStatus::UntrustedLink: return DataFileProblem::UntrustedLink;
        case BestScoreReadStatus::TooLarge: return DataFileProblem::TooLarge;
        case BestScoreReadStatus::BadName:
        case BestScoreReadStatus::BadScore:
        case BestScoreReadStatus::RowCutShort: return DataFileProblem::Damaged;
    }
    // Reached by CannotOpen, and by Read, which the reset never passes because it asks only after
    // ok() has failed.
    return DataFileProblem::CannotOpen;
}

// Written needs no problem of its own, since writeBestScores returns before asking for one.
DataFileProblem writeProblem(const BestScoreSyncResult& result) {
    switch (result.status) {
        case BestScoreWriteStatus::Written:
        case BestScoreWriteStatus::WriteFailed: break;
        case BestScoreWriteStatus::UnstorableName: return DataFileProblem::Unstorable;
        case BestScoreWriteStatus::CannotOpen: return DataFileProblem::CannotOpen;
        case BestScoreWriteStatus::Locked: return DataFileProblem::Locked;
        case BestScoreWriteStatus::LockUnavailable: return DataFileProblem::LockUnavailable;
        case BestScoreWriteStatus::LockNotFile: return DataFileProblem::LockNotFile;
        case BestScoreWriteStatus::DiskFull: return DataFileProblem::DiskFull;
        case BestScoreWriteStatus::LinkRefused: return DataFileProblem::UntrustedLink;
        // The sync can also fail on the existing file's content; the read status inside the
        // refusal then picks the problem, so FileRefused with TooLarge gives TooLarge.
        case BestScoreWriteStatus::FileRefused: return readProblem(result.refusal.status);
    }
    return DataFileProblem::CannotClose;
}

}  // namespace

// A failed read returns before anything in the game is touched, so the current board and scores
// stay as they were.
bool pexesoResetWithBestScores(PexesoGame& game, RandomGenerator& random, Host& host) {
    const BestScoreReadResult read = readBestScoreFile(host.workDir() / kScoresFile);
    if (!read.ok()) {
        host.messageBox(kMessageCaption,
                        dataFileReadMessage(kScoresFile, readProblem(read.status), static_cast<std::size_t>(read.line)),
                        MessageIcon::Stop);
        return false;
    }
    // Results of this copy that a failed write left unsaved stay in the table.
    const BestScoreTable table =
        game.bestScoresOnFile ? mergeBestScores(*game.bestScoresOnFile, game.bestScores, read.table) : read.table;
    pexesoReset(game, random, host.clockSeconds(), table);
    // Keeps the table as read, not the merged one. A result that is only in memory is thus still
    // missing here, which marks it as unsaved for the next merge or sync.
    game.bestScoresOnFile = read.table;
    return true;
}

// atShutDown changes only the wording of the message, not how the file is written.
bool writeBestScores(PexesoGame& game, Host& host, bool atShutDown) {
    const BestScoreSyncResult result =
        syncBestScoreFile(host.workDir() / kScoresFile, game.bestScores, game.bestScoresOnFile);
    if (result.status == BestScoreWriteStatus::Written) {
        host.noteFileWritten(kScoresFile);
        return true;
    }
    host.messageBox(kMessageCaption,
                    dataFileWriteMessage(kScoresFile, writeProblem(result), kUnsavedScores, atShutDown,
                                         static_cast<std::size_t>(result.refusal.line)),
                    MessageIcon::Stop);
    return false;
}

}  // namespace numira
