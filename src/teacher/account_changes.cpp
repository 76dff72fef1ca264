/*
 * Applies the teacher's edits to the accounts file. Additions, passwords and class names are made
 * on a copy of the caller's list, which mergeChange then syncs with the file; deletion works
 * directly on the list read under the lock. In both paths the caller's list is replaced only after
 * a successful write.
 */
#include "teacher/account_changes.h"

#include <algorithm>
#include <unordered_set>

#include "users/accounts_sync.h"

namespace numira {
namespace {

// `mine` is `onFile` with the teacher's change made: the merge replays it on the file.
AccountsChange mergeChange(const std::filesystem::path& accountsFile, UserList& onFile, UserList mine) {
    // The copy serves as the merge's starting point and is handed to the caller only on success,
    // so a failed sync cannot leave onFile half changed.
    UserList baseline = onFile;
    AccountsSyncResult result = syncAccountsFile(accountsFile, mine, baseline);
    AccountsChange change{result.status, result.damagedLine, std::move(result.conflicts), false};
    if (change.written()) onFile = std::move(baseline);
    return change;
}

AccountsChange failed(AccountsSyncStatus status, std::size_t line = 0) { return {status, line, {}, false}; }

}  // namespace

AccountsChange createAccounts(const std::filesystem::path& accountsFile, UserList& onFile,
                              const std::vector<UserRecord>& accounts) {
    UserList mine = onFile;
    for (const UserRecord& account : accounts) insertAtHead(mine, account);
    return mergeChange(accountsFile, onFile, std::move(mine));
}

AccountsChange setPupilPassword(const std::filesystem::path& accountsFile, UserList& onFile, const std::string& login,
                                const std::string& password) {
    UserList mine = onFile;
    UserRecord* record = findUserByLogin(mine, login);
    // An unknown log-in name touches no file, yet the status is Written with one AccountGone
    // conflict, so callers must look at the conflicts as well as written().
    if (!record) {
        AccountConflict gone;
        gone.kind = AccountConflictKind::AccountGone;
        gone.wantedLogin = login;
        return {AccountsSyncStatus::Written, 0, {gone}, false};
    }
    // Only the copy has been touched here, so a failed hash leaves both onFile and the file as
    // they were.
    if (!setRecordPassword(*record, password)) return {AccountsSyncStatus::Written, 0, {}, true};
    return mergeChange(accountsFile, onFile, std::move(mine));
}

AccountsChange renameClass(const std::filesystem::path& accountsFile, UserList& onFile, const std::string& oldName,
                           const std::string& newName) {
    UserList mine = onFile;
    // Names must match exactly. Renaming to a class that already exists puts the pupils of both
    // into one.
    for (UserRecord& record : mine)
        if (record.schoolClass == oldName) record.schoolClass = newName;
    return mergeChange(accountsFile, onFile, std::move(mine));
}

AccountsChange deleteAccounts(const std::filesystem::path& accountsFile, UserList& onFile,
                              const std::vector<std::string>& logins) {
    // The lock and the write where the accounts' writer puts them: beside the file a
    // trusted link leads to.
    LockedAccounts locked = lockAndReadAccounts(accountsFile, std::nullopt);
    if (!locked.ok()) return failed(locked.status, locked.damagedLine);
    // A missing file counts as a failure, so deleting never creates an empty one.
    if (locked.missing) return failed(AccountsSyncStatus::OpenFailed);
    const std::unordered_set<std::string> doomed(logins.begin(), logins.end());
    UserList kept;
    // Filtering the locked list keeps accounts that onFile does not know yet; log-in names without
    // an account are ignored.
    for (UserRecord& record : locked.users)
        if (!doomed.contains(record.login)) kept.push_back(std::move(record));
    if (const AccountsSyncStatus written = writeLockedAccounts(locked, kept); written != AccountsSyncStatus::Written)
        return failed(written);
    onFile = std::move(kept);
    return {};
}

}  // namespace numira
