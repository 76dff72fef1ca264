#include "users/login_dialogs.h"

#include <functional>
#include <optional>

#include "resources/account_dialogs.h"
#include "app/lifecycle.h"
#include "app/page_controls.h"
#include "users/accounts_file.h"
#include "users/session.h"

namespace numira {
namespace {

using namespace dialogs::ids;

constexpr const char* kWrongLogin = "Prihlasovacie meno alebo heslo nie je zadané správne !";
constexpr const char* kBadNewUser =
    "Niektoré z políčok nie je vyplnené alebo je nesprávne zadané potvrdzujúce heslo.";
constexpr const char* kLoginTaken = "Užívateľ so zadaným prihlasovacím menom už existuje.";
constexpr const char* kWrongPassword = "Nesprávne zadané heslo !";

bool hasText(const Dialog& dialog, int id) { return !dialog.itemText(id).empty(); }

bool validateNewUser(const Dialog& dialog) {
    for (int id : {kNewName, kNewSurname, kNewClass, kNewLogin})
        if (!isFilledText(dialog.itemText(id))) return false;
    const std::string password = dialog.itemText(kNewPassword);
    const std::string confirmation = dialog.itemText(kNewConfirmation);
    return !password.empty() && !confirmation.empty() && stringsEqual(password, confirmation);
}

// SUChanges: asked while CurrentUser is still the previous pupil.
class SaveChangesHandler : public DialogHandler {
public:
    explicit SaveChangesHandler(UsersState& state) : m_state(state) {}
    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kSaveYes) {
            storeBestPoints(m_state.users, m_state.current);
            dialog.end(kSaveYes);
        } else if (id == kSaveNo) {
            dialog.end(kSaveNo);
        }
    }

private:
    UsersState& m_state;
};

// After an account dialog of the menu: the splash screen, repainted with erase.
void backToSplash(Program& program, Host& host) {
    program.shell.screen = kSplashScreen;
    destroyAllPageControls(program, host);
    host.invalidate(std::nullopt, true);
}

// The new account is written at once, so ending the program right after creating it
// does not lose it.
void saveNewAccount(Program& program, Host& host) {
    const AccountsWriteResult result = writeAccountsFile(host.workDir() / kUsersFile, program.users.users);
    if (result.status == AccountsWriteStatus::Written) {
        host.noteFileWritten(kUsersFile);
    } else {
        host.messageBox(kMessageCaption,
                        result.status == AccountsWriteStatus::OpenFailed ? "Chyba pri otváraní súboru: DATA/users.dat !"
                                                                         : "Chyba pri zatváraní súboru: DATA/users.dat !",
                        MessageIcon::Stop);
    }
}

// UNovy: collects the new account's texts; the caller applies them after the dialog
// has closed.
class NewUserHandler : public DialogHandler {
public:
    explicit NewUserHandler(const UsersState& state) : m_state(state) {}

    void onOpen(Dialog& dialog) override {
        const CurrentUser& user = m_state.current;
        dialog.setItemText(kNewName, user.name);
        dialog.setItemText(kNewSurname, user.surname);
        dialog.setItemText(kNewClass, user.schoolClass);
        dialog.setItemText(kNewLogin, user.login);
        dialog.setItemText(kNewPassword, user.password);
        dialog.setItemText(kNewConfirmation, user.password);
    }

    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdCancel) {
            dialog.end(kIdCancel);
            return;
        }
        if (id != kIdOk) return;
        if (!validateNewUser(dialog)) {
            dialog.messageBox(kMessageCaption, kBadNewUser, MessageIcon::Stop);
            dialog.setFocus(kNewConfirmation);
            return;
        }
        if (loginExists(m_state.users, dialog.itemText(kNewLogin))) {
            dialog.messageBox(kMessageCaption, kLoginTaken, MessageIcon::Information);
            dialog.setFocus(kNewLogin);
            return;
        }
        created = CurrentUser{dialog.itemText(kNewName), dialog.itemText(kNewSurname), dialog.itemText(kNewClass),
                              dialog.itemText(kNewLogin), dialog.itemText(kNewPassword), BestPoints{}};
        dialog.end(kIdOk);
    }

    std::optional<CurrentUser> created;

private:
    const UsersState& m_state;
};

// Runs a dialog owned by the main window or by the open dialog.
using RunOwned = std::function<int(const DialogTemplate&, DialogHandler&)>;

// Runs UNovy (owned by the main window or by ULogin) and applies a creation.
void runNewUser(Program& program, Host& host, const RunOwned& runOwned) {
    UsersState& state = program.users;
    NewUserHandler handler(state);
    runOwned(dialogs::newUserDialog(), handler);
    if (!handler.created) return;
    const bool wasLoggedIn = state.loggedIn == 1;
    if (wasLoggedIn) {
        SaveChangesHandler save(state);
        runOwned(dialogs::saveChangesDialog(), save);
        backToSplash(program, host);
    }
    const CurrentUser& user = *handler.created;
    auto record = makeUserRecord(user.name, user.surname, user.schoolClass, user.login, user.password);
    if (!record) return;
    insertAtHead(state.users, std::move(*record));
    state.current = user;
    state.currentIsAccount = true;
    saveNewAccount(program, host);
    if (wasLoggedIn) host.setTitle(userTitle(state.current));
    else state.loggedIn = 1;
}

