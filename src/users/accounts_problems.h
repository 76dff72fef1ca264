// What a refused accounts file means to the rest of the program, in one place: the
// reader's errors as the data files' messages name them, and the reader's, the lock's
// and the writer's failures as the locked writes report them.
#pragma once

#include <optional>
#include <string>

#include "platform/data_file_messages.h"
#include "platform/file_lock.h"
#include "users/accounts_file.h"
#include "users/accounts_sync.h"

namespace numira {

DataFileProblem accountsReadProblem(AccountsReadError error);
// The message for a file that did not read, naming DATA/users.dat and the faulty line.
std::string accountsReadMessage(const AccountsReadProblem& problem);
// What a locked write returns when the file under the lock does not read (a file that
// cannot be opened is OpenFailed; the writer decides whether a missing one is written anew).
AccountsSyncStatus accountsReadRefusal(AccountsReadError error);
// What a locked write returns when it cannot take the lock, or when writing the new
// file fails; nullopt when the lock was taken or the file written.
std::optional<AccountsSyncStatus> accountsLockRefusal(LockFailure failure);
std::optional<AccountsSyncStatus> accountsWriteRefusal(AccountsWriteStatus status);

}  // namespace numira
