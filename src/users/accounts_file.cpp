// Reading and writing DATA/users.dat.
#include "users/accounts_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/cp1250.h"
#include "users/login_index.h"

namespace numira {
namespace {

struct Line {
    std::string_view text;  // without its line feed and a carriage return before it
    std::size_t number;     // 1-based
};

constexpr std::string_view kBlankBytes = " \t\r\v\f";

// Hands out the lines one by one, so that a file of millions of empty lines costs no
// memory beyond its bytes.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_position >= m_bytes.size(); }
    Line next() {
        std::size_t end = m_bytes.find('\n', m_position);
        if (end == std::string_view::npos) end = m_bytes.size();
        std::string_view text = m_bytes.substr(m_position, end - m_position);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        m_position = end + 1;
        return {text, ++m_lineNumber};
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::size_t m_lineNumber = 0;
};

// The bytes without the blank lines at their end. No record ends with a blank line
// (its last line is a number), so blank lines at the end can only be left over after
// the last record.
std::string_view withoutTrailingBlankLines(std::string_view bytes) {
    const std::size_t lastInk = bytes.find_last_not_of(std::string(kBlankBytes) + "\n");
    if (lastInk == std::string_view::npos) return {};
    const std::size_t lineEnd = bytes.find('\n', lastInk);
    return lineEnd == std::string_view::npos ? bytes : bytes.substr(0, lineEnd);
}

// What one pass over a text finds: whether it is ASCII, holds a line break or another
// control character.
struct TextScan {
    bool ascii = true;
    bool carriageReturn = false;
    bool lineFeed = false;
    bool control = false;  // other than a tab, a line feed or a carriage return
};

TextScan scanText(std::string_view text) {
    // Most bytes are printable ASCII: one test lets them pass.
    TextScan scan;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (static_cast<unsigned char>(byte - 0x20) < 0x5F) continue;
        if (byte >= 0x80)
            scan.ascii = false;
        else if (byte == '\r')
            scan.carriageReturn = true;
        else if (byte == '\n')
            scan.lineFeed = true;
        else if (byte != '\t')
            scan.control = true;
    }
    return scan;
}

std::optional<AccountsReadError> readText(std::string_view line, bool utf8, std::string& text) {
    const TextScan scan = scanText(line);
    if (scan.carriageReturn) return AccountsReadError::CarriageReturnInText;
    if (scan.control) return AccountsReadError::ControlCharacter;
    // ASCII (every password hash, most log-in names) is the same in both encodings.
    if (scan.ascii) {
        text.assign(line);
        return std::nullopt;
    }
    if (utf8) {
        // Only what the file can take back in Windows-1250.
        if (!isCp1250Text(line)) return AccountsReadError::UndefinedByte;
        text.assign(line);
        return std::nullopt;
    }
    // An undefined byte could never be written back.
    text.clear();
    if (!appendCp1250AsUtf8(text, line)) return AccountsReadError::UndefinedByte;
    return std::nullopt;
}

std::optional<std::int32_t> readNumber(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    if (line.front() == '+') {
        line.remove_prefix(1);
        if (line.empty() || line.front() < '0' || line.front() > '9') return std::nullopt;
    }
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

AccountsReadResult refused(AccountsReadError error, std::size_t line) {
    return {{}, AccountsReadProblem{error, line}, std::nullopt, {}};
}

AccountsReadResult parseRecords(std::string_view bytes, bool utf8) {
    LineReader lines(withoutTrailingBlankLines(bytes));
    AccountsReadResult result;
    // Records stay where they are built (a deque keeps references when records are
    // added at the head), so the set of log-in names can look at them.
    LoginIndex logins(bytes.size() / 128);  // the names read so far
    std::array<Line, kLinesPerAccount> recordLines;
    while (!lines.atEnd()) {
        for (int index = 0; index < kLinesPerAccount; ++index) {
            if (lines.atEnd()) return refused(AccountsReadError::RecordCutShort, recordLines[0].number);
            recordLines[static_cast<std::size_t>(index)] = lines.next();
        }
        UserRecord& record = result.users.emplace_front();
        for (std::size_t field = 0; field < kTextFields.size(); ++field) {
            if (std::optional<AccountsReadError> error =
                    readText(recordLines[field].text, utf8, record.*kTextFields[field]))
                return refused(*error, recordLines[field].number);
        }
        for (std::size_t topic = 0; topic < record.bestPoints.size(); ++topic) {
            const Line& line = recordLines[kTextFields.size() + topic];
            std::optional<std::int32_t> points = readNumber(line.text);
            if (!points) return refused(AccountsReadError::BadNumber, line.number);
            record.bestPoints[topic] = *points;
        }
        if (!logins.emplace(record.login, 0))
            return refused(AccountsReadError::DuplicateLogin, recordLines[kLoginLine].number);
    }
    return result;
}

// The records and how their texts were read: the part of the bytes after a byte-order
// mark, and whether as UTF-8.
struct ParsedBytes {
    AccountsReadResult result;
    std::size_t textStart = 0;
    bool utf8 = false;
};

ParsedBytes parseChoosingEncoding(std::string_view bytes) {
    std::string_view text = bytes;
    if (!readsAsUtf8(text)) return {parseRecords(bytes, false), 0, false};
    AccountsReadResult asUtf8 = parseRecords(text, true);
    // A character Windows-1250 has not: the bytes were Windows-1250 that merely look
    // like UTF-8, as the program may have written them.
    if (!asUtf8.ok() && asUtf8.problem->error == AccountsReadError::UndefinedByte)
        return {parseRecords(bytes, false), 0, false};
    return {std::move(asUtf8), static_cast<std::size_t>(text.data() - bytes.data()), true};
}

bool isAscii(std::string_view text) {
    unsigned char high = 0;
    for (const char c : text) high |= static_cast<unsigned char>(c);
    return high < 0x80;
}

}  // namespace

struct AccountsBaselineMaker {
    // The offsets of the first `records` records of `baseline.m_bytes` from `textStart`
    // on, the first one at list index 0 or, for a file as read, at the end of the list.
    static void findRecords(AccountsBaseline& baseline, std::size_t textStart, std::size_t records, bool reversed) {
        baseline.m_starts.resize(records);
        const std::string& bytes = baseline.m_bytes;
        std::size_t position = textStart;
        for (std::size_t record = 0; record < records; ++record) {
            baseline.m_starts[reversed ? records - 1 - record : record] = static_cast<std::uint32_t>(position);
            for (int line = 0; line < kLinesPerAccount && position < bytes.size(); ++line) {
                const std::size_t end = bytes.find('\n', position);
                position = end == std::string::npos ? bytes.size() : end + 1;
            }
        }
    }

