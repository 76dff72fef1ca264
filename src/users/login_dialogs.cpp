#include "users/login_dialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/account_dialogs.h"
#include "ui/captions.h"
#include "users/accounts_file.h"
#include "users/session.h"

namespace numira {
namespace {

using namespace dialogs::ids;

constexpr const char* kWrongLogin = "Prihlasovacie meno alebo heslo nie je zadané správne!";
constexpr const char* kBadNewUser = "Niektoré z políčok nie je vyplnené alebo je nesprávne zadané potvrdzujúce heslo.";
constexpr const char* kLoginTaken = "Užívateľ so zadaným prihlasovacím menom už existuje.";
constexpr const char* kWrongPassword = "Nesprávne zadané heslo!";

// Names the account just created; what the pupil typed stands in quotation marks.
std::string accountCreatedMessage(const CurrentUser& user) {
    return "Bol vytvorený nový užívateľ „" + user.name + " " + user.surname + "“ s prihlasovacím menom „" + user.login +
           "“.";
}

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

// UNovy: collects the new account's texts; the caller applies them after the dialog
// has closed.
class NewUserHandler : public DialogHandler {
public:
    explicit NewUserHandler(const UsersState& state) : m_state(state) {}

    // Every field starts empty, its word shown as a grey hint: a new account is made
    // by typing its values, with nothing to delete first.
    void onOpen(Dialog& dialog) override { dialog.setFocus(kNewName); }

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
        created = CurrentUser{dialog.itemText(kNewName),  dialog.itemText(kNewSurname),  dialog.itemText(kNewClass),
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
void runNewUser(UsersState& state, Host& host, const RunOwned& runOwned, const std::function<void()>& leavePage) {
    NewUserHandler handler(state);
    runOwned(dialogs::newUserDialog(), handler);
    if (!handler.created) return;
    const bool wasLoggedIn = state.loggedIn == 1;
    if (wasLoggedIn) {
        SaveChangesHandler save(state);
        runOwned(dialogs::saveChangesDialog(), save);
        leavePage();
    }
    const CurrentUser& user = *handler.created;
    auto record = makeUserRecord(user.name, user.surname, user.schoolClass, user.login, user.password);
    if (!record) return;
    const CurrentUser previous = state.current;
    const bool previousIsAccount = state.currentIsAccount;
    insertAtHead(state.users, std::move(*record));
    state.current = user;
    state.currentIsAccount = true;
    // Written at once, so that ending the program right after creating the account
    // does not lose it (a failed write keeps it for the next one).
    writeAccounts(state, host);
    if (!state.currentIsAccount) {
        // Another copy of the program gave the log-in name to its own new account
        // first; the message has been shown and the previous pupil stays.
        state.current = previous;
        state.currentIsAccount = previousIsAccount;
        return;
    }
    if (wasLoggedIn)
        host.setTitle(userTitle(state.current));
    else
        state.loggedIn = 1;
    host.messageBox(kMessageCaption, accountCreatedMessage(state.current), MessageIcon::Information);
}

class LoginHandler : public DialogHandler {
public:
    LoginHandler(UsersState& state, Host& host) : m_state(state), m_host(host) {}

    void onOpen(Dialog& dialog) override {
        // The previous pupil's log-in name stays; before anybody has logged in the
        // field is empty and shows its grey hint.
        dialog.setItemText(kLoginName, m_state.currentIsAccount ? m_state.current.login : "");
        dialog.setItemText(kLoginPassword, "");
        dialog.setFocus(kLoginName);
    }

    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        switch (id) {
            case kIdOk: logIn(dialog); break;
            case kLoginNew:
                runNewUser(
                    m_state, m_host,
                    [&dialog](const DialogTemplate& t, DialogHandler& h) { return dialog.runChildDialog(t, h); },
                    [] {});
                dialog.setItemText(kLoginName, m_state.currentIsAccount ? m_state.current.login : "");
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
        UsersState& state = m_state;
        const std::string login = dialog.itemText(kLoginName);
        const std::string password = dialog.itemText(kLoginPassword);
        const auto tryLogIn = [&] {
            bool matched = false;
            for (UserRecord& record : state.users) {
                if (!stringsEqual(record.login, login) || !recordPasswordMatches(record, password)) continue;
                upgradeLegacyPassword(record, password);
                state.current = currentUserFromRecord(record, password);
                state.currentIsAccount = true;
                state.loggedIn = 1;
                matched = true;
            }
            return matched;
        };
        // Another copy of the program may have created the account or changed its
        // password since this copy read the file: the password is checked against
        // the file as it is now.
        refreshAccounts(m_state, m_host);
        const bool matched = tryLogIn();
        if (!matched) {
            dialog.messageBox(kMessageCaption, kWrongLogin, MessageIcon::Stop);
            // The name is usually right: the password is typed again.
            dialog.setItemText(kLoginPassword, "");
            dialog.setFocus(kLoginPassword);
            return;
        }
        m_host.setTitle(userTitle(state.current));
        dialog.end(kIdOk);
    }

    UsersState& m_state;
    Host& m_host;
};

class OpenUserHandler : public DialogHandler {
public:
    OpenUserHandler(UsersState& state, Host& host) : m_state(state), m_host(host) {}

    void onOpen(Dialog& dialog) override {
        std::vector<std::string> logins;
        logins.reserve(m_state.users.size());
        for (const UserRecord& record : m_state.users) logins.push_back(record.login);
        dialog.listAddAll(kOpenLogins, logins);
        dialog.listSelect(kOpenLogins, 0);
        showSelected(dialog);
    }

    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (id == kOpenLogins && (event == ControlEvent::SelectionChanged || event == ControlEvent::FocusLost)) {
            if (dialog.listSelection(kOpenLogins) < 0) dialog.listSelect(kOpenLogins, 0);
            showSelected(dialog);
            dialog.setItemText(kOpenPassword, "");
        } else if (id == kIdOk && event == ControlEvent::Clicked) {
            refreshAccounts(m_state, m_host);  // the password as the file holds it now
            UserRecord* record = selectedRecord(dialog);
            const std::string typed = dialog.itemText(kOpenPassword);
            if (!record || !recordPasswordMatches(*record, typed)) {
                dialog.messageBox(kMessageCaption, kWrongPassword, MessageIcon::Stop);
                dialog.setItemText(kOpenPassword, "");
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
    Host& m_host;
};

}  // namespace

void runLoginDialog(UsersState& users, Host& host) {
    LoginHandler handler(users, host);
    host.runDialog(dialogs::loginDialog(), handler);
}

void runAccountDialog(UsersState& state, Host& host, bool newAccount, const std::function<void()>& leavePage) {
    if (newAccount) {
        runNewUser(
            state, host, [&host](const DialogTemplate& t, DialogHandler& h) { return host.runDialog(t, h); },
            leavePage);
        return;
    }
    OpenUserHandler handler(state, host);
    host.runDialog(dialogs::openUserDialog(), handler);
    if (!handler.opened) return;
    if (state.loggedIn == 1) {
        SaveChangesHandler save(state);
        host.runDialog(dialogs::saveChangesDialog(), save);
    }
    state.current = *handler.opened;
    state.currentIsAccount = true;
    host.setTitle(userTitle(state.current));
    leavePage();
}

}  // namespace numira
