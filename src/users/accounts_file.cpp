// Reading and writing DATA/users.dat.
#include "users/accounts_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/cp1250.h"
#include "platform/freed_memory.h"
#include "users/login_index.h"

namespace numira {
namespace {

// The text is a view into the file's bytes, so those must outlive every Line and the reader.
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
    // Call only while atEnd() is false: once the position is past the size, substr throws.
    Line next() {
        std::size_t end = m_bytes.find('\n', m_position);
        if (end == std::string_view::npos) end = m_bytes.size();
        std::string_view text = m_bytes.substr(m_position, end - m_position);
        // Takes off one carriage return only; a second one stays in the text, where readText
        // refuses it.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        // Steps over the line feed. On a last line without one this lands one past the size, which
        // is why atEnd() compares with >=. A text "a\n" gives one line, with no empty line after
        // it.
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
    // Cuts at the end of the last line that has ink, not right behind the ink, so blanks on that
    // line survive: "7 \n\n" becomes "7 ".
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

template <class Word>
Word load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Whether the eight bytes are all printable ASCII (0x20..0x7E): none has its high bit,
// none lies below a blank, none is DEL.
bool printableAscii(std::uint64_t word) {
    const std::uint64_t belowBlank = (word - 0x20 * kEveryByte) & ~word & kHighBits;
    const std::uint64_t notDel = word ^ (0x7F * kEveryByte);
    const std::uint64_t del = (notDel - kEveryByte) & ~notDel & kHighBits;
    return ((word & kHighBits) | belowBlank | del) == 0;
}

TextScan scanText(std::string_view text) {
    // Most bytes are printable ASCII: eight at a time pass with one test, then one test
    // lets each of the rest pass.
    TextScan scan;
    std::size_t start = 0;
    while (start + 8 <= text.size() && printableAscii(load<std::uint64_t>(text.data() + start))) start += 8;
    for (const char c : text.substr(start)) {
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

// std::from_chars takes a minus sign but neither blanks nor a plus sign, so both are removed by
// hand first. A number outside 32 bits, such as 2147483648, is refused and not clipped.
std::optional<std::int32_t> readNumber(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    if (line.front() == '+') {
        line.remove_prefix(1);
        // A digit must follow the plus sign; otherwise "+-5" would go on as "-5" and be accepted.
        if (line.empty() || line.front() < '0' || line.front() > '9') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    // The whole line must be used up: "12a" parses as 12 but stops before the end, so it is
    // refused.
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

AccountsFormatResult AccountsBaseline::takeMemory() {
    AccountsFormatResult memory;
    memory.bytes.swap(m_bytes);
    memory.recordStarts.swap(m_starts);
    clear();
    return memory;
}

AccountsReadResult parseAccountsFile(std::string_view bytes) { return parseChoosingEncoding(bytes).result; }

AccountsReadResult parseAccountsBytes(std::string bytes) { return AccountsBaselineMaker::parse(std::move(bytes)); }

namespace {

// XXH64's constants and rounds: four lanes over 32-byte stripes, fast enough that the
// hash of a file costs little beside reading it.
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4F;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5;

std::uint64_t rotateLeft(std::uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }

std::uint64_t round(std::uint64_t lane, std::uint64_t input) {
    lane += input * kPrime2;
    return rotateLeft(lane, 31) * kPrime1;
}

std::uint64_t mergeLane(std::uint64_t hash, std::uint64_t lane) {
    hash ^= round(0, lane);
    return hash * kPrime1 + kPrime4;
}

}  // namespace

void AccountsContentHash::add(std::string_view bytes) {
    m_length += bytes.size();
    const auto stripe = [this](const char* at) {
        for (std::size_t lane = 0; lane < m_lanes.size(); ++lane)
            m_lanes[lane] = round(m_lanes[lane], load<std::uint64_t>(at + lane * 8));
    };
    if (m_pendingSize > 0) {
        const std::size_t taken = std::min(bytes.size(), kStripe - m_pendingSize);
        std::memcpy(m_pending.data() + m_pendingSize, bytes.data(), taken);
        m_pendingSize += taken;
        bytes.remove_prefix(taken);
        if (m_pendingSize < kStripe) return;
        stripe(m_pending.data());
        m_pendingSize = 0;
    }
    for (; bytes.size() >= kStripe; bytes.remove_prefix(kStripe)) stripe(bytes.data());
    std::memcpy(m_pending.data(), bytes.data(), bytes.size());
    m_pendingSize = bytes.size();
}

std::size_t AccountsContentHash::value() const {
    std::uint64_t hash = 0;
    if (m_length >= kStripe) {
        hash = rotateLeft(m_lanes[0], 1) + rotateLeft(m_lanes[1], 7) + rotateLeft(m_lanes[2], 12) +
               rotateLeft(m_lanes[3], 18);
        for (const std::uint64_t lane : m_lanes) hash = mergeLane(hash, lane);
    } else {
        hash = kPrime5;
    }
    hash += m_length;
    const char* tail = m_pending.data();
    std::size_t left = m_pendingSize;
    for (; left >= 8; tail += 8, left -= 8) {
        hash ^= round(0, load<std::uint64_t>(tail));
        hash = rotateLeft(hash, 27) * kPrime1 + kPrime4;
    }
    if (left >= 4) {
        hash ^= std::uint64_t{load<std::uint32_t>(tail)} * kPrime1;
        hash = rotateLeft(hash, 23) * kPrime2 + kPrime3;
        tail += 4;
        left -= 4;
    }
    for (; left > 0; ++tail, --left) {
        hash ^= static_cast<unsigned char>(*tail) * kPrime5;
        hash = rotateLeft(hash, 11) * kPrime1;
    }
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return static_cast<std::size_t>(hash);
}

std::size_t accountsContentHash(std::string_view bytes) {
    AccountsContentHash hash;
    hash.add(bytes);
    return hash.value();
}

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
    return now->size == mark.size && readIfMarkedBytes(realFile, mark, false).has_value();
}

std::optional<BoundedReadResult> readIfMarkedBytes(const std::filesystem::path& realFile, const AccountsFileMark& mark,
                                                   bool keepOpen) {
    AccountsContentHash hash;
    std::uint64_t size = 0;
    BoundedReadResult read = readDataFileInPieces(realFile, kMaxAccountsFileBytes, keepOpen, [&](std::string_view piece) {
        hash.add(piece);
        size += piece.size();
    });
    if (!read.ok() || size != mark.size || hash.value() != mark.contentHash) return std::nullopt;
    return read;
}

namespace {

// The length of a UTF-8 text in Windows-1250, where it can be stored: its characters,
// the bytes that do not continue one.
std::size_t cp1250Length(std::string_view text) {
    // Eight bytes at a time: most are ASCII, and a continuing byte is 10xxxxxx.
    std::size_t continuing = 0;
    std::size_t index = 0;
    for (; index + 8 <= text.size(); index += 8) {
        const std::uint64_t word = load<std::uint64_t>(text.data() + index);
        if (const std::uint64_t high = word & kHighBits) continuing += std::popcount(high & ~(word << 1));
    }
    for (; index < text.size(); ++index) continuing += (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80;
    return text.size() - continuing;
}

// `memory` emptied, holding at least `size` elements: its own block where that is large
// enough, else a block with 1/128 to spare, taken after the old one is let go and, if
// large, handed back (so the two never count at once).
template <class Buffer>
void makeRoom(Buffer& memory, std::size_t size) {
    memory.clear();
    if (memory.capacity() >= size) return;
    const bool large = memory.capacity() * sizeof(typename Buffer::value_type) >= kLargeFreedBlock;
    Buffer().swap(memory);
    if (large) releaseFreedMemory();
    memory.reserve(size + size / 128);
}

}  // namespace

AccountsFormatResult formatAccountsFile(const UserList& users, AccountsFormatResult reused) {
    AccountsFormatResult result;
    result.bytes.swap(reused.bytes);
    result.recordStarts.swap(reused.recordStarts);
    std::string& bytes = result.bytes;
    // The texts (a byte in Windows-1250 for each character), the numbers' digits and ten
    // line ends per record but the last: the whole file in one block, of exactly its
    // size, so that it fits in the memory of the file it replaces where that is as long.
    std::size_t estimate = 0;
    for (const UserRecord& record : users) {
        for (const auto field : kTextFields) estimate += cp1250Length(record.*field);
        estimate += kLinesPerAccount;
        for (const std::int32_t points : record.bestPoints) {
            char digits[16];
            estimate += static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, points).ptr - digits);
        }
    }
    if (!users.empty()) --estimate;
    makeRoom(bytes, estimate);
    makeRoom(result.recordStarts, users.size());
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

// The whole content is built in memory before the disk is touched, so a refused text leaves the
// existing file as it was.
AccountsWriteResult writeAccountsFile(const std::filesystem::path& path, const UserList& users) {
    const AccountsFormatResult formatted = formatAccountsFile(users);
    if (!formatted.ok()) return {AccountsWriteStatus::TextRefused, formatted.problem};
    switch (writeFileAtomically(path, formatted.bytes)) {
        case AtomicWriteResult::Written: return {AccountsWriteStatus::Written, std::nullopt};
        case AtomicWriteResult::OpenFailed: return {AccountsWriteStatus::OpenFailed, std::nullopt};
        case AtomicWriteResult::WriteFailed: return {AccountsWriteStatus::WriteFailed, std::nullopt};
        case AtomicWriteResult::LinkRefused: return {AccountsWriteStatus::LinkRefused, std::nullopt};
        case AtomicWriteResult::DiskFull: return {AccountsWriteStatus::DiskFull, std::nullopt};
        // Leaves the switch for the return below, which gives the function a result on every path.
        case AtomicWriteResult::RenameFailed: break;
    }
    return {AccountsWriteStatus::RenameFailed, std::nullopt};
}

}  // namespace numira
