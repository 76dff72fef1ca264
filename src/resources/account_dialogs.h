// Templates of the account dialogs: log-in, new account, open account, the question
// about saving, the changes dialog and its five change dialogs, the points overview
// and the About box.
#pragma once

#include "platform/dialog.h"

namespace numira::dialogs {

// Control ids.
namespace ids {
inline constexpr int kLoginName = 1029, kLoginPassword = 1030, kLoginNew = 1031, kLoginQuit = 1081;
inline constexpr int kNewName = 1023, kNewSurname = 1024, kNewClass = 1025, kNewLogin = 1026,
                     kNewPassword = 1027, kNewConfirmation = 1028;
inline constexpr int kOpenName = 1035, kOpenSurname = 1036, kOpenClass = 1037, kOpenLogins = 1047,
                     kOpenPassword = 1039;
inline constexpr int kSaveYes = 1032, kSaveNo = 1033;
inline constexpr int kChangesName = 1060, kChangesSurname = 1062, kChangesClass = 1064, kChangesLogin = 1065;
inline constexpr int kChangeNameButton = 1061, kChangeSurnameButton = 1063, kChangeClassButton = 1067,
                     kChangeLoginButton = 1068, kChangePasswordButton = 1069;
inline constexpr int kNewPasswordField = 1078, kConfirmPasswordField = 1079, kOldPasswordField = 1080;
inline constexpr int kFirstCurrentPoints = 1142, kFirstBestPoints = 1148;
// The points overview's maxima per topic (1153..1157) and its totals row.
inline constexpr int kFirstMaxPoints = 1153, kTotalCurrentPoints = 1158, kTotalBestPoints = 1159,
                     kTotalMaxPoints = 1160;
}  // namespace ids

const DialogTemplate& loginDialog();        // ULogin
const DialogTemplate& newUserDialog();      // UNovy
const DialogTemplate& openUserDialog();     // UOtvorit
const DialogTemplate& saveChangesDialog();  // SUChanges
const DialogTemplate& changesDialog();      // UZmeny

// The change dialogs of name, surname, class and log-in name share one layout.
struct FieldChangeDialog {
    const DialogTemplate& dialogTemplate;
    int valueField;
    int passwordField;
};
enum class ChangedField { Name, Surname, SchoolClass, Login };
FieldChangeDialog fieldChangeDialog(ChangedField field);  // UZmenyMeno, UZmenyPriezv, UZmenyTrieda, UZmenyLogin
const DialogTemplate& passwordChangeDialog();             // UZmenyHeslo

const DialogTemplate& pointsOverviewDialog();  // PrehladBodov
const DialogTemplate& aboutDialog();           // OPrograme

}  // namespace numira::dialogs
