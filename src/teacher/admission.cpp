// The teacher's password dialogs: the password asked, or a new one set twice.
#include "resources/teacher_dialogs.h"
#include "teacher/teacher_messages.h"
#include "teacher/teacher_room.h"
#include "ui/captions.h"

namespace numira {
namespace {

using namespace dialogs::ids;

// Allows one attempt per dialog: both outcomes call end, a match with kIdOk and a wrong password
// with kIdCancel, so to admitTeacher a wrong password looks the same as Cancel.
class PasswordHandler : public DialogHandler {
public:
    explicit PasswordHandler(const TeacherPassword& stored) : m_stored(stored) {}

    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (event != ControlEvent::Clicked) return;
        if (id == kIdCancel) return dialog.end(kIdCancel);
        if (id != kIdOk) return;
        if (teacherPasswordMatches(m_stored, dialog.itemText(kTeacherPassword))) return dialog.end(kIdOk);
        // A wrong password opens nothing.
        dialog.messageBox(kMessageCaption, kWrongTeacherPassword, MessageIcon::Stop);
        dialog.end(kIdCancel);
    }

private:
    // Held by reference, so the password read by admitTeacher must outlive the dialog; there it is
    // a local declared before the handler.
    const TeacherPassword& m_stored;
};

class NewPasswordHandler : public DialogHandler {
public:
    explicit NewPasswordHandler(Host& host) : m_host(host) {}

    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (event != ControlEvent::Clicked) return;
        if (id == kIdCancel) return dialog.end(kIdCancel);
        if (id != kIdOk) return;
        const std::string password = dialog.itemText(kTeacherNewPassword);
        if (password.empty()) return refuse(dialog, kTeacherPasswordEmpty, kTeacherNewPassword);
        // The order matters: an empty password is refused first, so two empty fields are not taken
        // as a matching pair. Nothing is written until both tests pass.
        if (password != dialog.itemText(kTeacherConfirmation))
            return refuse(dialog, kTeacherPasswordsDiffer, kTeacherConfirmation);
        const TeacherPasswordWrite written = writeTeacherPassword(m_host.workDir(), password);
        if (written != TeacherPasswordWrite::Written)
            return refuse(dialog, teacherPasswordWriteMessage(written), kTeacherNewPassword);
        // Reached only after a successful write; a failed one has returned through refuse, with
        // the dialog still open for another try.
        m_host.noteFileWritten(kTeacherPasswordFile);
        dialog.messageBox(kMessageCaption, kTeacherPasswordSet, MessageIcon::Information);
        dialog.end(kIdOk);
    }

private:
    // Does not call end, so the dialog stays open, with the field's text selected for the next
    // typing to replace it.
    static void refuse(Dialog& dialog, const std::string& message, int field) {
        dialog.messageBox(kMessageCaption, message, MessageIcon::Stop);
        dialog.setFocus(field);
        dialog.selectAllText(field);
    }

    Host& m_host;
};

}  // namespace

// Only a missing password leads to the dialog that sets one. A damaged or unreadable file shows
// its message and returns false, so it is never replaced from here.
bool admitTeacher(Host& host) {
    const TeacherPassword stored = readTeacherPassword(host.workDir());
    switch (stored.state) {
        case TeacherPasswordState::Missing: {
            NewPasswordHandler handler(host);
            return host.runDialog(dialogs::teacherNewPasswordDialog(), handler) == kIdOk;
        }
        case TeacherPasswordState::Set: {
            PasswordHandler handler(stored);
            return host.runDialog(dialogs::teacherPasswordDialog(), handler) == kIdOk;
        }
        case TeacherPasswordState::Damaged:
            host.messageBox(kMessageCaption, kTeacherPasswordDamaged, MessageIcon::Stop);
            return false;
        case TeacherPasswordState::Unreadable:
            host.messageBox(kMessageCaption, kTeacherPasswordUnreadable, MessageIcon::Stop);
            return false;
    }
    // Reached only if the state is none of the cases above; the answer is then a refusal.
    return false;
}

}  // namespace numira
