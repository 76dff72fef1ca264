#include "users/session.h"

namespace numira {

// The accounts room is not built yet: these steps do nothing.
bool readAccounts(Program&, Host&) { return true; }
bool commitAccounts(Program&, Host&) { return true; }
void loginSequence(Program&, Host&) {}
void logOut(Program&, Host&, bool) {}
void saveAccountsCommand(Program&, Host&) {}
void runAccountDialog(Program&, Host&, bool) {}
void runChangesDialog(Program&, Host&) {}
void runPointsOverview(Program&, Host&) {}
void runAboutBox(Program&, Host&) {}

}  // namespace numira
