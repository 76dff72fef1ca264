/*
 * Gathers the addresses of the dialog templates in one vector, so that code which walks them needs
 * no knowledge of the rooms they come from. The vector owns none of the templates, and each call
 * builds a new one.
 */
#include "app/dialog_list.h"

#include "resources/account_dialogs.h"
#include "games/memory/dialog_templates.h"
#include "games/nim/dialog_templates.h"
#include "resources/teacher_dialogs.h"

namespace numira::dialogs {

std::vector<const DialogTemplate*> allDialogTemplates() {
    // The field-change dialog has one row per kind of field, and the pointer goes to the
    // DialogTemplate inside what the accessor returns. A new ChangedField value needs its own row
    // here.
    return {&loginDialog(),
            &newUserDialog(),
            &openUserDialog(),
            &saveChangesDialog(),
            &changesDialog(),
            &fieldChangeDialog(ChangedField::Name).dialogTemplate,
            &fieldChangeDialog(ChangedField::Surname).dialogTemplate,
            &fieldChangeDialog(ChangedField::SchoolClass).dialogTemplate,
            &fieldChangeDialog(ChangedField::Login).dialogTemplate,
            &passwordChangeDialog(),
            &pointsOverviewDialog(),
            &aboutDialog(),
            &memorySettingsDialog(),
            &memoryBestScoresDialog(),
            &memoryCongratulationDialog(),
            &memoryFinalScoresDialog(),
            &memoryRulesDialog(),
            &nimSettingsDialog(),
            &nimCongratulationDialog(),
            &nimLossDialog(),
            &nimRulesDialog(),
            &teacherPasswordDialog(),
            &teacherNewPasswordDialog(),
            &classOverviewDialog(),
            &pupilPasswordDialog(),
            &renameClassDialog(),
            &teacherConfirmDialog(),
            &importPreviewDialog()};
}

}  // namespace numira::dialogs
