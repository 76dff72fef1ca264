// Writing DATA/users.dat when other copies of the program may share the folder: under
// the DATA/ lock the file is read again, this copy's changes are merged into it
// (accounts_merge.h) and the result replaces it atomically. The format stays that of
// accounts_file.h.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/file_identity.h"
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

struct AccountsSyncResult {
    AccountsSyncStatus status = AccountsSyncStatus::Written;
    std::size_t damagedLine = 0;
    std::vector<AccountConflict> conflicts;
    // Written: for each record `users` held before, its index in the new `users`.
    std::vector<std::size_t> newIndexOfOld;
    // Written: the identity of the file as written (what a later look compares with).
    std::optional<FileIdentity> identity;
};

// The lock is the one beside the real file (file_lock.h). On Written, `users` and
// `baseline` both become the list as written; on every failure both stay as they
// were, so the next write tries again with everything.
AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, UserList& baseline);

}  // namespace numira
