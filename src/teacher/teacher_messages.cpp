#include "teacher/teacher_messages.h"

#include "platform/data_file_messages.h"

namespace numira {
namespace {

DataFileProblem readProblem(AccountsReadError error) {
    switch (error) {
        case AccountsReadError::OpenFailed:
        case AccountsReadError::ReadFailed: return DataFileProblem::CannotOpen;
        case AccountsReadError::NotRegularFile: return DataFileProblem::NotRegularFile;
        case AccountsReadError::TooLarge: return DataFileProblem::TooLarge;
        default: return DataFileProblem::Damaged;
    }
}

}  // namespace

std::string snapshotMessage(const AccountsSnapshot& snapshot) {
    if (snapshot.locked)
        return "Súbor " + std::string(kAccountsFilePath) +
               " práve zapisuje iná kópia programu. Skúste to o chvíľu znova.";
    if (snapshot.read.ok()) return {};
    const AccountsReadProblem& problem = *snapshot.read.problem;
    return dataFileReadMessage(kAccountsFilePath, readProblem(problem.error), problem.line);
}

std::string teacherPasswordWriteMessage(TeacherPasswordWrite result) {
    switch (result) {
        case TeacherPasswordWrite::Written: return {};
        case TeacherPasswordWrite::Empty: return kTeacherPasswordEmpty;
        case TeacherPasswordWrite::Locked:
            return "Súbor DATA/ucitel.dat práve zapisuje iná kópia programu. Skúste to o chvíľu znova.";
        case TeacherPasswordWrite::HashFailed:
        case TeacherPasswordWrite::WriteFailed: break;
    }
    return "Chyba pri zatváraní súboru: DATA/ucitel.dat !";
}

std::string unknownClassMessage(std::string_view schoolClass) {
    return "Triedu " + std::string(schoolClass) + " nemá žiadny účet.";
}

std::string exportWriteMessage(std::string_view file) {
    return "Súbor " + std::string(file) + " sa nepodarilo zapísať.";
}

std::string exportDoneMessage(std::string_view) { return "Prehľad triedy je uložený."; }

}  // namespace numira
