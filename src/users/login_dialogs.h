// The log-in dialog and the two account switches (new account, open account), with
// the question whether to save the previous pupil's points.
#pragma once

#include "platform/host.h"
#include "users/users_state.h"
#include "ui/text_tests.h"

namespace numira {

// ULogin: returns after a log-in, or at once when the program is ending.
void runLoginDialog(UsersState& users, Host& host);

}  // namespace numira
