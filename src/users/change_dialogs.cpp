// UZmeny and its five change dialogs: every change goes at once into CurrentUser and
// into the pupil's record; the file gets it at the next write.
#include <array>

#include "resources/account_dialogs.h"
#include "ui/captions.h"
#include "users/login_dialogs.h"
#include "users/session.h"

namespace numira {
namespace {

using namespace dialogs::ids;
using dialogs::ChangedField;

constexpr const char* kBadFields = "Políčka sú nesprávne vyplnené.";
constexpr const char* kWrongPassword = "Nesprávne heslo!";
constexpr const char* kLoginTaken = "Takéto prihlasovacie meno už existuje!";
constexpr const char* kBadConfirmation = "Nesprávne potvrdenie nového hesla.";
constexpr const char* kPasswordChanged = "Zmena hesla prebehla úspešne.";

// Returns a reference, so the handlers both show and assign a field through it. Login is returned
// after the switch, which gives the function a result on every path.
std::string& fieldOf(CurrentUser& user, ChangedField field) {
    switch (field) {
        case ChangedField::Name: return user.name;
        case ChangedField::Surname: return user.surname;
        case ChangedField::SchoolClass: return user.schoolClass;
        case ChangedField::Login: break;
    }
    return user.login;
}

// Must pair each value with the same field as the overload above, because a change is written
// through both: a mismatch would put the new text into different fields of the session and the
// record.
std::string& fieldOf(UserRecord& record, ChangedField field) {
    switch (field) {
        case ChangedField::Name: return record.name;
        case ChangedField::Surname: return record.surname;
        case ChangedField::SchoolClass: return record.schoolClass;
        case ChangedField::Login: break;
    }
    return record.login;
}

// The message comes first; once it is dismissed, the offending text is selected and focused, so
// typing replaces it.
void refuse(Dialog& dialog, const char* text, int field) {
    dialog.messageBox(kMessageCaption, text, MessageIcon::Stop);
    dialog.selectAllText(field);
    dialog.setFocus(field);
}

// Name, surname, class and log-in name: a new value confirmed with the password.
class FieldChangeHandler : public DialogHandler {
public:
    // The layout is looked up by the same field that ChangesHandler uses to choose the template,
    // so the value and password ids belong to the dialog that is actually open.
    FieldChangeHandler(UsersState& state, Host& host, ChangedField field)
        : m_state(state), m_host(host), m_field(field), m_layout(dialogs::fieldChangeDialog(field)) {}

    void onOpen(Dialog& dialog) override {
        dialog.setItemText(m_layout.valueField, fieldOf(m_state.current, m_field));
        dialog.selectAllText(m_layout.valueField);
        dialog.setFocus(m_layout.valueField);
    }

    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdCancel) {
            dialog.end(kIdCancel);
            return;
        }
        if (id != kIdOk) return;
        // The text is taken once, before the dialog ends, and this same string is checked and then
        // stored.
        const std::string value = dialog.itemText(m_layout.valueField);
        if (!isFieldFilled(dialog, m_layout.valueField) || dialog.itemText(m_layout.passwordField).empty()) {
            refuse(dialog, kBadFields, m_layout.valueField);
            return;
        }
        // The typed password is compared with the one held in the session, which
        // PasswordChangeHandler replaces after a change: from then on the new password is needed
        // here.
        if (!stringsEqual(dialog.itemText(m_layout.passwordField), m_state.current.password)) {
            refuse(dialog, kWrongPassword, m_layout.passwordField);
            return;
        }
        // The list also contains the pupil's own account, so a hit alone is no clash. With "jana"
        // logged in, typing "jana" closes the dialog with `changed` still false, while typing
        // "peter", held by another account, is refused.
        if (m_field == ChangedField::Login && loginExists(m_state.users, value)) {
            if (!stringsEqual(value, m_state.current.login)) {
                refuse(dialog, kLoginTaken, m_layout.valueField);
                return;
            }
            dialog.end(kIdOk);  // the pupil's own name: nothing changes
            return;
        }
        dialog.end(kIdOk);
        // The record is found by the old log-in name, so this must run before the session is
        // updated. When "jana" becomes "janka", a search after the update would look for "janka",
        // find no such record and leave the old name in the list. If no record matches, only the
        // session changes.
        if (UserRecord* record = findUserByLogin(m_state.users, m_state.current.login))
            fieldOf(*record, m_field) = value;
        fieldOf(m_state.current, m_field) = value;
        changed = true;
        // The title does not show the log-in name.
        if (m_field != ChangedField::Login) m_host.setTitle(userTitle(m_state.current));
    }

