// Templates of the teacher's room: the teacher's password (asked, or set twice), the
// class overview, a pupil's new password, the renaming of a class, the question before
// deleting accounts and the preview of an imported class list.
#pragma once

#include "platform/dialog.h"

namespace numira::dialogs {

namespace ids {
inline constexpr int kTeacherPassword = 1201;
inline constexpr int kTeacherNewPassword = 1202, kTeacherConfirmation = 1203;
inline constexpr int kOverviewClass = 1210, kOverviewSort = 1211, kOverviewTable = 1212, kOverviewSummary = 1213,
                     kOverviewChart = 1214, kOverviewCsv = 1215, kOverviewPdf = 1216, kOverviewImport = 1217,
                     kOverviewResetPassword = 1218, kOverviewRenameClass = 1219, kOverviewDelete = 1220;
inline constexpr int kPupilPasswordWho = 1230, kPupilNewPassword = 1231, kPupilConfirmation = 1232;
inline constexpr int kRenameOldClass = 1240, kRenameNewClass = 1241;
inline constexpr int kConfirmText = 1250, kConfirmYes = 1251;
inline constexpr int kImportCreatedLabel = 1260, kImportCreated = 1261, kImportRefusedLabel = 1262,
                     kImportRefused = 1263, kImportConfirm = 1264;
}  // namespace ids

const DialogTemplate& teacherPasswordDialog();     // UcitelHeslo
const DialogTemplate& teacherNewPasswordDialog();  // UcitelNoveHeslo
const DialogTemplate& classOverviewDialog();       // PrehladTriedy
const DialogTemplate& pupilPasswordDialog();       // UcitelHesloZiaka
const DialogTemplate& renameClassDialog();         // UcitelTrieda
const DialogTemplate& teacherConfirmDialog();      // UcitelPotvrdenie
const DialogTemplate& importPreviewDialog();       // UcitelImport

}  // namespace numira::dialogs
