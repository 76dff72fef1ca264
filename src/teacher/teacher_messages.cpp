/*
 * Turns results, names and counts into the Slovak sentences the teacher reads. The functions keep
 * no state and do no file work; they only build a string from their arguments. Those that
 * translate the result of a read or write return an empty string for success, so a caller can test
 * for emptiness before showing anything. In the switches, cases with wording of their own return
 * at once, and the rest break to a general message after the switch.
 */
#include "teacher/teacher_messages.h"

#include "users/accounts_problems.h"

namespace numira {
std::string snapshotMessage(const AccountsSnapshot& snapshot) {
    // The lock is tested first, so the read result is not consulted when another copy holds the
    // file.
    if (snapshot.locked)
        return "Súbor " + std::string(kAccountsFilePath) +
               " práve zapisuje iná kópia programu. Skúste to o chvíľu znova.";
    if (snapshot.read.ok()) return {};
    // Reached only when the read is not ok; the dereference relies on such a read carrying a
    // problem.
    return accountsReadMessage(*snapshot.read.problem);
}

std::string teacherPasswordWriteMessage(TeacherPasswordWrite result) {
    switch (result) {
        case TeacherPasswordWrite::Written: return {};
        case TeacherPasswordWrite::Empty: return kTeacherPasswordEmpty;
        case TeacherPasswordWrite::Locked:
            return "Súbor DATA/ucitel.dat práve zapisuje iná kópia programu. Skúste to o chvíľu znova.";
        case TeacherPasswordWrite::HashFailed:
        // Both failures share the general write message below the switch. With no default label,
        // compiler warnings can point out an enumerator added later.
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

// The form follows the count: 1 gives "1 žiaka", while 0, 2 and 5 give "žiakov". Both questions
// below embed this phrase.
std::string pupilsCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " žiaka" : " žiakov"); }

// The count stands in brackets after the noun, so the wording needs no plural agreement.
std::string createdLabel(std::size_t count) { return "Vytvoria sa tieto účty (" + std::to_string(count) + "):"; }

std::string refusedLabel(std::size_t count) { return "Odmietnuté riadky (" + std::to_string(count) + "):"; }

std::string importDoneMessage(std::size_t count) { return "Vytvorené účty: " + std::to_string(count) + "."; }

std::string renameQuestion(const std::string& oldName, const std::string& newName, std::size_t pupils) {
    return "Premenovať triedu " + oldName + " na " + newName + "?\nZmena sa týka " + pupilsCount(pupils) + ".";
}

std::string deleteQuestion(std::size_t pupils) {
    return "Vymazať označené účty?\nTýka sa to " + pupilsCount(pupils) + "; ich body sa stratia.";
}

std::string loggedInPupilDeleteMessage(const std::string& login) {
    return "Žiak " + login + " je prihlásený v tejto kópii programu, jeho účet preto nemožno vymazať.";
}

std::string loggedInPupilRenameMessage(const std::string& login) {
    return "Žiak " + login +
           " z tejto triedy je prihlásený v tejto kópii programu, triedu preto teraz nemožno premenovať.";
}

std::string conflictText(const AccountConflict& conflict) {
    switch (conflict.kind) {
        case AccountConflictKind::NewAccountLoginTaken:
            return "Prihlasovacie meno " + conflict.wantedLogin +
                   " medzitým použil iný účet; tento účet sa nevytvoril.";
        case AccountConflictKind::AccountGone:
            return "Účet " + conflict.wantedLogin + " medzitým niekto vymazal; jeho zmena sa neuložila.";
        case AccountConflictKind::ChangedElsewhere:
        // A login taken during a rename reads the same as a change made elsewhere: the other
        // copy's version stays.
        case AccountConflictKind::RenameLoginTaken: break;
    }
    return "Účet " + conflict.wantedLogin + " medzitým zmenila iná kópia programu; jej zmena zostala.";
}

std::string changeFailedMessage(const AccountsChange& change) {
    const std::string file(kAccountsFilePath);
    // Tested before the status, so a hashing failure is reported whatever status the change holds.
    if (change.hashFailed) return "Heslo sa nepodarilo zašifrovať; nič sa nezmenilo.";
    switch (change.status) {
        case AccountsSyncStatus::Written: return {};
        case AccountsSyncStatus::Locked:
            return "Súbor " + file + " práve zapisuje iná kópia programu. Nič sa nezmenilo; skúste to o chvíľu znova.";
        case AccountsSyncStatus::FileDamaged:
            // The damaged line number is used for this status alone.
            return "Súbor " + file + " je poškodený (riadok " + std::to_string(change.damagedLine) +
                   "), preto doň program nezapísal. Nič sa nezmenilo.";
        case AccountsSyncStatus::TextRefused:
            return "Niektorý text sa nedá zapísať do súboru " + file + ". Nič sa nezmenilo.";
        case AccountsSyncStatus::LockUnavailable:
        case AccountsSyncStatus::LockNotFile:
        case AccountsSyncStatus::NotRegularFile:
        case AccountsSyncStatus::UntrustedLink:
        case AccountsSyncStatus::TooLarge:
        case AccountsSyncStatus::OpenFailed:
        case AccountsSyncStatus::WriteFailed:
        // These statuses differ in cause but get one message, which still says that nothing
        // changed.
        case AccountsSyncStatus::DiskFull: break;
    }
    return "Súbor " + file + " sa nepodarilo zapísať. Nič sa nezmenilo.";
}

}  // namespace numira
