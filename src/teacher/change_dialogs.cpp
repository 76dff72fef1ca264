/*
 * Asks the teacher for one value or one decision in a dialog over the owner, and hands the answer
 * back without changing any account. Each public function builds a handler on its stack, runs the
 * child dialog with it and reads the answer when that call returns. Text comes back through an
 * optional in the handler, a yes or no through the id given to end. The handlers keep references
 * to the caller's data, which therefore has to live until the dialog closes.
 */
#include "teacher/change_dialogs.h"

#include "resources/teacher_dialogs.h"
#include "teacher/teacher_messages.h"
#include "ui/captions.h"
#include "ui/text_tests.h"

namespace numira {
namespace {

using namespace dialogs::ids;

// Shows the reason and returns to the field at fault. The dialog is not ended, so the handlers
// return straight after it and wait for the next click.
void refuse(Dialog& dialog, const std::string& message, int field) {
    dialog.messageBox(kMessageCaption, message, MessageIcon::Stop);
    dialog.setFocus(field);
    dialog.selectAllText(field);
}

// The password is stored only once both fields have passed, directly before the dialog ends with
// kIdOk. Cancel therefore leaves the optional empty, which askPupilPassword returns as "no
// change".
class PupilPasswordHandler : public DialogHandler {
public:
    explicit PupilPasswordHandler(const OverviewRow& pupil) : m_pupil(pupil) {}
    void onOpen(Dialog& dialog) override {
        dialog.setItemText(kPupilPasswordWho, "Žiak: " + m_pupil.name + " " + m_pupil.surname + ", " +
                                                  m_pupil.schoolClass + " (" + m_pupil.login + ")");
    }
    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (event != ControlEvent::Clicked) return;
        if (id == kIdCancel) return dialog.end(kIdCancel);
        if (id != kIdOk) return;
        const std::string password = dialog.itemText(kPupilNewPassword);
        // Only a truly empty password is refused; one made of spaces passes. previewClassList
        // applies the same rule to the password column of an imported list.
        if (password.empty()) return refuse(dialog, kPupilPasswordEmpty, kPupilNewPassword);
        if (password != dialog.itemText(kPupilConfirmation))
            return refuse(dialog, kTeacherPasswordsDiffer, kPupilConfirmation);
        m_password = password;
        dialog.end(kIdOk);
    }
    std::optional<std::string> m_password;

private:
    const OverviewRow& m_pupil;
};

class ClassNameHandler : public DialogHandler {
public:
    explicit ClassNameHandler(const std::string& oldName) : m_oldName(oldName) {}
    void onOpen(Dialog& dialog) override {
        dialog.setItemText(kRenameOldClass, m_oldName);
        // The new name starts as the old one, ready for a small correction. It is not compared
        // with the old name on OK, so the caller can get the same name back.
        dialog.setItemText(kRenameNewClass, m_oldName);
        dialog.setFocus(kRenameNewClass);
    }
    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (event != ControlEvent::Clicked) return;
        if (id == kIdCancel) return dialog.end(kIdCancel);
        if (id != kIdOk) return;
        // The name is kept exactly as typed: isFilledText only decides whether it is accepted, and
        // spaces around it are not trimmed.
        const std::string name = dialog.itemText(kRenameNewClass);
        if (!isFilledText(name)) return refuse(dialog, kClassNameEmpty, kRenameNewClass);
        m_name = name;
        dialog.end(kIdOk);
    }
    std::optional<std::string> m_name;

private:
    const std::string& m_oldName;
};

class ConfirmHandler : public DialogHandler {
public:
    explicit ConfirmHandler(const std::string& question) : m_question(question) {}
    void onOpen(Dialog& dialog) override { dialog.setItemText(kConfirmText, m_question); }
    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (event != ControlEvent::Clicked) return;
        // The clicked id itself becomes the dialog's result, so confirmChange has only to compare
        // it with kConfirmYes. Clicks on other controls are ignored.
        if (id == kConfirmYes || id == kIdCancel) dialog.end(id);
    }

private:
    const std::string& m_question;
};

// Shows both halves of an ImportPreview, the accounts to create and the refused rows. It only
// reads the preview; the caller still holds it afterwards and can create exactly what was shown.
class ImportHandler : public DialogHandler {
public:
    explicit ImportHandler(const ImportPreview& preview) : m_preview(preview) {}
    void onOpen(Dialog& dialog) override {
        dialog.setItemText(kImportCreatedLabel, createdLabel(m_preview.created.size()));
        dialog.tableSetColumns(kImportCreated, {"Riadok", "Meno", "Priezvisko", "Trieda", "Prihlasovacie meno"});
        std::vector<std::vector<std::string>> created;
        // The columns have to follow the order of the titles above. The password has no column
        // here.
        for (const ImportedPupil& pupil : m_preview.created)
            created.push_back({std::to_string(pupil.line), pupil.name, pupil.surname, pupil.schoolClass, pupil.login});
        dialog.tableSetRows(kImportCreated, std::move(created));
        dialog.setItemText(kImportRefusedLabel, refusedLabel(m_preview.refused.size()));
        dialog.tableSetColumns(kImportRefused, {"Riadok", "Dôvod", "Obsah riadku"});
        std::vector<std::vector<std::string>> refused;
        for (const RefusedRow& row : m_preview.refused) {
            std::string content;
            // The fields are joined again with "; " whichever separator the file used, so the text
            // can differ from the original line.
            for (std::size_t field = 0; field < row.fields.size(); ++field) {
                // The password is not shown.
                const bool password = row.fields.size() == 5 && field == 4;
                content += (field ? "; " : "") + (password ? std::string("***") : row.fields[field]);
            }
            refused.push_back({std::to_string(row.line), refusalText(row), content});
        }
        dialog.tableSetRows(kImportRefused, std::move(refused));
        // With nothing to create, confirming is disabled and the focus goes to Cancel, because a
        // disabled button cannot take the focus.
        if (m_preview.created.empty()) dialog.enableItem(kImportConfirm, false);
        dialog.setFocus(m_preview.created.empty() ? kIdCancel : kImportConfirm);
    }
    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (event != ControlEvent::Clicked) return;
        if (id == kImportConfirm || id == kIdCancel) dialog.end(id);
    }

private:
    const ImportPreview& m_preview;
};

}  // namespace

std::optional<std::string> askPupilPassword(Dialog& owner, const OverviewRow& pupil) {
    PupilPasswordHandler handler(pupil);
    // The result of the call is not needed: m_password holds a value only if OK was accepted.
    owner.runChildDialog(dialogs::pupilPasswordDialog(), handler);
    return handler.m_password;
}

std::optional<std::string> askNewClassName(Dialog& owner, const std::string& oldName) {
    ClassNameHandler handler(oldName);
    owner.runChildDialog(dialogs::renameClassDialog(), handler);
    return handler.m_name;
}

bool confirmChange(Dialog& owner, const std::string& question) {
    ConfirmHandler handler(question);
    return owner.runChildDialog(dialogs::teacherConfirmDialog(), handler) == kConfirmYes;
}

// True only for the confirm button. A preview without accounts cannot give true through it, since
// onOpen disables it.
bool confirmImport(Dialog& owner, const ImportPreview& preview) {
    ImportHandler handler(preview);
    return owner.runChildDialog(dialogs::importPreviewDialog(), handler) == kImportConfirm;
}

}  // namespace numira
