// Writing DATA/users.dat when other copies of the program may share the folder: under
// the DATA/ lock the file is read again, this copy's changes are merged into it
// (accounts_merge.h) and the result replaces it atomically. The format stays that of
// accounts_file.h.
//
// The file is not read again when it is still the one this copy last read or wrote
// (AccountsFileMark): then the list this copy knows is what the file holds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_identity.h"
#include "platform/file_lock.h"
#include "users/accounts_merge.h"
#include "users/user_record.h"

namespace numira {

enum class AccountsSyncStatus {
    Written,
    Locked,           // another copy kept the lock without progress; nothing was read or written
    LockUnavailable,  // the lock file cannot be created or opened (read-only folder, no rights)
    LockNotFile,      // `.lock` is a folder or a link
    FileDamaged,      // the file on disk no longer reads (damagedLine); not replaced
    NotRegularFile,   // the file on disk is a FIFO, a device or a folder; not replaced
    UntrustedLink,    // the file is a link that is not followed; nothing read or written
    TooLarge,         // the file on disk is above the limit; not replaced
    OpenFailed,       // the file exists but cannot be read, or the temporary file cannot be created
    TextRefused,      // a text in memory cannot be stored
    WriteFailed,      // writing, syncing or the rename failed; the old file is whole
    DiskFull,         // no room left for the new file; the old file is whole
};

// The lock beside the real accounts file and the file as it is under it; what both the
// program's writes and the teacher's room take before they change the file.
struct LockedAccounts {
    AccountsSyncStatus status = AccountsSyncStatus::Written;  // Written: locked and read
    std::size_t damagedLine = 0;
    std::optional<DataFolderLock> lock;
    std::filesystem::path file;  // the real file
    bool missing = false;        // no file there (users is empty)
    // The file is the one `known` described: `users` is left empty, the caller's list
    // is what the file holds.
    bool unchanged = false;
    UserList users;
    std::optional<AccountsFileMark> mark;  // of the file as it is now

    bool ok() const { return status == AccountsSyncStatus::Written; }
};
LockedAccounts lockAndReadAccounts(const std::filesystem::path& path, const std::optional<AccountsFileMark>& known);

// Writes `users` to the locked file; on success `mark` describes the file as written.
AccountsSyncStatus writeLockedAccounts(LockedAccounts& locked, const UserList& users);
// The same, keeping the bytes written in `written` on success (the bytes not written, on a
// failure to write them); the bytes are made in the memory `written` holds when called
// (formatAccountsFile's `reused`).
AccountsSyncStatus writeLockedAccounts(LockedAccounts& locked, const UserList& users, AccountsFormatResult& written);

struct AccountsSyncResult {
    AccountsSyncStatus status = AccountsSyncStatus::Written;
    std::size_t damagedLine = 0;
    std::vector<AccountConflict> conflicts;
    // Written: for each record `users` held before, its index in the new `users`.
    std::vector<std::size_t> newIndexOfOld;
};

// The lock is the one beside the real file (file_lock.h). On Written, `users` and
// `baseline` both become the list as written and `mark` describes the file; on every
// failure all stay as they were, so the next write tries again with everything.
// `mark` describes the file `baseline` was read from or written to (or is nullopt: the
// file is read).
AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, UserList& baseline,
                                    std::optional<AccountsFileMark>& mark);
AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, UserList& baseline);
// The same with the baseline kept as the file's bytes (the program's own list).
AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, AccountsBaseline& baseline,
                                    std::optional<AccountsFileMark>& mark);

}  // namespace numira