class LoginHandler : public DialogHandler {
public:
    LoginHandler(Program& program, Host& host) : m_program(program), m_host(host) {}

    void onOpen(Dialog& dialog) override {
        dialog.setItemText(kLoginName, m_program.users.current.login);
        dialog.setItemText(kLoginPassword, "");
        dialog.setFocus(kLoginName);
    }

    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        switch (id) {
            case kIdOk: logIn(dialog); break;
            case kLoginNew:
                runNewUser(m_program, m_host, [&dialog](const DialogTemplate& t, DialogHandler& h) {
                    return dialog.runChildDialog(t, h);
                });
                dialog.setItemText(kLoginName, m_program.users.current.login);
                dialog.setItemText(kLoginPassword, "");
                dialog.setFocus(kLoginPassword);
                break;
            case kLoginQuit:
                m_host.quit(kExitSuccess);
                dialog.end(kLoginQuit);
                break;
            default: break;
        }
    }

private:
    void logIn(Dialog& dialog) {
        UsersState& state = m_program.users;
        const std::string login = dialog.itemText(kLoginName);
        const std::string password = dialog.itemText(kLoginPassword);
        bool matched = false;
        for (UserRecord& record : state.users) {
            if (!stringsEqual(record.login, login) || !recordPasswordMatches(record, password)) continue;
            upgradeLegacyPassword(record, password);
            state.current = currentUserFromRecord(record, password);
            state.currentIsAccount = true;
            state.loggedIn = 1;
            matched = true;
        }
        if (!matched) {
            dialog.messageBox(kMessageCaption, kWrongLogin, MessageIcon::Stop);
            dialog.setFocus(kLoginName);
            return;
        }
        m_host.setTitle(userTitle(state.current));
        dialog.end(kIdOk);
    }

    Program& m_program;
    Host& m_host;
};

class OpenUserHandler : public DialogHandler {
public:
    explicit OpenUserHandler(UsersState& state) : m_state(state) {}

    void onOpen(Dialog& dialog) override {
        for (const UserRecord& record : m_state.users) dialog.listAdd(kOpenLogins, record.login);
        dialog.listSelect(kOpenLogins, 0);
        showSelected(dialog);
    }

    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (id == kOpenLogins && (event == ControlEvent::SelectionChanged || event == ControlEvent::FocusLost)) {
            if (dialog.listSelection(kOpenLogins) < 0) dialog.listSelect(kOpenLogins, 0);
            showSelected(dialog);
            dialog.setItemText(kOpenPassword, "");
        } else if (id == kIdOk && event == ControlEvent::Clicked) {
            UserRecord* record = selectedRecord(dialog);
            const std::string typed = dialog.itemText(kOpenPassword);
            if (!record || !recordPasswordMatches(*record, typed)) {
                dialog.messageBox(kMessageCaption, kWrongPassword, MessageIcon::Stop);
                dialog.selectAllText(kOpenPassword);
                dialog.setFocus(kOpenPassword);
                return;
            }
            upgradeLegacyPassword(*record, typed);
            opened = currentUserFromRecord(*record, typed);
            dialog.end(kIdOk);
        } else if (id == kIdCancel) {
            dialog.end(kIdCancel);
        }
    }

    std::optional<CurrentUser> opened;

private:
    UserRecord* selectedRecord(const Dialog& dialog) {
        const int index = dialog.listSelection(kOpenLogins);
        if (index < 0) return nullptr;
        return findUserByLogin(m_state.users, dialog.listText(kOpenLogins, index));
    }
    void showSelected(Dialog& dialog) {
        const UserRecord* record = selectedRecord(dialog);
        dialog.setItemText(kOpenName, record ? record->name : "");
        dialog.setItemText(kOpenSurname, record ? record->surname : "");
        dialog.setItemText(kOpenClass, record ? record->schoolClass : "");
    }

    UsersState& m_state;
};

}  // namespace

bool isFilledText(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

bool isFieldFilled(const Dialog& dialog, int id) { return hasText(dialog, id) && isFilledText(dialog.itemText(id)); }

void runLoginDialog(Program& program, Host& host) {
    LoginHandler handler(program, host);
    host.runDialog(dialogs::loginDialog(), handler);
}

void runAccountDialog(Program& program, Host& host, bool newAccount) {
    if (newAccount) {
        runNewUser(program, host, [&host](const DialogTemplate& t, DialogHandler& h) { return host.runDialog(t, h); });
        return;
    }
    UsersState& state = program.users;
    OpenUserHandler handler(state);
    host.runDialog(dialogs::openUserDialog(), handler);
    if (!handler.opened) return;
    if (state.loggedIn == 1) {
        SaveChangesHandler save(state);
        host.runDialog(dialogs::saveChangesDialog(), save);
    }
    state.current = *handler.opened;
    state.currentIsAccount = true;
    host.setTitle(userTitle(state.current));
    backToSplash(program, host);
}

}  // namespace numira
