// A class list imported from a CSV file: columns first name, surname, class, log-in
// name, password; ";" or "," between fields (whichever the first line uses more), quoted
// as RFC 4180 says; UTF-8 (with or without a byte-order mark) or, when the bytes are no
// UTF-8, Windows-1250; a header row (first field "Meno") is skipped, and so are blank
// lines. Every row becomes an account to create or is refused with its reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "users/user_record.h"

namespace numira {

// The longest text a dialog field takes (a line edit's limit).
inline constexpr std::size_t kMaxImportedTextLength = 32767;

struct ImportedPupil {
    std::size_t line;  // 1-based line of the file where the row starts
    std::string name, surname, schoolClass, login, password;
};

enum class ImportRefusal {
    FieldCount,     // not five fields
    EmptyField,     // a name, surname, class or log-in name empty or blank, or an empty password
    Unstorable,     // a character the accounts file cannot store
    TooLong,        // longer than a dialog field takes
    LoginExists,    // an account has this log-in name
    LoginRepeated,  // an earlier row of the list has it
};

struct RefusedRow {
    std::size_t line;
    std::vector<std::string> fields;
    ImportRefusal reason;
    int field = -1;  // 0..4: which column, where the reason names one
};

struct ImportPreview {
    std::vector<ImportedPupil> created;
    std::vector<RefusedRow> refused;
};

ImportPreview previewClassList(std::string_view bytes, const UserList& existing);

// The reason as the preview shows it ("Prihlasovacie meno už má iný účet.").
std::string refusalText(const RefusedRow& row);

}  // namespace numira
