/*
 * Translates the failures of reading, locking and writing the accounts file into the values
 * callers report, by pure switches that keep no state. Read errors pass through one table first:
 * both the message and the sync status are derived from its result, so the two can't disagree
 * about a file. Lock and write outcomes have a success value too, which comes back as nullopt.
 */
#include "users/accounts_problems.h"

namespace numira {

DataFileProblem accountsReadProblem(AccountsReadError error) {
    switch (error) {
        case AccountsReadError::OpenFailed:
        case AccountsReadError::ReadFailed: return DataFileProblem::CannotOpen;
        case AccountsReadError::NotRegularFile: return DataFileProblem::NotRegularFile;
        case AccountsReadError::UntrustedLink: return DataFileProblem::UntrustedLink;
        case AccountsReadError::TooLarge: return DataFileProblem::TooLarge;
        case AccountsReadError::RecordCutShort:
        case AccountsReadError::BadNumber:
        case AccountsReadError::UndefinedByte:
        case AccountsReadError::CarriageReturnInText:
        case AccountsReadError::ControlCharacter:
        // These six concern the content, so they share one problem; the line number tells them
        // apart no further than where the fault is.
        case AccountsReadError::DuplicateLogin: break;
    }
    return DataFileProblem::Damaged;
}

std::string accountsReadMessage(const AccountsReadProblem& problem) {
    return dataFileReadMessage(kAccountsFilePath, accountsReadProblem(problem.error), problem.line);
}

AccountsSyncStatus accountsReadRefusal(AccountsReadError error) {
    // Goes by the problem, not the error: BadNumber becomes Damaged, then FileDamaged through the
    // default, as would a problem added later without a case here.
    switch (accountsReadProblem(error)) {
        case DataFileProblem::CannotOpen: return AccountsSyncStatus::OpenFailed;
        case DataFileProblem::NotRegularFile: return AccountsSyncStatus::NotRegularFile;
        case DataFileProblem::UntrustedLink: return AccountsSyncStatus::UntrustedLink;
        case DataFileProblem::TooLarge: return AccountsSyncStatus::TooLarge;
        default: return AccountsSyncStatus::FileDamaged;
    }
}

std::optional<AccountsSyncStatus> accountsLockRefusal(LockFailure failure) {
    switch (failure) {
        case LockFailure::None: break;
        case LockFailure::Busy: return AccountsSyncStatus::Locked;
        case LockFailure::CannotCreate: return AccountsSyncStatus::LockUnavailable;
        case LockFailure::NotAFile: return AccountsSyncStatus::LockNotFile;
    }
    // A new LockFailure needs its own case above: without one it ends here, and
    // lockAndReadAccounts would go on as if it held the lock.
    return std::nullopt;
}

std::optional<AccountsSyncStatus> accountsWriteRefusal(AccountsWriteStatus status) {
    switch (status) {
        case AccountsWriteStatus::Written: break;
        case AccountsWriteStatus::TextRefused: return AccountsSyncStatus::TextRefused;
        case AccountsWriteStatus::OpenFailed: return AccountsSyncStatus::OpenFailed;
        case AccountsWriteStatus::LinkRefused: return AccountsSyncStatus::UntrustedLink;
        case AccountsWriteStatus::DiskFull: return AccountsSyncStatus::DiskFull;
        case AccountsWriteStatus::WriteFailed:
        case AccountsWriteStatus::RenameFailed: return AccountsSyncStatus::WriteFailed;
    }
    return std::nullopt;
}

}  // namespace numira
