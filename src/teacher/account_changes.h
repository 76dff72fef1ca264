// The teacher's changes of the accounts, each one locked write of DATA/users.dat. New
// accounts, a pupil's new password and a class's new name go through the accounts
// merge: they are replayed on the file as it is under the lock, as another copy's
// changes would be, so nothing a copy saved meanwhile is lost and the copies running in
// the class take the change in at their next read. Deleting accounts removes them from
// the file as it is under the lock (the merge never brings a removed account back).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "users/accounts_merge.h"
#include "users/accounts_sync.h"
#include "users/user_record.h"

namespace numira {

struct AccountsChange {
    AccountsSyncStatus status = AccountsSyncStatus::Written;
    std::size_t damagedLine = 0;
    std::vector<AccountConflict> conflicts;  // parts another copy's change overruled
    bool hashFailed = false;                 // a password could not be hashed: nothing written

    bool written() const { return status == AccountsSyncStatus::Written && !hashFailed; }
};

// Each takes `onFile`, the accounts as the overview last read or wrote them, and on
// success leaves there the list as written (unchanged on failure).
AccountsChange createAccounts(const std::filesystem::path& accountsFile, UserList& onFile,
                              const std::vector<UserRecord>& accounts);
AccountsChange setPupilPassword(const std::filesystem::path& accountsFile, UserList& onFile, const std::string& login,
                                const std::string& password);
AccountsChange renameClass(const std::filesystem::path& accountsFile, UserList& onFile, const std::string& oldName,
                           const std::string& newName);
AccountsChange deleteAccounts(const std::filesystem::path& accountsFile, UserList& onFile,
                              const std::vector<std::string>& logins);

}  // namespace numira
