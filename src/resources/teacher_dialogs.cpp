/*
 * Describes the dialogs of the teacher's room as constant data: a control table, then the template
 * that points to it, then functions that return references valid for the whole run. Labels with
 * fixed words have kNoId, while labels and tables whose content depends on the moment are empty
 * here and have an id, through which the calling code can fill them.
 */
#include "resources/teacher_dialogs.h"

namespace numira::dialogs {
namespace {

using K = ControlKind;
namespace F = ControlFlag;
using namespace ids;

// A table of the same name exists among the account dialogs; the unnamed namespaces keep the two
// apart.
constexpr ControlTemplate kPasswordControls[] = {
    {kNoId, K::Label, "Heslo učiteľa:", 20, 10, 60, 8},
    {kTeacherPassword, K::Edit, "", 20, 20, 100, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&OK", 37, 46, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 102, 46, 60, 14},
};
constexpr DialogTemplate kPassword{"UcitelHeslo", "NUMIRA - Heslo učiteľa", 200, 67, true, kPasswordControls};

// Used when there is no teacher's password yet, so it asks for no old one. The table does not
// compare the two entries.
constexpr ControlTemplate kNewPasswordControls[] = {
    {kNoId, K::Label, "Heslo učiteľa ešte nie je nastavené. Zadajte ho dvakrát.", 20, 10, 190, 8},
    {kNoId, K::Label, "Nové heslo:", 20, 28, 60, 8},
    {kTeacherNewPassword, K::Edit, "", 20, 38, 100, 12, F::kMasked},
    {kNoId, K::Label, "Potvrdiť heslo:", 20, 56, 60, 8},
    {kTeacherConfirmation, K::Edit, "", 20, 66, 100, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&OK", 57, 92, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 122, 92, 60, 14},
};
constexpr DialogTemplate kNewPassword{"UcitelNoveHeslo",   "NUMIRA - Nové heslo učiteľa", 240, 113, true,
                                      kNewPasswordControls};

// As large as the main window: the table above, the class averages and their chart
// below, the commands at the bottom.
constexpr ControlTemplate kOverviewControls[] = {
    {kNoId, K::Label, "Trieda:", 8, 9, 28, 8},
    {kOverviewClass, K::DropDownList, "", 38, 7, 80, 120},
    {kNoId, K::Label, "Zoradiť podľa:", 132, 9, 52, 8},
    {kOverviewSort, K::DropDownList, "", 186, 7, 90, 140},
    {kOverviewTable, K::Table, "", 8, 24, 416, 150, F::kMultiSelect},
    {kNoId, K::Label, "Priemery bodov v triedach", 8, 180, 120, 8, F::kBold},
    {kOverviewSummary, K::Table, "", 8, 190, 236, 96},
    {kOverviewChart, K::Drawing, "", 250, 180, 174, 106},
    {kOverviewCsv, K::Button, "Export &CSV...", 8, 294, 60, 14},
    {kOverviewPdf, K::Button, "Export &PDF...", 72, 294, 60, 14},
    {kOverviewImport, K::Button, "&Import žiakov...", 136, 294, 66, 14},
    {kOverviewResetPassword, K::Button, "&Nové heslo žiaka...", 8, 312, 78, 14},
    {kOverviewRenameClass, K::Button, "Pre&menovať triedu...", 90, 312, 80, 14},
    {kOverviewDelete, K::Button, "&Vymazať označené...", 174, 312, 80, 14},
    {kIdCancel, K::DefaultButton, "Z&avrieť", 368, 312, 56, 14},
};
// The content keeps a margin of 8 on both sides: the upper table ends at 8 + 416 = 424 of 432, and
// so do the chart and the closing button. The summary and the chart both end at height 286, above
// the buttons at 294. The seven button mnemonics C, P, I, N, M, V and A all differ, so a new
// button needs another letter.
constexpr DialogTemplate kOverview{"PrehladTriedy", "NUMIRA - Prehľad triedy", 432, 332, true, kOverviewControls};

// Has the layout of kNewPasswordControls but ids of its own. The first label is empty and has an
// id, so that it can say whose password is being set.
constexpr ControlTemplate kPupilPasswordControls[] = {
    {kPupilPasswordWho, K::Label, "", 20, 10, 200, 8},
    {kNoId, K::Label, "Nové heslo:", 20, 28, 60, 8},
    {kPupilNewPassword, K::Edit, "", 20, 38, 100, 12, F::kMasked},
    {kNoId, K::Label, "Potvrdiť heslo:", 20, 56, 60, 8},
    {kPupilConfirmation, K::Edit, "", 20, 66, 100, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&OK", 57, 92, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 122, 92, 60, 14},
};
constexpr DialogTemplate kPupilPassword{"UcitelHesloZiaka",    "NUMIRA - Nové heslo žiaka", 240, 113, true,
                                        kPupilPasswordControls};

// The present class name is shown read-only beside the box for the new one, so only
// kRenameNewClass holds input.
constexpr ControlTemplate kRenameControls[] = {
    {kNoId, K::Label, "Trieda:", 20, 10, 40, 8},
    {kRenameOldClass, K::Edit, "", 20, 20, 60, 12, F::kReadOnly},
    {kNoId, K::Label, "Nový názov triedy:", 100, 10, 70, 8},
    {kRenameNewClass, K::Edit, "", 100, 20, 60, 12},
    {kIdOk, K::DefaultButton, "&OK", 37, 46, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 102, 46, 60, 14},
};
constexpr DialogTemplate kRename{"UcitelTrieda", "NUMIRA - Premenovanie triedy", 200, 67, true, kRenameControls};

// No is the default button and carries kIdCancel, while Yes is a plain button with its own id: a
// deletion needs a deliberate choice. Keep it so when the buttons are rearranged. The empty text
// label is 24 high, three times a one-line label.
constexpr ControlTemplate kConfirmControls[] = {
    {kNoId, K::Icon, "", 13, 13, 21, 20},
    {kConfirmText, K::Label, "", 45, 14, 200, 24},
    {kConfirmYes, K::Button, "&Áno", 65, 50, 60, 14},
    {kIdCancel, K::DefaultButton, "&Nie", 130, 50, 60, 14},
};
constexpr DialogTemplate kConfirm{"UcitelPotvrdenie", "NUMIRA", 255, 71, true, kConfirmControls};

// Two tables, each with its heading 10 units above it, show the accounts to be created and the
// refused entries. The accepting button has kImportConfirm, not kIdOk, so a handler has to look
// for that id. The last button ends at 332 + 60 = 392, level with the tables' edge at 8 + 384.
constexpr ControlTemplate kImportControls[] = {
    {kImportCreatedLabel, K::Label, "", 8, 8, 300, 8, F::kBold},
    {kImportCreated, K::Table, "", 8, 18, 384, 120},
    {kImportRefusedLabel, K::Label, "", 8, 146, 300, 8, F::kBold},
    {kImportRefused, K::Table, "", 8, 156, 384, 80},
    {kImportConfirm, K::DefaultButton, "&Vytvoriť účty", 267, 244, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 332, 244, 60, 14},
};
constexpr DialogTemplate kImport{"UcitelImport", "NUMIRA - Import žiakov", 400, 265, true, kImportControls};

}  // namespace

const DialogTemplate& teacherPasswordDialog() { return kPassword; }
const DialogTemplate& teacherNewPasswordDialog() { return kNewPassword; }
const DialogTemplate& classOverviewDialog() { return kOverview; }
const DialogTemplate& pupilPasswordDialog() { return kPupilPassword; }
const DialogTemplate& renameClassDialog() { return kRename; }
const DialogTemplate& teacherConfirmDialog() { return kConfirm; }
const DialogTemplate& importPreviewDialog() { return kImport; }

}  // namespace numira::dialogs
