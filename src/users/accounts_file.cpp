// Reading and writing DATA/users.dat.
#include "users/accounts_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/cp1250.h"

namespace numira {
namespace {

struct Line {
    std::string_view text;  // without its line feed and a carriage return before it
    std::size_t number;     // 1-based
};

std::vector<Line> splitLines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.push_back({text, lines.size() + 1});
        start = end + 1;
    }
    return lines;
}

bool isBlankLine(std::string_view text) { return text.find_first_not_of(" \t\r\v\f") == std::string_view::npos; }

std::optional<AccountsReadError> readText(std::string_view line, std::string& text) {
    if (line.find('\r') != std::string_view::npos) return AccountsReadError::CarriageReturnInText;
    text = cp1250ToUtf8(line);
    // Undefined bytes decode to U+FFFD, which could never be written back.
    const std::optional<std::string> back = utf8ToCp1250(text);
    if (!back || *back != line) return AccountsReadError::UndefinedByte;
    return std::nullopt;
}

std::optional<std::int32_t> readNumber(std::string_view line) {
    std::int32_t value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The five text fields in file order.
constexpr std::array<std::string UserRecord::*, 5> kTextFields = {
    &UserRecord::name, &UserRecord::surname, &UserRecord::schoolClass, &UserRecord::login, &UserRecord::password};

constexpr std::size_t kLoginLine = 3;  // index of the log-in name within a record

AccountsReadResult refused(AccountsReadError error, std::size_t line) { return {{}, AccountsReadProblem{error, line}}; }

}  // namespace

AccountsReadResult parseAccountsFile(std::string_view bytes) {
    std::vector<Line> lines = splitLines(bytes);
    // No record ends with a blank line (its last line is a number), so blank lines at
    // the end can only be left over after the last record.
    while (!lines.empty() && isBlankLine(lines.back().text)) lines.pop_back();

    AccountsReadResult result;
    std::unordered_set<std::string> logins;
    const std::size_t completeRecords = lines.size() / kLinesPerAccount;
    for (std::size_t recordIndex = 0; recordIndex < completeRecords; ++recordIndex) {
        const Line* recordLines = &lines[recordIndex * kLinesPerAccount];
        UserRecord record;
        for (std::size_t field = 0; field < kTextFields.size(); ++field) {
            if (std::optional<AccountsReadError> error = readText(recordLines[field].text, record.*kTextFields[field]))
                return refused(*error, recordLines[field].number);
        }
        for (std::size_t topic = 0; topic < record.bestPoints.size(); ++topic) {
            const Line& line = recordLines[kTextFields.size() + topic];
            std::optional<std::int32_t> points = readNumber(line.text);
            if (!points) return refused(AccountsReadError::BadNumber, line.number);
            record.bestPoints[topic] = *points;
        }
        if (!logins.insert(record.login).second)
            return refused(AccountsReadError::DuplicateLogin, recordLines[kLoginLine].number);
        insertAtHead(result.users, std::move(record));
    }
    if (lines.size() % kLinesPerAccount != 0)
        return refused(AccountsReadError::RecordCutShort, completeRecords * kLinesPerAccount + 1);
    return result;
}

AccountsReadResult readAccountsFile(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return refused(AccountsReadError::OpenFailed, 0);
    std::string bytes;
    std::array<char, 8192> buffer;
    for (;;) {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
        bytes.append(buffer.data(), count);
        if (count < buffer.size()) break;
    }
    if (std::ferror(file.get())) return refused(AccountsReadError::ReadFailed, 0);
    return parseAccountsFile(bytes);
}

AccountsFormatResult formatAccountsFile(const UserList& users) {
    AccountsFormatResult result;
    for (std::size_t recordIndex = 0; recordIndex < users.size(); ++recordIndex) {
        const UserRecord& record = users[recordIndex];
        for (std::size_t field = 0; field < kTextFields.size(); ++field) {
            const std::string& text = record.*kTextFields[field];
            const auto refuse = [&](UnstorableTextReason reason) {
                return AccountsFormatResult{{}, UnstorableText{reason, recordIndex, static_cast<AccountField>(field)}};
            };
            if (text.find_first_of("\r\n") != std::string::npos) return refuse(UnstorableTextReason::LineBreak);
            const std::optional<std::string> stored = utf8ToCp1250(text);
            if (!stored) return refuse(UnstorableTextReason::NotWindows1250);
            result.bytes += *stored;
            result.bytes += '\n';
        }
        const bool lastRecord = recordIndex + 1 == users.size();
        for (std::size_t topic = 0; topic < record.bestPoints.size(); ++topic) {
            result.bytes += std::to_string(record.bestPoints[topic]);
            if (!(lastRecord && topic + 1 == record.bestPoints.size())) result.bytes += '\n';
        }
    }
    return result;
}

AccountsWriteResult writeAccountsFile(const std::filesystem::path& path, const UserList& users) {
    const AccountsFormatResult formatted = formatAccountsFile(users);
    if (!formatted.ok()) return {AccountsWriteStatus::TextRefused, formatted.problem};
    switch (writeFileAtomically(path, formatted.bytes)) {
        case AtomicWriteResult::Written: return {AccountsWriteStatus::Written, std::nullopt};
        case AtomicWriteResult::OpenFailed: return {AccountsWriteStatus::OpenFailed, std::nullopt};
        case AtomicWriteResult::WriteFailed: return {AccountsWriteStatus::WriteFailed, std::nullopt};
        case AtomicWriteResult::RenameFailed: break;
    }
    return {AccountsWriteStatus::RenameFailed, std::nullopt};
}

}  // namespace numira
