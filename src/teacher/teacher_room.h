// The teacher's room as the program opens it: menu command 40024 asks for the
// teacher's password (or has it set twice while DATA/ucitel.dat is missing), then
// shows the class overview.
#pragma once

#include "platform/host.h"
#include "users/users_state.h"

namespace numira {

// True when the typed password was right (or a new one was set).
bool admitTeacher(Host& host);

// The password, then the overview; afterwards this copy's accounts take in what the
// teacher changed (when nothing of this copy is unsaved; otherwise the next write does).
void runClassOverview(UsersState& users, Host& host);

}  // namespace numira
