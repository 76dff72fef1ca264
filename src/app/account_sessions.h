// The accounts as the program meets them: the room's reading, writing and dialogs
// with the program's state handed in, and the log-in sequence and log-out, which
// reach every room (best scores, exercise points, the fresh start of every topic).
#pragma once

#include "app/program.h"
#include "platform/host.h"
#include "users/login_dialogs.h"
#include "users/session.h"

namespace numira {

bool readAccounts(Program& program, Host& host);
AccountsSave writeAccounts(Program& program, Host& host, bool atShutDown = false);
bool commitAccounts(Program& program, Host& host, bool atShutDown = false);
void runLoginDialog(Program& program, Host& host);

// Saves what is due (best scores, the pupil's points), runs the log-in dialog and
// starts every room afresh for the pupil who logs in.
void loginSequence(Program& program, Host& host);
// The navigation bar's KONIEC and the menu's Koniec: the splash picture, then the
// log-in sequence.
void logOut(Program& program, Host& host, bool erase);

// Menu commands of the accounts.
void saveAccountsCommand(Program& program, Host& host);
void runAccountDialog(Program& program, Host& host, bool newAccount);
void runChangesDialog(Program& program, Host& host);
void runPointsOverview(Program& program, Host& host);
void runAboutBox(Program& program, Host& host);

}  // namespace numira
