// The accounts file DATA/users.dat: ten lines per account (name, surname, class,
// log-in name, stored password, then the best points of topics 1..5 as signed decimal
// numbers), every line ending with a line feed except the last line of the file. The
// bytes are Windows-1250; in memory the texts are UTF-8.
//
// Reading takes one field per line, so texts keep their inner blanks, and inserts each
// record at the head of the list: the order of the records reverses with every
// read-and-write cycle. A file that does not fit the format is refused whole, and so is
// a file that is not a regular file or is larger than kMaxAccountsFileBytes. A stored
// password is taken as it stands: whether a hash is one this program writes is asked
// where it matters (passwordMatches at a log-in, the merge of a changed account), so a
// damaged hash logs in nobody and does not cost every read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bounded_read.h"
#include "platform/file_identity.h"
#include "users/user_record.h"

namespace numira {

inline constexpr std::string_view kAccountsFilePath = "DATA/users.dat";
inline constexpr int kLinesPerAccount = 10;
// An account takes about 150 bytes (most of it the password hash): 16 MiB hold more
// than 100,000 of them, ten times the largest school.
inline constexpr std::uint64_t kMaxAccountsFileBytes = 16u << 20;

enum class AccountsReadError {
    OpenFailed,
    ReadFailed,            // an input error, or no memory for the file
    NotRegularFile,        // a FIFO, a device or a folder
    UntrustedLink,         // a symbolic link that locateDataFile does not follow
    TooLarge,              // above kMaxAccountsFileBytes
    RecordCutShort,        // fewer than ten lines left for the last record
    BadNumber,             // a points line that is not a signed 32-bit decimal number
    UndefinedByte,         // a byte that Windows-1250 leaves undefined (0x81, 0x83, ...), or in a
                           // file read as UTF-8 a character Windows-1250 has not
    CarriageReturnInText,  // a carriage return that does not end the line
    ControlCharacter,      // a control character other than a tab (NUL, ESC, BEL, DEL, ...)
    DuplicateLogin,        // a log-in name that an earlier record already has
};

struct AccountsReadProblem {
    AccountsReadError error;
    // 1-based line of the fault; for RecordCutShort the first line of the cut record;
    // 0 when the file could not be opened, read or taken (not regular, too large).
    std::size_t line = 0;
};

// The accounts file as this copy last read or wrote it, to tell without reading it
// whether it is still that file. Its identity alone is not proof: a file system's clock
// may give two writes in one tick the same modification time. So the file is kept open
// (HeldFile: a file written by another copy, always renamed into place, then has another
// inode), and the identity is trusted alone (`settled`) only once the bytes were found
// unchanged when the file's times were older than kSettledAfter by the folder's clock
// (the lock's time), so that any later edit in place has other times. Until then the
// bytes are read and compared by their hash, which is cheap beside parsing them.
struct AccountsFileMark {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::size_t contentHash = 0;  // of the bytes on disk
    std::shared_ptr<const HeldFile> held;
    bool settled = false;
};

// Longer than the coarsest file time (two seconds on FAT) and a clock tick.
inline constexpr std::int64_t kSettledAfterNanoseconds = 3'000'000'000;

// The hash of the mark, taken piece by piece: the same for every split of the bytes, so
// a file is compared with the mark without holding it whole.
class AccountsContentHash {
public:
    void add(std::string_view bytes);
    std::size_t value() const;

private:
    static constexpr std::size_t kStripe = 32;
    std::array<std::uint64_t, 4> m_lanes{0x60EA27EEADC0B5D6, 0xC2B2AE3D27D4EB4F, 0, 0x61C8864E7A143579};
    std::uint64_t m_length = 0;
    std::array<char, kStripe> m_pending{};  // the start of a stripe not yet complete
    std::size_t m_pendingSize = 0;
};
std::size_t accountsContentHash(std::string_view bytes);

// The file at `realFile` read piece by piece (held open with `keepOpen`), when its bytes
// are those `mark` describes by their size and hash; nullopt when they differ or cannot
// be read. The bytes are not kept.
std::optional<BoundedReadResult> readIfMarkedBytes(const std::filesystem::path& realFile, const AccountsFileMark& mark,
                                                   bool keepOpen);

// Whether the file at `realFile` (found by locateDataFile) still holds what `mark`
// describes, looking at its identity only when the mark is settled, else reading its
// bytes (not parsing them). Not under the lock: it never settles the mark.
bool accountsFileUnchanged(const std::filesystem::path& realFile, const AccountsFileMark& mark);

struct AccountsFormatResult;

// The accounts as this copy last read or wrote the file, kept as the file's bytes with
// where each record starts: about half of what the records take once parsed. A save
// asks only which records are still as they were (holds) and parses the few that are
// not (record).
class AccountsBaseline {
public:
    AccountsBaseline() = default;
    // `bytes` as written by formatAccountsFile from a list of `records` accounts.
    static AccountsBaseline ofWritten(std::string bytes, std::size_t records);
    static AccountsBaseline ofWritten(AccountsFormatResult formatted);

