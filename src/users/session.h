// The accounts as the rest of the program uses them: reading at start, committing
// the pupil's points, the log-in sequence and the log-out.
#pragma once

#include "platform/host.h"
#include "shell/program.h"

namespace numira {

// False when DATA/users.dat could not be read (the message has been shown).
bool readAccounts(Program& program, Host& host);
// Folds the exercise points into the pupil's best points and writes DATA/users.dat.
// False when the file could not be written (the message has been shown).
bool commitAccounts(Program& program, Host& host);
void loginSequence(Program& program, Host& host);
void logOut(Program& program, Host& host, bool erase);

// Menu commands of the accounts.
void saveAccountsCommand(Program& program, Host& host);
void runAccountDialog(Program& program, Host& host, bool newAccount);
void runChangesDialog(Program& program, Host& host);
void runPointsOverview(Program& program, Host& host);
void runAboutBox(Program& program, Host& host);

}  // namespace numira
