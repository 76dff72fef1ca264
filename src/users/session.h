// The accounts as the rest of the program uses them: reading at start, committing
// the pupil's points, the log-in sequence and the log-out, and the menu commands of
// the accounts.
#pragma once

#include <string>

#include "platform/host.h"
#include "app/program.h"

namespace numira {

inline constexpr const char* kUsersFile = "DATA/users.dat";

// The main window's title while somebody is logged in.
std::string userTitle(const CurrentUser& user);

// False when DATA/users.dat could not be read (the message has been shown).
bool readAccounts(Program& program, Host& host);

// Takes in the accounts file as other copies of the program left it, when this copy
// has nothing unsaved (otherwise the next write merges both). True when the list
// changed.
bool refreshAccounts(Program& program, Host& host);

enum class AccountsSave { Written, Failed };
// Copies the pupil's best points into the pupil's record and writes DATA/users.dat,
// merged under the DATA/ lock with what other copies of the program wrote meanwhile.
// A failure shows its message and keeps everything in memory, so that the next write
// saves it; `atShutDown` makes the message say what stays unsaved. The message of a
// log-in name that another copy took first is shown as well.
AccountsSave writeAccounts(Program& program, Host& host, bool atShutDown = false);
// Folds the exercise points into the pupil's best points, then writes the file.
// False when it could not be written (the message has been shown).
bool commitAccounts(Program& program, Host& host, bool atShutDown = false);

void loginSequence(Program& program, Host& host);
void logOut(Program& program, Host& host, bool erase);

// Menu commands of the accounts.
void saveAccountsCommand(Program& program, Host& host);
void runAccountDialog(Program& program, Host& host, bool newAccount);
void runChangesDialog(Program& program, Host& host);
void runPointsOverview(Program& program, Host& host);
void runAboutBox(Program& program, Host& host);

}  // namespace numira
