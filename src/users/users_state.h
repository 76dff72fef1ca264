// The accounts in memory: every record, the logged-in pupil's working copy and the
// log-in flag.
#pragma once

#include "users/user_record.h"

namespace numira {

struct UsersState {
    UserList users;
    CurrentUser current;
    // 1 after a log-in or after creating an account in the log-in dialog; 0 at start
    // and after every log-out.
    int loggedIn = 0;
};

}  // namespace numira
