// The teacher's room's messages in one place.
#pragma once

#include <string>
#include <string_view>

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
