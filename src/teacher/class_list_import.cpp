/*
 * Turns the bytes of a class list into accounts to create and rows refused with a reason; it
 * creates no account itself. The bytes are first brought to UTF-8, the separator is chosen from
 * the first line, and the text is split into rows that remember where they started. Each row left
 * after the header then goes through the checks in a fixed order and is refused for the first one
 * it fails.
 */
#include "teacher/class_list_import.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/cp1250.h"
#include "ui/text_tests.h"

namespace numira {
namespace {

constexpr std::size_t kFieldCount = 5;
constexpr std::array<const char*, kFieldCount> kFieldNames = {"Meno", "Priezvisko", "Trieda", "Prihlasovacie meno",
                                                              "Heslo"};

bool isUtf8(std::string_view bytes) {
    for (char32_t c : decodeUtf8(bytes))
        if (c == 0xFFFD) return false;
    return true;
}

// The byte-order mark has to go first: left in place it would become part of the first field, and
// isHeader would not recognise "Meno".
std::string asUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return isUtf8(bytes) ? std::string(bytes) : cp1250ToUtf8(bytes);
}

// Counts in the first line only, separators inside quotes included. On a tie, also when there are
// none, the answer is ";": "a;b,c" has one of each and gives ";".
char separatorOf(std::string_view text) {
    const std::string_view first = text.substr(0, text.find('\n'));
    const auto semicolons = std::count(first.begin(), first.end(), ';');
    const auto commas = std::count(first.begin(), first.end(), ',');
    return commas > semicolons ? ',' : ';';
}

struct CsvRow {
    std::size_t line;
    std::vector<std::string> fields;
};

// RFC 4180: a quoted field may hold separators, doubled quotes and line breaks.
std::vector<CsvRow> parseCsv(std::string_view text, char separator) {
    std::vector<CsvRow> rows;
    std::size_t line = 1;
    std::size_t at = 0;
    // Each turn reads one row. A line break at the very end leaves nothing to read, so it adds no
    // empty row.
    while (at < text.size()) {
        CsvRow row{line, {}};
        std::string field;
        bool quoted = false;
        for (;;) {
            // The end of the text ends the last field and row, even inside an open quote.
            if (at >= text.size()) {
                row.fields.push_back(std::move(field));
                break;
            }
            const char c = text[at++];
            if (quoted) {
                // A doubled quote inside quotes stands for one: "a""b" gives a"b. This test has to
                // come before the one for a closing quote.
                if (c == '"' && at < text.size() && text[at] == '"') {
                    field += '"';
                    ++at;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Line breaks inside a quoted field are counted too, so that the rows after it
                    // keep their true line numbers.
                    if (c == '\n') ++line;
                    field += c;
                }
            } else if (c == '"') {
                // A quote opens a quoted part anywhere in the field, not only at its start.
                quoted = true;
            } else if (c == separator) {
                row.fields.push_back(std::move(field));
                field.clear();
            } else if (c == '\n' || c == '\r') {
                // CR LF counts as one line end; a lone CR or LF ends the row as well.
                if (c == '\r' && at < text.size() && text[at] == '\n') ++at;
                ++line;
                row.fields.push_back(std::move(field));
                break;
            } else {
                field += c;
            }
        }
        // A line of separators only is not blank: ";;;;" has five empty fields and is later
        // refused for its first one.
        const bool blank = row.fields.size() == 1 && row.fields[0].find_first_not_of(" \t") == std::string::npos;
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

bool isHeader(const CsvRow& row) {
    return !row.fields.empty() && (row.fields[0] == "Meno" || row.fields[0] == "meno" || row.fields[0] == "MENO");
}

}  // namespace

ImportPreview previewClassList(std::string_view bytes, const UserList& existing) {
    const std::string text = asUtf8(bytes);
    std::vector<CsvRow> rows = parseCsv(text, separatorOf(text));
    if (!rows.empty() && isHeader(rows.front())) rows.erase(rows.begin());

    std::unordered_set<std::string> logins;
    for (const UserRecord& record : existing) logins.insert(record.login);
    // Kept apart from the log-in names of existing accounts, so that the two kinds of clash get
    // their own reasons.
    std::unordered_set<std::string> listed;
    ImportPreview preview;
    for (CsvRow& row : rows) {
        auto refuse = [&](ImportRefusal reason, int field) {
            preview.refused.push_back({row.line, row.fields, reason, field});
        };
        // Has to come before the other checks, which read the fields by fixed index up to 4.
        if (row.fields.size() != kFieldCount) {
            refuse(ImportRefusal::FieldCount, -1);
            continue;
        }
        bool refused = false;
        for (std::size_t field = 0; field < kFieldCount && !refused; ++field) {
            const std::string& value = row.fields[field];
            const bool isPassword = field == kFieldCount - 1;
            // Fields are checked from left to right and the first fault ends the loop, so a row is
            // refused once. The password may consist of spaces; the other fields may not.
            if (isPassword ? value.empty() : !isFilledText(value))
                refuse(ImportRefusal::EmptyField, static_cast<int>(field)), refused = true;
            else if (!isStorableText(value))
                refuse(ImportRefusal::Unstorable, static_cast<int>(field)), refused = true;
            else if (utf8Length(value) > kMaxImportedTextLength)
                refuse(ImportRefusal::TooLong, static_cast<int>(field)), refused = true;
        }
        if (refused) continue;
        const std::string& login = row.fields[3];
        if (logins.contains(login)) {
            refuse(ImportRefusal::LoginExists, 3);
            continue;
        }
        // Only rows that passed all checks above enter the set. If a row is refused for an empty
        // password, a later row with the same log-in name can still be created.
        if (!listed.insert(login).second) {
            refuse(ImportRefusal::LoginRepeated, 3);
            continue;
        }
        preview.created.push_back(
            {row.line, row.fields[0], row.fields[1], row.fields[2], row.fields[3], row.fields[4]});
    }
    return preview;
}

std::string refusalText(const RefusedRow& row) {
    // The field is -1 for a wrong field count, whose text names no column; the test keeps that
    // value from being used as an index.
    const std::string field = row.field >= 0 ? kFieldNames[static_cast<std::size_t>(row.field)] : "";
    switch (row.reason) {
        case ImportRefusal::FieldCount:
            return "Riadok nemá päť polí (meno, priezvisko, trieda, prihlasovacie meno, heslo).";
        case ImportRefusal::EmptyField: return "Pole " + field + " je prázdne.";
        case ImportRefusal::Unstorable: return "Pole " + field + " obsahuje znak, ktorý sa nedá uložiť.";
        case ImportRefusal::TooLong: return "Pole " + field + " je príliš dlhé.";
        case ImportRefusal::LoginExists: return "Prihlasovacie meno už má iný účet.";
        case ImportRefusal::LoginRepeated: return "Prihlasovacie meno je v zozname viackrát.";
    }
    return {};
}

}  // namespace numira
