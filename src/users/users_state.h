// The accounts in memory: every record, the logged-in pupil's working copy and the
// log-in flag.
#pragma once

#include <optional>

#include "users/accounts_file.h"
#include "users/user_record.h"

namespace numira {

struct UsersState {
    UserList users;
    // The accounts as this copy last read or wrote DATA/users.dat: what the next write
    // compares `users` with to know what this copy changed. Kept as the file's bytes.
    AccountsBaseline onFile;
    // DATA/users.dat (the real file) as this copy last read or wrote it: a log-in reads
    // the file again when it has changed since, and a write skips reading it when not.
    std::optional<AccountsFileMark> onFileMark;
    CurrentUser current;
    // 1 after a log-in or after creating an account in the log-in dialog; 0 at start
    // and after every log-out.
    int loggedIn = 0;
    // Whether CurrentUser is an account (logged in, created or opened since the start)
    // rather than the placeholders. Kept apart from the placeholder log-in name, which
    // a pupil may choose as a real log-in name.
    bool currentIsAccount = false;
};

}  // namespace numira
