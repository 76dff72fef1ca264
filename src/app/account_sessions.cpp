/*
 * Passes the parts of the program's state that the account functions need to overloads of the same
 * name, which take program.users in place of the Program; the type of the first argument picks the
 * overload, so these calls do not recurse. Logging out goes through the log-in sequence, so both
 * save before another pupil can take over.
 */
#include "app/account_sessions.h"

#include "app/game_sessions.h"
#include "app/lifecycle.h"
#include "app/page_controls.h"

namespace numira {

bool readAccounts(Program& program, Host& host) { return readAccounts(program.users, host); }

AccountsSave writeAccounts(Program& program, Host& host, bool atShutDown) {
    return writeAccounts(program.users, host, atShutDown);
}

bool commitAccounts(Program& program, Host& host, bool atShutDown) {
    return commitAccounts(program.users, program.exercises.results, host, atShutDown);
}

void runLoginDialog(Program& program, Host& host) { runLoginDialog(program.users, host); }

void loginSequence(Program& program, Host& host) {
    // A failure has shown its message; what could not be written stays in memory and
    // goes into the next write.
    writeBestScores(program, host);
    // Must come before the dialog: the exercise results still belong to the pupil who is leaving,
    // and resetUserState follows. Without an account there is no record to put them in.
    if (program.users.currentIsAccount) commitAccounts(program, host);
    runLoginDialog(program, host);
    resetUserState(program, host);
}

void logOut(Program& program, Host& host, bool erase) {
    host.setTitle(kProgramTitle);
    // Does not stop the points from being saved below, as loginSequence looks at currentIsAccount
    // instead.
    program.users.loggedIn = 0;
    program.shell.screen = kSplashScreen;
    host.invalidate(std::nullopt, erase);
    loginSequence(program, host);
}

void saveAccountsCommand(Program& program, Host& host) { saveAccountsCommand(program.users, host); }

void runAccountDialog(Program& program, Host& host, bool newAccount) {
    // After a switch of account: the splash screen, repainted with erase.
    runAccountDialog(program.users, host, newAccount, [&] {
        program.shell.screen = kSplashScreen;
        destroyAllPageControls(program, host);
        host.invalidate(std::nullopt, true);
    });
}

void runChangesDialog(Program& program, Host& host) { runChangesDialog(program.users, host); }

void runPointsOverview(Program& program, Host& host) {
    runPointsOverview(program.users, program.exercises.results, host);
}

void runAboutBox(Program&, Host& host) { runAboutBox(host); }

}  // namespace numira
