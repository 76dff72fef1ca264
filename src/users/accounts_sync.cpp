#include "users/accounts_sync.h"

#include <system_error>

#include "platform/data_path.h"
#include "platform/file_lock.h"
#include "users/accounts_file.h"
#include "users/accounts_problems.h"

namespace numira {
namespace {

AccountsSyncResult failed(AccountsSyncStatus status, std::size_t line = 0) {
    AccountsSyncResult result;
    result.status = status;
    result.damagedLine = line;
    return result;
}

}  // namespace

AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, UserList& baseline) {
    const DataFileLocation location = locateDataFile(path);
    if (!location.trusted) return failed(AccountsSyncStatus::UntrustedLink);
    const LockAttempt lock = DataFolderLock::tryAcquire(location.file.parent_path());
    if (const auto refusal = accountsLockRefusal(lock.failure)) return failed(*refusal);

    AccountsReadResult onFile = readAccountsFile(location.file);
    if (!onFile.ok()) {
        const AccountsReadProblem& problem = *onFile.problem;
        std::error_code error;
        switch (problem.error) {
            case AccountsReadError::OpenFailed:
                // A file that was removed is written anew; one that cannot be read is
                // not overwritten blindly.
                if (std::filesystem::exists(location.file, error) || error)
                    return failed(AccountsSyncStatus::OpenFailed);
                onFile = AccountsReadResult{};
                break;
            default: return failed(accountsReadRefusal(problem.error), problem.line);
        }
    }

    AccountsMerge merge = mergeAccounts(baseline, users, onFile.users);
    AccountsSyncResult result;
    const AccountsWriteStatus written = writeAccountsFile(location.file, merge.merged).status;
    if (const auto refusal = accountsWriteRefusal(written)) return failed(*refusal);
    result.identity = fileIdentity(location.file);
    result.conflicts = std::move(merge.conflicts);
    result.newIndexOfOld = std::move(merge.mergedIndexOfMine);
    users = merge.merged;
    baseline = std::move(merge.merged);
    return result;
}

}  // namespace numira
