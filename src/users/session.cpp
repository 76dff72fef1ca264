#include "users/session.h"

#include "exercises/session.h"
#include "app/game_sessions.h"
#include "app/lifecycle.h"
#include "platform/data_file_messages.h"
#include "users/accounts_file.h"
#include "users/accounts_sync.h"
#include "users/login_dialogs.h"

namespace numira {
namespace {

constexpr const char* kSaved = "Uloženie údajov prebehlo v poriadku.";
constexpr const char* kUnsavedAccounts = "Nové účty, zmeny účtov a body žiakov";

DataFileProblem readProblem(AccountsReadError error) {
    switch (error) {
        case AccountsReadError::OpenFailed:
        case AccountsReadError::ReadFailed: return DataFileProblem::CannotOpen;
        case AccountsReadError::NotRegularFile: return DataFileProblem::NotRegularFile;
        case AccountsReadError::TooLarge: return DataFileProblem::TooLarge;
        default: return DataFileProblem::Damaged;
    }
}

DataFileProblem writeProblem(AccountsSyncStatus status) {
    switch (status) {
        case AccountsSyncStatus::Written:
        case AccountsSyncStatus::WriteFailed: break;
        case AccountsSyncStatus::Locked: return DataFileProblem::Locked;
        case AccountsSyncStatus::FileDamaged: return DataFileProblem::Damaged;
        case AccountsSyncStatus::NotRegularFile: return DataFileProblem::NotRegularFile;
        case AccountsSyncStatus::TooLarge: return DataFileProblem::TooLarge;
        case AccountsSyncStatus::OpenFailed: return DataFileProblem::CannotOpen;
        case AccountsSyncStatus::TextRefused: return DataFileProblem::Unstorable;
    }
    return DataFileProblem::CannotClose;
}

std::string conflictMessage(const AccountConflict& conflict) {
    const std::string taken = "Prihlasovacie meno " + conflict.wantedLogin +
                              " medzitým použil pre svoj účet iný užívateľ v inej kópii programu.";
    if (conflict.kind == AccountConflictKind::NewAccountLoginTaken)
        return taken + " Nový účet s týmto menom sa preto neuložil; vytvorte si účet s iným prihlasovacím menom.";
    return taken + " Zmena prihlasovacieho mena sa preto neuložila; účet má naďalej prihlasovacie meno " +
           conflict.keptLogin + ".";
}

// Index of the pupil's record in the list, or kNotMerged.
std::size_t currentRecordIndex(const UsersState& state) {
    if (!state.currentIsAccount) return kNotMerged;
    for (std::size_t index = 0; index < state.users.size(); ++index)
        if (stringsEqual(state.users[index].login, state.current.login)) return index;
    return kNotMerged;
}

// After a merge the pupil's record may carry what another copy wrote (higher best
// points, a changed text); the working copy follows it. The typed password stays.
void followMergedRecord(UsersState& state, std::size_t oldIndex, const std::vector<std::size_t>& newIndexOfOld) {
    if (oldIndex == kNotMerged) return;
    const std::size_t newIndex = oldIndex < newIndexOfOld.size() ? newIndexOfOld[oldIndex] : kNotMerged;
    if (newIndex == kNotMerged) {
        // The pupil's new account lost its log-in name to another copy's account.
        state.currentIsAccount = false;
        return;
    }
    const UserRecord& record = state.users[newIndex];
    state.current = currentUserFromRecord(record, state.current.password);
}

}  // namespace

std::string userTitle(const CurrentUser& user) {
    return std::string(kProgramTitle) + " - " + user.name + " " + user.surname + ", " + user.schoolClass;
}

bool readAccounts(Program& program, Host& host) {
    UsersState& state = program.users;
    state.current = CurrentUser{};
    state.currentIsAccount = false;
    state.loggedIn = 0;
    state.users.clear();
    state.onFile.clear();
    AccountsReadResult result = readAccountsFile(host.workDir() / kUsersFile);
    if (!result.ok()) {
        const AccountsReadProblem& problem = *result.problem;
        host.messageBox(kMessageCaption, dataFileReadMessage(kUsersFile, readProblem(problem.error), problem.line),
                        MessageIcon::Stop);
        return false;
    }
    state.users = std::move(result.users);
    state.onFile = state.users;
    return true;
}

bool refreshAccounts(Program& program, Host& host) {
    UsersState& state = program.users;
    if (state.users != state.onFile) return false;
    AccountsReadResult read = readAccountsFile(host.workDir() / kUsersFile);
    if (!read.ok() || read.users == state.users) return false;
    state.users = std::move(read.users);
    state.onFile = state.users;
    return true;
}

AccountsSave writeAccounts(Program& program, Host& host, bool atShutDown) {
    UsersState& state = program.users;
    if (state.currentIsAccount) storeBestPoints(state.users, state.current);
    const std::size_t currentIndex = currentRecordIndex(state);
    const AccountsSyncResult result = syncAccountsFile(host.workDir() / kUsersFile, state.users, state.onFile);
    if (result.status != AccountsSyncStatus::Written) {
        host.messageBox(kMessageCaption,
                        dataFileWriteMessage(kUsersFile, writeProblem(result.status), kUnsavedAccounts, atShutDown,
                                             result.damagedLine),
                        MessageIcon::Stop);
        return AccountsSave::Failed;
    }
    host.noteFileWritten(kUsersFile);
    followMergedRecord(state, currentIndex, result.newIndexOfOld);
    for (const AccountConflict& conflict : result.conflicts)
        host.messageBox(kMessageCaption, conflictMessage(conflict), MessageIcon::Stop);
    return AccountsSave::Written;
}

bool commitAccounts(Program& program, Host& host, bool atShutDown) {
    applyBestPoints(program.users.current, program.exercises.results);
    return writeAccounts(program, host, atShutDown) == AccountsSave::Written;
}

void loginSequence(Program& program, Host& host) {
    // A failure has shown its message; what could not be written stays in memory and
    // goes into the next write.
    writeBestScores(program, host);
    if (program.users.currentIsAccount) commitAccounts(program, host);
    runLoginDialog(program, host);
    resetUserState(program, host);
}

void logOut(Program& program, Host& host, bool erase) {
    host.setTitle(kProgramTitle);
    program.users.loggedIn = 0;
    program.shell.screen = kSplashScreen;
    host.invalidate(std::nullopt, erase);
    loginSequence(program, host);
}

void saveAccountsCommand(Program& program, Host& host) {
    if (writeAccounts(program, host) == AccountsSave::Written)
        host.messageBox(kMessageCaption, kSaved, MessageIcon::Information);
}

}  // namespace numira
