/*
 * Opens the class overview once the teacher is admitted, and refreshes this copy's accounts if the
 * dialog changed the file.
 */
#include "teacher/teacher_room.h"

#include "resources/teacher_dialogs.h"
#include "teacher/overview_dialog.h"
#include "users/session.h"

namespace numira {

void runClassOverview(UsersState& users, Host& host) {
    if (!admitTeacher(host)) return;
    std::optional<std::string> loggedIn;
    // Without a logged-in account this stays empty, and the dialog has no pupil to protect.
    if (users.currentIsAccount) loggedIn = users.current.login;
    OverviewHandler handler(host, loggedIn);
    host.runDialog(dialogs::classOverviewDialog(), handler);
    if (handler.changedAccounts()) refreshAccounts(users, host);
}

}  // namespace numira
