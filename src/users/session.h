// The accounts as the rest of the program uses them: reading at start, writing,
// and the menu commands of the accounts. The log-in sequence and the log-out, which
// reach every room, are the program's (app/account_sessions.h).
#pragma once

#include <functional>
#include <string>

#include "platform/host.h"
#include "exercises/results.h"
#include "users/users_state.h"

namespace numira {

inline constexpr const char* kUsersFile = "DATA/users.dat";

// The main window's title while somebody is logged in.
std::string userTitle(const CurrentUser& user);

// False when DATA/users.dat could not be read (the message has been shown).
bool readAccounts(UsersState& users, Host& host);

// Takes in the accounts file as other copies of the program left it when it has
// changed since this copy read or wrote it (its identity: device, inode, size,
// modification time): read again when this copy has nothing unsaved, otherwise saved
// (merged with it) at once, so that a password is checked against what the file holds
// now. True when the list changed.
bool refreshAccounts(UsersState& users, Host& host);

enum class AccountsSave { Written, Failed };
// Copies the pupil's best points into the pupil's record and writes DATA/users.dat,
// merged under the DATA/ lock with what other copies of the program wrote meanwhile.
// A failure shows its message and keeps everything in memory, so that the next write
// saves it; `atShutDown` makes the message say what stays unsaved. The message of a
// log-in name that another copy took first is shown as well.
AccountsSave writeAccounts(UsersState& users, Host& host, bool atShutDown = false);
// Folds the exercise points into the pupil's best points, then writes the file.
// False when it could not be written (the message has been shown).
bool commitAccounts(UsersState& users, const ExerciseResults& results, Host& host, bool atShutDown = false);

// Menu commands of the accounts.
void saveAccountsCommand(UsersState& users, Host& host);
// UNovy or UOtvorit from the menu; `leavePage` runs when the account is switched,
// before the new account is written.
void runAccountDialog(UsersState& users, Host& host, bool newAccount, const std::function<void()>& leavePage);
void runChangesDialog(UsersState& users, Host& host);
void runPointsOverview(const UsersState& users, const ExerciseResults& results, Host& host);
void runAboutBox(Host& host);

}  // namespace numira
