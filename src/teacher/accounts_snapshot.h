// The accounts as the file holds them now, read under the DATA/ lock, so that what
// other copies of the program saved is seen whole.
#pragma once

#include <filesystem>

#include "users/accounts_file.h"

namespace numira {

struct AccountsSnapshot {
    bool locked = false;  // another copy kept the lock: nothing was read
    AccountsReadResult read;

    bool ok() const { return !locked && read.ok(); }
};

AccountsSnapshot readAccountsSnapshot(const std::filesystem::path& workDir);

}  // namespace numira
