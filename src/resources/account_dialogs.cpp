/*
 * Describes the account dialogs as compile-time tables. Each control array lists id, kind, text,
 * position and size, and a DialogTemplate joins the array to a resource name, a title and the
 * dialog's own size. The accessors at the end hand out references to these constants, so nothing
 * is built or freed at run time and a caller may keep a reference. The ids tie the tables to the
 * code that fills and reads the fields, so a number changed here must change in the header's
 * constants too.
 */
#include "resources/account_dialogs.h"

#include <array>

namespace numira::dialogs {
namespace {

using K = ControlKind;
namespace F = ControlFlag;
using namespace ids;

// No control here carries kIdCancel: leaving goes through kLoginQuit and making an account through
// kLoginNew, so the code behind the dialog has to answer those two ids besides kIdOk.
constexpr ControlTemplate kLoginControls[] = {
    {kNoId, K::Label, "Prihlasovacie meno:", 20, 10, 64, 8},
    {kLoginName, K::Edit, "", 20, 20, 100, 12, F::kNone, "Prihlasovacie meno"},
    {kNoId, K::Label, "Heslo:", 20, 38, 21, 8},
    {kLoginPassword, K::Edit, "", 20, 48, 60, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&Prihlásiť", 67, 74, 60, 14},
    {kLoginQuit, K::Button, "&Skončiť", 132, 74, 60, 14},
    {kLoginNew, K::Button, "&Nový", 193, 20, 60, 14},
};
// The size follows from the controls plus a margin of 7: the rightmost button ends at 193 + 60 =
// 253 of 260, the lowest at 74 + 14 = 88 of 95. The other dialogs keep the same 7 below their last
// button, so a row added to a table needs a taller template.
constexpr DialogTemplate kLogin{"ULogin", "NUMIRA - Prihlásenie užívateľa", 260, 95, false, kLoginControls};

// The password and its confirmation are two masked fields with ids of their own, so both texts can
// be read and compared; the table itself ties them together in no way.
constexpr ControlTemplate kNewControls[] = {
    {kNoId, K::Label, "Meno:", 20, 10, 22, 8},
    {kNewName, K::Edit, "", 20, 20, 100, 12, F::kNone, "Meno"},
    {kNoId, K::Label, "Priezvisko:", 20, 38, 37, 8},
    {kNewSurname, K::Edit, "", 20, 48, 100, 12, F::kNone, "Priezvisko"},
    {kNoId, K::Label, "Trieda:", 20, 66, 24, 8},
    {kNewClass, K::Edit, "", 20, 76, 40, 12, F::kNone, "Trieda"},
    {kNoId, K::Label, "Prihlasovacie meno:", 20, 106, 63, 8},
    {kNewLogin, K::Edit, "", 20, 116, 100, 12, F::kNone, "Prihlasovacie meno"},
    {kNoId, K::Label, "heslo:", 180, 106, 20, 8},
    {kNewPassword, K::Edit, "", 180, 116, 60, 12, F::kMasked},
    {kNoId, K::Label, "potvrdiť heslo:", 180, 134, 46, 8},
    {kNewConfirmation, K::Edit, "", 180, 144, 60, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&OK", 67, 181, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 132, 181, 60, 14},
};
// The button pair runs from 67 to 132 + 60 = 192, which leaves 67 and 68 at the sides of a width
// of 260. Another width needs new x values for both buttons to stay centred.
constexpr DialogTemplate kNew{"UNovy", "NUMIRA - Vytvorenie nového užívateľa", 260, 202, true, kNewControls};

// Only the log-in list and the password take input; the read-only fields above show the account's
// data. The list is sorted, so a position in it need not be the account's position in the file.
// Its height reaches 110 + 72 = 182, past the dialog's 170, because a drop-down list's height
// counts the opened part, as in Windows dialog resources.
constexpr ControlTemplate kOpenControls[] = {
    {kNoId, K::GroupBox, "Informácie o užívateľovi", 7, 7, 246, 82},
    {kNoId, K::Label, "Meno:", 20, 20, 21, 8},
    {kOpenName, K::Edit, "", 20, 30, 100, 12, F::kReadOnly},
    {kNoId, K::Label, "Priezvisko:", 20, 48, 35, 8},
    {kOpenSurname, K::Edit, "", 20, 58, 100, 12, F::kReadOnly},
    {kNoId, K::Label, "Trieda:", 172, 60, 23, 8},
    {kOpenClass, K::Edit, "", 200, 58, 40, 12, F::kReadOnly},
    {kNoId, K::Label, "Prihlasovacie meno:", 20, 100, 63, 8},
    {kOpenLogins, K::DropDownList, "", 20, 110, 110, 72, F::kSorted},
    {kNoId, K::Label, "Heslo:", 180, 100, 21, 8},
    {kOpenPassword, K::Edit, "", 180, 110, 60, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&OK", 67, 149, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 132, 149, 60, 14},
};
constexpr DialogTemplate kOpen{"UOtvorit", "NUMIRA - Otvorenie užívateľa", 260, 170, true, kOpenControls};

// Saving is the default button, so Enter keeps the changes. Both answers have ids of their own
// instead of kIdOk and kIdCancel, and the code that asks must tell them apart by those.
constexpr ControlTemplate kSaveControls[] = {
    {kNoId, K::Icon, "", 13, 13, 21, 20},
    {kNoId, K::Label, "Uložiť zmeny predchádzajúceho užívateľa?", 55, 18, 141, 8},
    {kSaveYes, K::DefaultButton, "&Áno", 45, 56, 60, 14},
    {kSaveNo, K::Button, "&Nie", 110, 56, 60, 14},
};
constexpr DialogTemplate kSave{"SUChanges", "NUMIRA", 215, 77, false, kSaveControls};

// Each button stands beside the field it changes and starts one unit higher, since it is 14 tall
// against 12: 19 + 7 and 20 + 6 both give the middle 26. Pair fields and buttons by their
// constants, not by adding one: the name is 1060 with 1061, but the class is 1064 with 1067.
constexpr ControlTemplate kChangesControls[] = {
    {kNoId, K::Label, "Meno:", 72, 10, 21, 8},
    {kChangesName, K::Edit, "", 72, 20, 100, 12, F::kReadOnly},
    {kChangeNameButton, K::Button, "Zmeniť", 7, 19, 60, 14},
    {kNoId, K::Label, "Priezvisko:", 72, 38, 35, 8},
    {kChangesSurname, K::Edit, "", 72, 48, 100, 12, F::kReadOnly},
    {kChangeSurnameButton, K::Button, "Zmeniť", 7, 47, 60, 14},
    {kNoId, K::Label, "Trieda:", 72, 66, 23, 8},
    {kChangesClass, K::Edit, "", 72, 76, 40, 12, F::kReadOnly},
    {kChangeClassButton, K::Button, "Zmeniť", 7, 75, 60, 14},
    {kNoId, K::Label, "Prihlasovacie meno:", 72, 94, 65, 8},
    {kChangesLogin, K::Edit, "", 72, 104, 100, 12, F::kReadOnly},
    {kChangeLoginButton, K::Button, "Zmeniť", 7, 103, 60, 14},
    {kChangePasswordButton, K::Button, "Zmeniť heslo", 223, 103, 70, 14},
    // Every change is made when its own dialog closes: this one only closes.
    {kIdCancel, K::DefaultButton, "&Zavrieť", 119, 144, 60, 14},
};
constexpr DialogTemplate kChanges{"UZmeny", "NUMIRA - Zmena údajov o užívateľovi", 300, 165, true, kChangesControls};

// The four one-field change dialogs: new value (15, 20) and password (185, 20).
constexpr std::array<ControlTemplate, 6> fieldChangeControls(const char* valueLabel, int valueId, int valueWidth,
                                                             int passwordId) {
    // The outer braces are the std::array, the inner ones the array inside it. The count 6 in the
    // return type must follow the rows: a seventh row does not compile, while a row taken out
    // would leave an empty control at the end. The label is kept as a pointer, so it has to be a
    // string literal or other static text.
    return {{
        {kNoId, K::Label, valueLabel, 15, 10, 100, 8},
        {valueId, K::Edit, "", 15, 20, valueWidth, 12},
        {kNoId, K::Label, "Heslo:", 185, 10, 60, 8},
        {passwordId, K::Edit, "", 185, 20, 60, 12, F::kMasked},
        {kIdOk, K::DefaultButton, "&OK", 67, 50, 60, 14},
        {kIdCancel, K::Button, "&Zrušiť", 132, 50, 60, 14},
    }};
}
// These arrays are named constants because the templates below refer to them and must not outlive
// them. Each call takes a value id and the next number for its password, and fieldChangeDialog
// repeats the same pairs, so both places change together. The class field is 40 wide, as in the
// other dialogs, the rest 100.
constexpr auto kNameControls = fieldChangeControls("Nové meno:", 1070, 100, 1071);
constexpr auto kSurnameControls = fieldChangeControls("Nové priezvisko:", 1072, 100, 1073);
constexpr auto kClassControls = fieldChangeControls("Nová trieda:", 1074, 40, 1075);
constexpr auto kLoginChangeControls = fieldChangeControls("Nové prihlasovacie meno:", 1076, 100, 1077);

constexpr DialogTemplate kNameChange{"UZmenyMeno", "NUMIRA - Zmena mena užívateľa", 260, 71, true, kNameControls};
constexpr DialogTemplate kSurnameChange{"UZmenyPriezv",  "NUMIRA - Zmena priezviska užívateľa", 260, 71, true,
                                        kSurnameControls};
constexpr DialogTemplate kClassChange{"UZmenyTrieda", "NUMIRA - Zmena triedy užívateľa", 260, 71, true, kClassControls};
constexpr DialogTemplate kLoginChange{
    "UZmenyLogin", "NUMIRA - Zmena prihlasovacieho mena užívateľa", 260, 71, true, kLoginChangeControls};

// All three fields are masked, and the old password stands level with the confirmation, at y 48,
// not with the new password at y 20.
constexpr ControlTemplate kPasswordControls[] = {
    {kNoId, K::Label, "Nové heslo:", 15, 10, 60, 8},
    {kNewPasswordField, K::Edit, "", 15, 20, 60, 12, F::kMasked},
    {kNoId, K::Label, "Potvrď nové heslo:", 15, 38, 70, 8},
    {kConfirmPasswordField, K::Edit, "", 15, 48, 60, 12, F::kMasked},
    {kNoId, K::Label, "Staré heslo:", 185, 38, 60, 8},
    {kOldPasswordField, K::Edit, "", 185, 48, 60, 12, F::kMasked},
    {kIdOk, K::DefaultButton, "&OK", 67, 77, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 132, 77, 60, 14},
};
constexpr DialogTemplate kPasswordChange{"UZmenyHeslo",    "NUMIRA - Zmena hesla užívateľa", 260, 98, true,
                                         kPasswordControls};

// One row per topic (its title, the points now, the best, the most it can give),
// then the totals. The maxima and totals are filled in when the dialog opens.
constexpr ControlTemplate kPointsControls[] = {
    {kNoId, K::CentredLabel, "Prehľad bodov", 102, 7, 86, 8, F::kBold},
    {kNoId, K::Label, "Téma", 12, 24, 40, 8, F::kBold},
    {kNoId, K::CentredLabel, "Teraz", 158, 24, 40, 8, F::kBold},
    {kNoId, K::CentredLabel, "Najlepšie", 202, 24, 40, 8, F::kBold},
    {kNoId, K::CentredLabel, "Najviac", 246, 24, 36, 8, F::kBold},
    {kNoId, K::Label, "1. Zápis čísla v desiatkovej sústave", 12, 42, 144, 8},
    {kNoId, K::Label, "2. Delenie so zvyškom a deliteľnosť", 12, 60, 144, 8},
    {kNoId, K::Label, "3. Kritériá deliteľnosti", 12, 78, 144, 8},
    {kNoId, K::Label, "4. Prvočísla, zložené čísla", 12, 96, 144, 8},
    {kNoId, K::Label, "5. NSD, nsn", 12, 114, 144, 8},
    {1142, K::Edit, "", 158, 40, 40, 12, F::kReadOnly | F::kCentred},
    {1143, K::Edit, "", 158, 58, 40, 12, F::kReadOnly | F::kCentred},
    {1144, K::Edit, "", 158, 76, 40, 12, F::kReadOnly | F::kCentred},
    {1145, K::Edit, "", 158, 94, 40, 12, F::kReadOnly | F::kCentred},
    {1146, K::Edit, "", 158, 112, 40, 12, F::kReadOnly | F::kCentred},
    {1148, K::Edit, "", 202, 40, 40, 12, F::kReadOnly | F::kCentred},
    {1149, K::Edit, "", 202, 58, 40, 12, F::kReadOnly | F::kCentred},
    {1150, K::Edit, "", 202, 76, 40, 12, F::kReadOnly | F::kCentred},
    {1151, K::Edit, "", 202, 94, 40, 12, F::kReadOnly | F::kCentred},
    {1152, K::Edit, "", 202, 112, 40, 12, F::kReadOnly | F::kCentred},
    {1153, K::CentredLabel, "", 246, 42, 36, 8},
    {1154, K::CentredLabel, "", 246, 60, 36, 8},
    {1155, K::CentredLabel, "", 246, 78, 36, 8},
    {1156, K::CentredLabel, "", 246, 96, 36, 8},
    {1157, K::CentredLabel, "", 246, 114, 36, 8},
    {kNoId, K::Label, "Spolu", 12, 136, 144, 8, F::kBold},
    {1158, K::Edit, "", 158, 134, 40, 12, F::kReadOnly | F::kCentred},
    {1159, K::Edit, "", 202, 134, 40, 12, F::kReadOnly | F::kCentred},
    {1160, K::CentredLabel, "", 246, 136, 36, 8, F::kBold},
    {kIdCancel, K::DefaultButton, "&Zavrieť", 115, 156, 60, 14},
};
// A topic's controls are found by adding its 0-based index to the first id of a column: topic 3
// has 1144 now, 1150 for the best and 1155 for the maximum. The index must stay within 0 to 4,
// since 1148 + 5 is already the first maximum. The number 1147 belongs to no control, so the first
// two columns are not one run. The title is a null pointer, not an empty text.
constexpr DialogTemplate kPoints{"PrehladBodov", nullptr, 290, 177, false, kPointsControls};

// The version is joined to its label by the compiler, so NUMIRA_VERSION must be a macro that
// expands to a string literal; a variable would not compile here.
constexpr ControlTemplate kAboutControls[] = {
    {kNoId, K::Icon, "", 13, 13, 21, 20},
    {kNoId, K::CentredLabel, "NUMIRA", 71, 18, 70, 8, F::kBold},
    {kNoId, K::CentredLabel, "Výučbový program elementárnej teórie čísel.", 29, 40, 154, 8},
    {kNoId, K::CentredLabel, "verzia " NUMIRA_VERSION, 77, 54, 58, 8},
    {kNoId, K::CentredLabel, "Licencia: GNU GPL, verzia 3 alebo novšia", 21, 67, 170, 8},
    {kNoId, K::CentredLabel, "© 2026 Vývojový tím NUMIRA", 36, 82, 140, 8},
    {kIdOk, K::DefaultButton, "OK", 76, 105, 60, 14},
};
// The centred labels and the button share the middle x = 106, half of 211 rounded up: 71 + 70 / 2
// and 29 + 154 / 2 both give it. When a width changes, x must move by half the difference the
// other way.
constexpr DialogTemplate kAbout{"OPrograme", nullptr, 211, 126, false, kAboutControls};

}  // namespace

const DialogTemplate& loginDialog() { return kLogin; }
const DialogTemplate& newUserDialog() { return kNew; }
const DialogTemplate& openUserDialog() { return kOpen; }
const DialogTemplate& saveChangesDialog() { return kSave; }
const DialogTemplate& changesDialog() { return kChanges; }
const DialogTemplate& passwordChangeDialog() { return kPasswordChange; }
const DialogTemplate& pointsOverviewDialog() { return kPoints; }
const DialogTemplate& aboutDialog() { return kAbout; }

// Returns the template together with the two ids its table was built with, so a single routine can
// serve all four dialogs: SchoolClass gives kClassChange with 1074 for the value and 1075 for the
// password. Login leaves the switch and takes the final return, which also covers a value outside
// the enumeration. With no default label, compilers can warn about a newly added field that has no
// case.
FieldChangeDialog fieldChangeDialog(ChangedField field) {
    switch (field) {
        case ChangedField::Name: return {kNameChange, 1070, 1071};
        case ChangedField::Surname: return {kSurnameChange, 1072, 1073};
        case ChangedField::SchoolClass: return {kClassChange, 1074, 1075};
        case ChangedField::Login: break;
    }
    return {kLoginChange, 1076, 1077};
}

}  // namespace numira::dialogs