    // Read by ChangesHandler once the child dialog has returned; it stays false after a cancel or
    // when the log-in name was left as it was.
    bool changed = false;

private:
    UsersState& m_state;
    Host& m_host;
    ChangedField m_field;
    dialogs::FieldChangeDialog m_layout;
};

class PasswordChangeHandler : public DialogHandler {
public:
    explicit PasswordChangeHandler(UsersState& state) : m_state(state) {}

    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdCancel) {
            dialog.end(kIdCancel);
            return;
        }
        if (id != kIdOk) return;
        const std::string newPassword = dialog.itemText(kNewPasswordField);
        const std::string confirmation = dialog.itemText(kConfirmPasswordField);
        const std::string oldPassword = dialog.itemText(kOldPasswordField);
        // A password of blanks only is accepted.
        if (newPassword.empty() || confirmation.empty() || oldPassword.empty()) {
            refuse(dialog, kBadFields, kNewPasswordField);
        } else if (!stringsEqual(oldPassword, m_state.current.password)) {
            refuse(dialog, kWrongPassword, kOldPasswordField);
        } else if (!stringsEqual(newPassword, confirmation)) {
            refuse(dialog, kBadConfirmation, kConfirmPasswordField);
        } else {
            UserRecord* record = findUserByLogin(m_state.users, m_state.current.login);
            // The record takes the password first and the session follows only if that succeeded,
            // so a refusal leaves the session's password and `changed` as they were and the dialog
            // open. Without a matching record only the session changes.
            if (record && !setRecordPassword(*record, newPassword)) return;
            dialog.end(kIdOk);
            // Kept as typed, because the password checks in both handlers compare it with typed
            // text.
            m_state.current.password = newPassword;
            changed = true;
        }
    }

    bool changed = false;

private:
    UsersState& m_state;
};

// One row ties a button to the field it changes and to the item of the parent dialog that displays
// that field.
struct ChangeButton {
    int button;
    ChangedField field;
    int shownIn;
};
// Used both to fill the dialog and to dispatch clicks, so a row added here is shown and handled
// without further code. The array size has to grow with it. The password has no row, as it is
// never displayed and has its own handler.
constexpr std::array<ChangeButton, 4> kChangeButtons{{
    {kChangeNameButton, ChangedField::Name, kChangesName},
    {kChangeSurnameButton, ChangedField::Surname, kChangesSurname},
    {kChangeClassButton, ChangedField::SchoolClass, kChangesClass},
    {kChangeLoginButton, ChangedField::Login, kChangesLogin},
}};

class ChangesHandler : public DialogHandler {
public:
    ChangesHandler(UsersState& state, Host& host) : m_state(state), m_host(host) {}

    void onOpen(Dialog& dialog) override {
        for (const ChangeButton& b : kChangeButtons) dialog.setItemText(b.shownIn, fieldOf(m_state.current, b.field));
    }

    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdCancel) {
            dialog.end(kIdCancel);
            return;
        }
        if (id == kChangePasswordButton) {
            // A new handler for each click, so `changed` starts false and an earlier success
            // cannot bring up the message again.
            PasswordChangeHandler handler(m_state);
            dialog.runChildDialog(dialogs::passwordChangeDialog(), handler);
            if (handler.changed) m_host.messageBox(kMessageCaption, kPasswordChanged, MessageIcon::Information);
            return;
        }
        // An id that matches no row falls through the loop without effect.
        for (const ChangeButton& b : kChangeButtons) {
            if (b.button != id) continue;
            FieldChangeHandler handler(m_state, m_host, b.field);
            dialog.runChildDialog(dialogs::fieldChangeDialog(b.field).dialogTemplate, handler);
            // Reads the session again instead of the child's text, since the child has already
            // closed; after a cancel the shown text is still right.
            if (handler.changed) dialog.setItemText(b.shownIn, fieldOf(m_state.current, b.field));
        }
    }

private:
    UsersState& m_state;
    Host& m_host;
};

}  // namespace

// The handler lives on this stack frame and refers to the caller's state, so changes made in the
// dialog are already in `users` when this returns.
void runChangesDialog(UsersState& users, Host& host) {
    ChangesHandler handler(users, host);
    host.runDialog(dialogs::changesDialog(), handler);
}

}  // namespace numira
