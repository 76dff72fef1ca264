// The teacher's room's messages in one place.
#pragma once

#include <string>
#include <string_view>

#include "teacher/account_changes.h"
#include "teacher/accounts_snapshot.h"
#include "teacher/teacher_password.h"

namespace numira {

inline constexpr const char* kWrongTeacherPassword = "Nesprávne heslo učiteľa. Prehľad triedy sa neotvorí.";
inline constexpr const char* kTeacherPasswordsDiffer = "Heslo a jeho potvrdenie sa nezhodujú.";
inline constexpr const char* kTeacherPasswordEmpty = "Heslo učiteľa nesmie byť prázdne.";
inline constexpr const char* kTeacherPasswordSet = "Heslo učiteľa je nastavené.";
inline constexpr const char* kTeacherPasswordDamaged =
    "Súbor DATA/ucitel.dat je poškodený. Správca ho môže vymazať a heslo učiteľa nastaviť znova.";
inline constexpr const char* kTeacherPasswordUnreadable = "Chyba pri otváraní súboru: DATA/ucitel.dat !";

inline constexpr const char* kPupilPasswordEmpty = "Heslo nesmie byť prázdne.";
inline constexpr const char* kPupilPasswordSet = "Heslo žiaka je zmenené.";
inline constexpr const char* kSelectOnePupil = "Označte v tabuľke jedného žiaka.";
inline constexpr const char* kSelectPupilsToDelete = "Označte v tabuľke žiakov, ktorých účty chcete vymazať.";
inline constexpr const char* kSelectClassToRename = "Vyberte v zozname Trieda triedu, ktorú chcete premenovať.";
inline constexpr const char* kClassNameEmpty = "Zadajte nový názov triedy.";
inline constexpr const char* kNothingToImport = "Zoznam neobsahuje žiadny účet, ktorý by sa dal vytvoriť.";

// "1 žiaka", "5 žiakov".
std::string pupilsCount(std::size_t count);
std::string createdLabel(std::size_t count);  // "Vytvoria sa tieto účty (27):"
std::string refusedLabel(std::size_t count);  // "Odmietnuté riadky (3):"
std::string importDoneMessage(std::size_t count);
std::string renameQuestion(const std::string& oldName, const std::string& newName, std::size_t pupils);
std::string deleteQuestion(std::size_t pupils);
// This copy's logged-in pupil may be neither deleted nor moved to another class.
std::string loggedInPupilDeleteMessage(const std::string& login);
std::string loggedInPupilRenameMessage(const std::string& login);
// A teacher's change that was not written, or the parts of it another copy overruled.
std::string changeFailedMessage(const AccountsChange& change);
std::string conflictText(const AccountConflict& conflict);

// Why the overview could not read the accounts; empty when it could.
std::string snapshotMessage(const AccountsSnapshot& snapshot);
// What went wrong writing the teacher's password; empty when it was written.
std::string teacherPasswordWriteMessage(TeacherPasswordWrite result);
// Nobody has the class.
std::string unknownClassMessage(std::string_view schoolClass);
// An export file that could not be written.
std::string exportWriteMessage(std::string_view file);
std::string exportDoneMessage(std::string_view file);

}  // namespace numira
