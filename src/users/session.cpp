#include "users/session.h"

#include "exercises/session.h"
#include "app/game_sessions.h"
#include "app/lifecycle.h"
#include "users/accounts_file.h"
#include "users/login_dialogs.h"

namespace numira {
namespace {

constexpr const char* kOpenError = "Chyba pri otváraní súboru: DATA/users.dat !";
constexpr const char* kCloseError = "Chyba pri zatváraní súboru: DATA/users.dat !";
constexpr const char* kSaved = "Uloženie údajov prebehlo v poriadku.";

std::string damagedFileMessage(std::size_t line) {
    return "Súbor DATA/users.dat je poškodený (riadok " + std::to_string(line) +
           ") a program ho nemôže načítať. Súbor zostal nezmenený.";
}

}  // namespace

std::string userTitle(const CurrentUser& user) {
    return std::string(kProgramTitle) + " - " + user.name + " " + user.surname + ", " + user.schoolClass;
}

bool readAccounts(Program& program, Host& host) {
    UsersState& state = program.users;
    state.current = CurrentUser{};
    state.currentIsAccount = false;
    state.loggedIn = 0;
    state.users.clear();
    AccountsReadResult result = readAccountsFile(host.workDir() / kUsersFile);
    if (!result.ok()) {
        const AccountsReadProblem& problem = *result.problem;
        const bool unreadable = problem.error == AccountsReadError::OpenFailed ||
                                problem.error == AccountsReadError::ReadFailed;
        host.messageBox(kMessageCaption, unreadable ? std::string(kOpenError) : damagedFileMessage(problem.line),
                        MessageIcon::Stop);
        return false;
    }
    state.users = std::move(result.users);
    return true;
}

AccountsSave writeAccounts(Program& program, Host& host) {
    UsersState& state = program.users;
    storeBestPoints(state.users, state.current);
    const AccountsWriteResult result = writeAccountsFile(host.workDir() / kUsersFile, state.users);
    switch (result.status) {
        case AccountsWriteStatus::Written: host.noteFileWritten(kUsersFile); return AccountsSave::Written;
        case AccountsWriteStatus::OpenFailed:
        case AccountsWriteStatus::TextRefused:
            host.messageBox(kMessageCaption, kOpenError, MessageIcon::Stop);
            return AccountsSave::OpenFailed;
        case AccountsWriteStatus::WriteFailed:
        case AccountsWriteStatus::RenameFailed: break;
    }
    host.messageBox(kMessageCaption, kCloseError, MessageIcon::Stop);
    return AccountsSave::CloseFailed;
}

bool commitAccounts(Program& program, Host& host) {
    applyBestPoints(program.users.current, program.exercises.results);
    return writeAccounts(program, host) == AccountsSave::Written;
}

void loginSequence(Program& program, Host& host) {
    bool written = writeBestScores(program, host);
    if (program.users.currentIsAccount) written = commitAccounts(program, host) && written;
    if (!written) {
        // The old files stay whole; the program ends with the failure reported.
        host.quit(kExitDataFileError);
        return;
    }
    runLoginDialog(program, host);
    resetUserState(program, host);
}

void logOut(Program& program, Host& host, bool erase) {
    host.setTitle(kProgramTitle);
    program.users.loggedIn = 0;
    program.shell.screen = kSplashScreen;
    host.invalidate(std::nullopt, erase);
    loginSequence(program, host);
}

void saveAccountsCommand(Program& program, Host& host) {
    if (writeAccounts(program, host) == AccountsSave::Written)
        host.messageBox(kMessageCaption, kSaved, MessageIcon::Information);
}

}  // namespace numira