    static bool textHolds(const AccountsBaseline& baseline, std::string_view line, const std::string& text,
                          std::string& scratch) {
        if (line == text) return baseline.m_utf8 || isAscii(line);
        if (baseline.m_utf8 || isAscii(line)) return false;
        scratch.clear();
        return appendCp1250AsUtf8(scratch, line) && scratch == text;
    }

    static bool holds(const AccountsBaseline& baseline, std::size_t index, const UserRecord& record,
                      std::string& scratch) {
        LineReader lines(std::string_view(baseline.m_bytes).substr(baseline.m_starts[index]));
        for (const auto field : kTextFields)
            if (lines.atEnd() || !textHolds(baseline, lines.next().text, record.*field, scratch)) return false;
        for (const std::int32_t points : record.bestPoints) {
            if (lines.atEnd()) return false;
            const std::string_view line = lines.next().text;
            // The number as the program writes it, else as a hand edit may have left it.
            char digits[16];
            const std::string_view written(digits, std::to_chars(digits, digits + sizeof digits, points).ptr);
            if (line == written) continue;
            const std::optional<std::int32_t> stored = readNumber(line);
            if (!stored || *stored != points) return false;
        }
        return true;
    }

    static AccountsReadResult parse(std::string bytes) {
        ParsedBytes parsed = parseChoosingEncoding(bytes);
        if (parsed.result.ok()) {
            AccountsBaseline& baseline = parsed.result.baseline;
            baseline.m_bytes = std::move(bytes);
            baseline.m_utf8 = parsed.utf8;
            findRecords(baseline, parsed.textStart, parsed.result.users.size(), true);
        }
        return std::move(parsed.result);
    }
};

AccountsBaseline AccountsBaseline::ofWritten(AccountsFormatResult formatted) {
    AccountsBaseline baseline;
    baseline.m_bytes = std::move(formatted.bytes);
    baseline.m_starts = std::move(formatted.recordStarts);
    return baseline;
}

AccountsBaseline AccountsBaseline::ofWritten(std::string bytes, std::size_t records) {
    AccountsBaseline baseline;
    baseline.m_bytes = std::move(bytes);
    AccountsBaselineMaker::findRecords(baseline, 0, records, false);
    return baseline;
}

UserRecord AccountsBaseline::record(std::size_t index) const {
    UserRecord record;
    LineReader lines(std::string_view(m_bytes).substr(m_starts[index]));
    // The bytes were taken by the reader or made by the writer: every line is there and reads.
    for (const auto field : kTextFields)
        if (!lines.atEnd()) readText(lines.next().text, m_utf8, record.*field);
    for (std::int32_t& points : record.bestPoints)
        if (!lines.atEnd()) points = readNumber(lines.next().text).value_or(0);
    return record;
}

bool AccountsBaseline::holds(std::size_t index, const UserRecord& record) const {
    std::string scratch;
    return AccountsBaselineMaker::holds(*this, index, record, scratch);
}

bool AccountsBaseline::holds(const UserList& users) const {
    if (users.size() != size()) return false;
    std::string scratch;
    for (std::size_t index = 0; index < users.size(); ++index)
        if (!AccountsBaselineMaker::holds(*this, index, users[index], scratch)) return false;
    return true;
}

UserList AccountsBaseline::records() const {
    UserList users;
    for (std::size_t index = 0; index < size(); ++index) users.push_back(record(index));
    return users;
}

void AccountsBaseline::clear() {
    std::string().swap(m_bytes);
    std::vector<std::uint32_t>().swap(m_starts);
    m_utf8 = false;
}

AccountsReadResult parseAccountsFile(std::string_view bytes) { return parseChoosingEncoding(bytes).result; }

AccountsReadResult parseAccountsBytes(std::string bytes) { return AccountsBaselineMaker::parse(std::move(bytes)); }

std::size_t accountsContentHash(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

AccountsReadResult readAccountsFile(const std::filesystem::path& path) {
    BoundedReadResult read = readDataFileBounded(path, kMaxAccountsFileBytes, true);
    switch (read.error) {
        case BoundedReadError::None: break;
        case BoundedReadError::OpenFailed: return refused(AccountsReadError::OpenFailed, 0);
        case BoundedReadError::NotRegularFile: return refused(AccountsReadError::NotRegularFile, 0);
        case BoundedReadError::UntrustedLink: return refused(AccountsReadError::UntrustedLink, 0);
        case BoundedReadError::TooLarge: return refused(AccountsReadError::TooLarge, 0);
        case BoundedReadError::ReadFailed: return refused(AccountsReadError::ReadFailed, 0);
    }
    try {
        const std::uint64_t size = read.bytes.size();
        const std::size_t hash = accountsContentHash(read.bytes);
        AccountsReadResult result = parseAccountsBytes(std::move(read.bytes));
        if (read.identity) result.mark = AccountsFileMark{*read.identity, size, hash, std::move(read.held), false};
        return result;
    } catch (const std::bad_alloc&) {
        return refused(AccountsReadError::ReadFailed, 0);
    }
}

bool accountsFileUnchanged(const std::filesystem::path& realFile, const AccountsFileMark& mark) {
    const std::optional<FileIdentity> now = fileIdentity(realFile);
    if (!now) return false;
    if (mark.settled && mark.held && *now == mark.identity && mark.held->identity() == now) return true;
    if (now->size != mark.size) return false;
    const BoundedReadResult read = readDataFileBounded(realFile, kMaxAccountsFileBytes);
    return read.ok() && read.bytes.size() == mark.size && accountsContentHash(read.bytes) == mark.contentHash;
}

AccountsFormatResult formatAccountsFile(const UserList& users) {
    AccountsFormatResult result;
    std::string& bytes = result.bytes;
    // The texts (no longer in Windows-1250 than in UTF-8), the numbers' digits and ten
    // line ends per record: the whole file in one allocation, a few bytes to spare at most.
    std::size_t estimate = 0;
    for (const UserRecord& record : users) {
        estimate += record.name.size() + record.surname.size() + record.schoolClass.size() + record.login.size() +
                    record.password.size() + kLinesPerAccount;
        for (const std::int32_t points : record.bestPoints) {
            char digits[16];
            estimate += static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, points).ptr - digits);
        }
    }
    bytes.reserve(estimate);
    result.recordStarts.resize(users.size());
    for (std::size_t recordIndex = 0; recordIndex < users.size(); ++recordIndex) {
        const UserRecord& record = users[recordIndex];
        result.recordStarts[recordIndex] = static_cast<std::uint32_t>(bytes.size());
        for (std::size_t field = 0; field < kTextFields.size(); ++field) {
            const std::string& text = record.*kTextFields[field];
            const auto refuse = [&](UnstorableTextReason reason) {
                return AccountsFormatResult{
                    {}, UnstorableText{reason, recordIndex, static_cast<AccountField>(field)}, {}};
            };
            const TextScan scan = scanText(text);
            if (scan.carriageReturn || scan.lineFeed) return refuse(UnstorableTextReason::LineBreak);
            if (scan.control) return refuse(UnstorableTextReason::ControlCharacter);
            if (scan.ascii)
                bytes += text;
            else if (!appendUtf8AsCp1250(bytes, text))
                return refuse(UnstorableTextReason::NotWindows1250);
            bytes += '\n';
        }
        const bool lastRecord = recordIndex + 1 == users.size();
        for (std::size_t topic = 0; topic < record.bestPoints.size(); ++topic) {
            char digits[16];
            bytes.append(digits, std::to_chars(digits, digits + sizeof digits, record.bestPoints[topic]).ptr);
            if (!(lastRecord && topic + 1 == record.bestPoints.size())) bytes += '\n';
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
        case AtomicWriteResult::LinkRefused: return {AccountsWriteStatus::LinkRefused, std::nullopt};
        case AtomicWriteResult::DiskFull: return {AccountsWriteStatus::DiskFull, std::nullopt};
        case AtomicWriteResult::RenameFailed: break;
    }
    return {AccountsWriteStatus::RenameFailed, std::nullopt};
}

}  // namespace numira
