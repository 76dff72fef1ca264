/*
 * Builds the Slovak sentences shown when a data file cannot be read or written. Both public
 * functions switch on the problem and put the file's name into a fixed sentence. A read message
 * ends by saying that the file was left unchanged. A write message, except for `CannotOpen` and
 * `CannotClose`, ends with the consequence from `afterFailedWrite`, which depends on whether the
 * program is shutting down.
 */
#include "platform/data_file_messages.h"

namespace numira {
namespace {

// The messages start with a string literal, which cannot be joined to a view with +, so the name
// is copied into a string first.
std::string fileName(std::string_view file) { return std::string(file); }

// A link into a folder that others can write, or a link or target of another user.
constexpr const char* kUntrustedLink =
    " je odkaz, ktorý mohol podvrhnúť iný používateľ (priečinok s odkazom môžu meniť aj iní alebo odkaz či "
    "jeho cieľ patrí inému používateľovi)";

// Returns a whole sentence with its leading space, so it goes straight after a full stop.
// `unsaved` is used only at shut-down and must be a plural subject, as the verb is plural: "Nové
// účty" gives "Nové účty sa preto neuložili."
std::string afterFailedWrite(std::string_view unsaved, bool atShutDown) {
    if (atShutDown) return " " + std::string(unsaved) + " sa preto neuložili.";
    return " Údaje zostávajú v pamäti a program ich zapíše pri ďalšom ukladaní.";
}

}  // namespace

std::string dataFileReadMessage(std::string_view file, DataFileProblem problem, std::size_t line) {
    const std::string name = fileName(file);
    // Continues the sentence begun before it, so the text in front must not end with a full stop.
    constexpr const char* kUnread = " a program ho nemôže načítať. Súbor zostal nezmenený.";
    switch (problem) {
        case DataFileProblem::Damaged:
            // `line` appears only for this problem; a caller that leaves out the argument gets
            // "riadok 0".
            return "Súbor " + name + " je poškodený (riadok " + std::to_string(line) + ")" + kUnread;
        case DataFileProblem::NotRegularFile: return "Súbor " + name + " nie je obyčajný súbor" + kUnread;
        case DataFileProblem::TooLarge: return "Súbor " + name + " je príliš veľký" + kUnread;
        // The link text is shared with the write message, where a comma follows it, so it must
        // stay a clause without closing punctuation.
        case DataFileProblem::UntrustedLink: return "Súbor " + name + kUntrustedLink + kUnread;
        // These share the general message after the switch. They are listed by name instead of
        // under a default, so that a compiler that warns about unhandled enumerators can point out
        // a new one here.
        case DataFileProblem::CannotOpen:
        case DataFileProblem::CannotClose:
        case DataFileProblem::Locked:
        case DataFileProblem::LockUnavailable:
        case DataFileProblem::LockNotFile:
        case DataFileProblem::DiskFull:
        case DataFileProblem::Unstorable: break;
    }
    return "Chyba pri otváraní súboru: " + name + " !";
}

std::string dataFileWriteMessage(std::string_view file, DataFileProblem problem, std::string_view unsaved,
                                 bool atShutDown, std::size_t line) {
    const std::string name = fileName(file);
    switch (problem) {
        case DataFileProblem::CannotOpen: return "Chyba pri otváraní súboru: " + name + " !";
        case DataFileProblem::CannotClose: return "Chyba pri zatváraní súboru: " + name + " !";
        case DataFileProblem::Locked:
            return "Súbor " + name + " práve zapisuje iná kópia programu." + afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::Damaged:
            return "Súbor " + name + " je poškodený (riadok " + std::to_string(line) +
                   "), preto doň program nezapísal." + afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::NotRegularFile:
            return "Súbor " + name + " nie je obyčajný súbor, preto doň program nezapísal." +
                   afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::TooLarge:
            return "Súbor " + name + " je príliš veľký, preto doň program nezapísal." +
                   afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::UntrustedLink:
            return "Súbor " + name + kUntrustedLink + ", preto doň program nezapísal." +
                   afterFailedWrite(unsaved, atShutDown);
        // Differs from `LockNotFile` in what the user has to put right: here the folder's rights,
        // there the object that stands in the lock's place.
        case DataFileProblem::LockUnavailable:
            return "Súbor " + name +
                   " sa nedá uložiť, lebo v jeho priečinku sa nedá vytvoriť ani otvoriť zámok .lock (priečinok je "
                   "len na čítanie alebo doň program nemá právo zapisovať)." +
                   afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::LockNotFile:
            return "Súbor " + name +
                   " sa nedá uložiť, lebo zámok .lock v jeho priečinku nie je obyčajný súbor (je to priečinok alebo "
                   "odkaz)." +
                   afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::DiskFull:
            return "Súbor " + name + " sa nedá uložiť, lebo na disku nie je dosť miesta." +
                   afterFailedWrite(unsaved, atShutDown);
        case DataFileProblem::Unstorable:
            return "Niektorý text sa nedá zapísať do súboru " + name + "." + afterFailedWrite(unsaved, atShutDown);
    }
    // Reached only by a value that is no named enumerator, since each of those returns above; it
    // gives the same text as `CannotClose`.
    return "Chyba pri zatváraní súboru: " + name + " !";
}

}  // namespace numira