    std::size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }
    // The record at list index `index` (0 = head).
    UserRecord record(std::size_t index) const;
    // Whether record(index) == `record`, mostly without building a text.
    bool holds(std::size_t index, const UserRecord& record) const;
    // Whether `users` is this list record by record.
    bool holds(const UserList& users) const;
    UserList records() const;
    // Lets go of the bytes (an assignment of an empty baseline would keep their memory).
    void clear();
    // Leaves the baseline empty and hands over its bytes and record starts, whose memory
    // formatAccountsFile can take for the file that replaces them.
    AccountsFormatResult takeMemory();

private:
    friend struct AccountsBaselineMaker;
    std::string m_bytes;
    bool m_utf8 = false;                 // the texts are UTF-8, else Windows-1250
    std::vector<std::uint32_t> m_starts;  // by list index: the offset of the record's first line
};

struct AccountsReadResult {
    UserList users;  // empty when the file was refused
    std::optional<AccountsReadProblem> problem;
    std::optional<AccountsFileMark> mark;  // of the file read (readAccountsFile)
    AccountsBaseline baseline;              // the same records, kept as the bytes (readAccountsFile)

    bool ok() const { return !problem.has_value(); }
};

// A file that starts with the UTF-8 byte-order mark or is valid UTF-8 with non-ASCII
// letters (a hand edit) is read as UTF-8; it is written back in Windows-1250.
// Line feeds or CR LF end the lines. An empty file gives no records; blank lines after
// the last complete record are ignored. A points line holds a decimal number with an
// optional sign, blanks around it allowed (a hand edit such as "+7" or " 7 ").
AccountsReadResult parseAccountsFile(std::string_view bytes);
// The same, keeping the bytes as the result's baseline.
AccountsReadResult parseAccountsBytes(std::string bytes);
AccountsReadResult readAccountsFile(const std::filesystem::path& path);

enum class AccountField { Name, Surname, SchoolClass, Login, Password };

enum class UnstorableTextReason {
    NotWindows1250,    // a character Windows-1250 has not (or text that is not UTF-8)
    LineBreak,         // a line feed or carriage return would split the field
    ControlCharacter,  // another control character (a tab is stored)
};

struct UnstorableText {
    UnstorableTextReason reason;
    std::size_t recordIndex;  // position in the list, 0 = head
    AccountField field;
};

struct AccountsFormatResult {
    std::string bytes;  // empty when a text was refused
    std::optional<UnstorableText> problem;
    std::vector<std::uint32_t> recordStarts;  // where each record's first line begins

    bool ok() const { return !problem.has_value(); }
};

// Records in list order, head first. The bytes go into the memory of `reused` where it is
// large enough (a save formats into the bytes it replaces, so the new file takes the old
// one's place instead of new memory beside it); else into a block taken with a little
// room to spare, for the next file with a few more digits or accounts.
AccountsFormatResult formatAccountsFile(const UserList& users, AccountsFormatResult reused = {});

enum class AccountsWriteStatus {
    Written,
    TextRefused,  // a text cannot be stored; nothing was written
    OpenFailed,   // as AtomicWriteResult: the old file is untouched in every failure
    WriteFailed,
    RenameFailed,
    DiskFull,
    LinkRefused,  // the file is a link that is not followed
};

struct AccountsWriteResult {
    AccountsWriteStatus status;
    std::optional<UnstorableText> refused;  // set with TextRefused
};

// Replaces the file whole through writeFileAtomically.
AccountsWriteResult writeAccountsFile(const std::filesystem::path& path, const UserList& users);

}  // namespace numira
