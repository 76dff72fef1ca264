/*
 * Loads the accounts into UsersState, takes over what other copies of the program wrote to the
 * file, and writes this copy's changes back. Three things are kept in step: the list `users`, the
 * pair `onFile` and `onFileMark` that tells what the file last held, and `current`, the pupil's
 * working copy with the typed password. Writing goes through writeAccounts: it puts the pupil's
 * points into the list, has syncAccountsFile merge and write it, then copies the merged record
 * back into `current`. Failures and refused changes are shown to the pupil in message boxes.
 */
#include "users/session.h"

#include "exercises/session.h"
#include "ui/captions.h"
#include "platform/data_file_messages.h"
#include "platform/data_path.h"
#include "users/accounts_file.h"
#include "users/accounts_problems.h"
#include "users/accounts_sync.h"
#include "users/login_dialogs.h"

namespace numira {
namespace {

constexpr const char* kSaved = "Uloženie údajov prebehlo v poriadku.";
constexpr const char* kUnsavedAccounts = "Nové účty, zmeny účtov a body žiakov";

// Ends the sentence for a changed text: with "5.B" kept and "5.A" wanted it gives " na 5.B, preto
// sa zmena na 5.A neuložila." The password message does without it, so no password is shown.
std::string fieldTail(const AccountConflict& conflict) {
    return " na " + conflict.keptValue + ", preto sa zmena na " + conflict.wantedValue + " neuložila.";
}

// The switch has no default, so a compiler can warn when a new status is not handled. WriteFailed
// leaves the switch and becomes CannotClose; Written does too, but writeAccounts asks only after a
// failure.
DataFileProblem writeProblem(AccountsSyncStatus status) {
    switch (status) {
        case AccountsSyncStatus::Written:
        case AccountsSyncStatus::WriteFailed: break;
        case AccountsSyncStatus::Locked: return DataFileProblem::Locked;
        case AccountsSyncStatus::LockUnavailable: return DataFileProblem::LockUnavailable;
        case AccountsSyncStatus::LockNotFile: return DataFileProblem::LockNotFile;
        case AccountsSyncStatus::DiskFull: return DataFileProblem::DiskFull;
        case AccountsSyncStatus::FileDamaged: return DataFileProblem::Damaged;
        case AccountsSyncStatus::NotRegularFile: return DataFileProblem::NotRegularFile;
        case AccountsSyncStatus::UntrustedLink: return DataFileProblem::UntrustedLink;
        case AccountsSyncStatus::TooLarge: return DataFileProblem::TooLarge;
        case AccountsSyncStatus::OpenFailed: return DataFileProblem::CannotOpen;
        case AccountsSyncStatus::TextRefused: return DataFileProblem::Unstorable;
    }
    return DataFileProblem::CannotClose;
}

// What the merge refused, as the pupil reads it.
std::string conflictMessage(const AccountConflict& conflict) {
    const std::string taken = "Prihlasovacie meno " + conflict.wantedLogin +
                              " medzitým použil pre svoj účet iný užívateľ v inej kópii programu.";
    switch (conflict.kind) {
        case AccountConflictKind::NewAccountLoginTaken:
            return taken + " Nový účet s týmto menom sa preto neuložil; vytvorte si účet s iným prihlasovacím menom.";
        case AccountConflictKind::RenameLoginTaken:
            return taken + " Zmena prihlasovacieho mena sa preto neuložila; účet má naďalej prihlasovacie meno " +
                   conflict.keptLogin + ".";
        case AccountConflictKind::AccountGone:
            return "Účet " + conflict.wantedLogin + " sa v súbore " + kUsersFile +
                   " už nenachádza, preto sa jeho zmeny neuložili.";
        // The one kind that depends on the field, so it goes on to the second switch.
        case AccountConflictKind::ChangedElsewhere: break;
    }
    const std::string elsewhere = " účtu " + conflict.keptLogin + " medzitým zmenila iná kópia programu";
    switch (conflict.field) {
        case AccountField::Password:
            return "Heslo" + elsewhere + ", preto sa nové heslo neuložilo; platí heslo zadané v tej kópii.";
        case AccountField::Login:
            return "Prihlasovacie meno" + elsewhere + " na " + conflict.keptValue + ", preto sa zmena na " +
                   conflict.wantedValue + " neuložila.";
        case AccountField::Name: return "Meno" + elsewhere + fieldTail(conflict);
        case AccountField::Surname: return "Priezvisko" + elsewhere + fieldTail(conflict);
        case AccountField::SchoolClass: break;
    }
    return "Triedu" + elsewhere + fieldTail(conflict);
}

// Index of the pupil's record in the list, or kNotMerged.
std::size_t currentRecordIndex(const UsersState& state) {
    // Without an account nothing is looked up, even if the log-in name in `current` equals that of
    // a record.
    if (!state.currentIsAccount) return kNotMerged;
    for (std::size_t index = 0; index < state.users.size(); ++index)
        if (stringsEqual(state.users[index].login, state.current.login)) return index;
    return kNotMerged;
}

// After a merge the pupil's record may carry what another copy wrote (higher best
// points, a changed text); the working copy follows it. The typed password stays.
void followMergedRecord(UsersState& state, std::size_t oldIndex, const std::vector<std::size_t>& newIndexOfOld) {
    if (oldIndex == kNotMerged) return;
    // newIndexOfOld is indexed by the place before the merge: with {1, 2, 0}, old index 2 gives
    // new index 0. An index past its end counts as not merged.
    const std::size_t newIndex = oldIndex < newIndexOfOld.size() ? newIndexOfOld[oldIndex] : kNotMerged;
    // runNewUser tests the cleared flag after writeAccounts and then puts the previous pupil back.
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

// The pupil and the lists are cleared before the file is read, so a failed read leaves no accounts
// and nobody logged in.
bool readAccounts(UsersState& state, Host& host) {
    state.current = CurrentUser{};
    state.currentIsAccount = false;
    state.loggedIn = 0;
    state.users.clear();
    state.onFile.clear();
    AccountsReadResult result = readAccountsFile(host.workDir() / kUsersFile);
    if (!result.ok()) {
        const AccountsReadProblem& problem = *result.problem;
        host.messageBox(kMessageCaption, accountsReadMessage(problem),
                        MessageIcon::Stop);
        return false;
    }
    state.users = std::move(result.users);
    // The baseline and the mark must come from the same read: while the mark fits the file, the
    // baseline is taken for its contents and the file is not read again.
    state.onFile = std::move(result.baseline);
    state.onFileMark = std::move(result.mark);
    return true;
}

// True only when the list changed; false covers both an unchanged list and a failure. The list may
// be replaced, so pointers to records and indexes have to be looked up again after the call.
bool refreshAccounts(UsersState& state, Host& host) {
    const std::filesystem::path path = host.workDir() / kUsersFile;
    const DataFileLocation location = locateDataFile(path);
    if (!location.trusted) return false;
    // Changes still unsaved in memory stay there in this case; the next write takes them.
    if (state.onFileMark && accountsFileUnchanged(location.file, *state.onFileMark)) return false;
    // The list has changes the file lacks, and plain reading would drop them. The merging write
    // keeps them and brings in the other copies' changes as well.
    if (!state.onFile.holds(state.users)) {
        const UserList before = state.users;
        return writeAccounts(state, host) == AccountsSave::Written && state.users != before;
    }
    AccountsReadResult read = readAccountsFile(path);
    if (!read.ok()) return false;
    // Taken even when the list turns out equal, or the same file would be read again at the next
    // call. The baseline can stay then, as it was just found to hold this list.
    state.onFileMark = std::move(read.mark);
    if (read.users == state.users) return false;
    state.users = std::move(read.users);
    state.onFile = std::move(read.baseline);
    return true;
}

AccountsSave writeAccounts(UsersState& state, Host& host, bool atShutDown) {
    // The points go into the list before the sync, so that they are merged and written with it.
    if (state.currentIsAccount) storeBestPoints(state.users, state.current);
    // Found before the sync, because the merge may move the record or change its log-in name.
    const std::size_t currentIndex = currentRecordIndex(state);
    const AccountsSyncResult result =
        syncAccountsFile(host.workDir() / kUsersFile, state.users, state.onFile, state.onFileMark);
    if (result.status != AccountsSyncStatus::Written) {
        host.messageBox(kMessageCaption,
                        dataFileWriteMessage(kUsersFile, writeProblem(result.status), kUnsavedAccounts, atShutDown,
                                             result.damagedLine),
                        MessageIcon::Stop);
        return AccountsSave::Failed;
    }
    host.noteFileWritten(kUsersFile);
    followMergedRecord(state, currentIndex, result.newIndexOfOld);
    // A refused change does not make the save fail: the rest is in the file, so the result is
    // still Written.
    for (const AccountConflict& conflict : result.conflicts)
        host.messageBox(kMessageCaption, conflictMessage(conflict), MessageIcon::Stop);
    return AccountsSave::Written;
}

// The points pass from the results to `current`, and writeAccounts takes them from there into the
// list and the file; in the other order the old points would be written.
bool commitAccounts(UsersState& users, const ExerciseResults& results, Host& host, bool atShutDown) {
    applyBestPoints(users.current, results);
    return writeAccounts(users, host, atShutDown) == AccountsSave::Written;
}

void saveAccountsCommand(UsersState& users, Host& host) {
    // On a failure writeAccounts has already shown its own message, so only success is reported
    // here.
    if (writeAccounts(users, host) == AccountsSave::Written)
        host.messageBox(kMessageCaption, kSaved, MessageIcon::Information);
}

}  // namespace numira
