// Reading and writing DATA/skore.dat.
#include "games/memory/best_score_file.h"

#include <array>
#include <charconv>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/cp1250.h"
#include "platform/data_path.h"
#include "platform/file_lock.h"

namespace numira {
namespace {

// Hands out the file's lines one by one, without their LF or CR LF ending.
class LineReader {
public:
    // The reader keeps only a view, so the bytes must outlive both the reader and the lines it
    // returns, which point into the same memory.
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    // A line feed at the very end opens no further line, because next() has already stepped past
    // it: after "5\n" the position equals the size.
    bool atEnd() const { return m_position >= m_bytes.size(); }
    int lineNumber() const { return m_lineNumber; }

    // Callers check atEnd() first. At the end this still returns an empty line and counts it,
    // which would look like an empty name or score.
    std::string_view next() {
        const std::size_t end = m_bytes.find('\n', m_position);
        const std::size_t stop = end == std::string_view::npos ? m_bytes.size() : end;
        std::string_view line = m_bytes.substr(m_position, stop - m_position);
        // The last line may lack a line feed, and then the position stays at the size instead of
        // going one past it.
        m_position = stop == m_bytes.size() ? stop : stop + 1;
        ++m_lineNumber;
        // Only one CR directly before the line feed belongs to the ending. Any other CR stays in
        // the line, where the name check or the score parser rejects it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    int m_lineNumber = 0;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The whole line must be one number once the outer blanks are gone: " +12 " gives 12, while "12a",
// "1 2" and an empty line give nullopt.
std::optional<int> parseScore(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus sign, so the plus is removed by hand. A digit
    // must follow it, otherwise "+-5" would pass as -5.
    if (!line.empty() && line.front() == '+') {
        line.remove_prefix(1);
        if (line.empty() || line.front() < '0' || line.front() > '9') return std::nullopt;
    }
    if (line.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The error code catches values outside the range of int, and the end pointer catches
    // characters left over after the digits.
    if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
    return value;
}

BestScoreReadResult refusal(BestScoreReadStatus status, int line) {
    BestScoreReadResult result;
    result.status = status;
    result.line = line;
    return result;
}

}  // namespace

bool isStorableBestScoreName(std::string_view utf8Name) {
    const auto bytes = utf8ToCp1250(utf8Name);
    if (!bytes) return false;
    for (char c : *bytes) {
        // Plain char may be signed. Without the cast, Windows-1250 letters from 0x80 up could
        // compare as negative and be refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
    }
    return true;
}

namespace {

BestScoreReadResult parseRows(std::string_view fileBytes, bool utf8) {
    BestScoreReadResult result;
    result.status = BestScoreReadStatus::Read;
    // This test has to come before the row loop, which would take a lone line feed for an empty
    // name without a score and refuse the file.
    if (fileBytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.table = defaultBestScoreTable();
        return result;
    }
    LineReader lines(fileBytes);
    for (int row = 0; row < kBestScoreRows && !lines.atEnd(); ++row) {
        const std::string_view line = lines.next();
        std::string name = utf8 ? std::string(line) : cp1250ToUtf8(line);
        if (!isStorableBestScoreName(name)) return refusal(BestScoreReadStatus::BadName, lines.lineNumber());
        if (lines.atEnd()) return refusal(BestScoreReadStatus::RowCutShort, lines.lineNumber());
        const std::optional<int> score = parseScore(lines.next());
        if (!score) return refusal(BestScoreReadStatus::BadScore, lines.lineNumber());
        result.table[row] = {std::move(name), *score};
    }
    return result;
}

}  // namespace

BestScoreReadResult parseBestScores(std::string_view fileBytes) {
    // Only this copy goes to readsAsUtf8. The Windows-1250 readings below start from the whole of
    // fileBytes.
    std::string_view text = fileBytes;
    if (!readsAsUtf8(text)) return parseRows(fileBytes, false);
    BestScoreReadResult asUtf8 = parseRows(text, true);
    // A name Windows-1250 cannot store: the bytes were Windows-1250 that merely look
    // like UTF-8, as the program may have written them.
    if (asUtf8.status == BestScoreReadStatus::BadName) return parseRows(fileBytes, false);
    return asUtf8;
}

// A failed open and a failed read both become CannotOpen, so syncBestScoreFile has to find out for
// itself whether the file is missing.
BestScoreReadResult readBestScoreFile(const std::filesystem::path& path) {
    const BoundedReadResult read = readDataFileBounded(path, kMaxBestScoreFileBytes);
    switch (read.error) {
        case BoundedReadError::None: break;
        case BoundedReadError::NotRegularFile: return refusal(BestScoreReadStatus::NotRegularFile, 0);
        case BoundedReadError::UntrustedLink: return refusal(BestScoreReadStatus::UntrustedLink, 0);
        case BoundedReadError::TooLarge: return refusal(BestScoreReadStatus::TooLarge, 0);
        case BoundedReadError::OpenFailed:
        case BoundedReadError::ReadFailed: return refusal(BestScoreReadStatus::CannotOpen, 0);
    }
    return parseBestScores(read.bytes);
}

std::optional<std::string> formatBestScores(const BestScoreTable& table) {
    std::string contents;
    for (int row = 0; row < kBestScoreRows; ++row) {
        // This check also guards the dereference on the next line, since a name that does not
        // convert is not storable.
        if (!isStorableBestScoreName(table[row].name)) return std::nullopt;
        contents += *utf8ToCp1250(table[row].name);
        contents += '\n';
        contents += std::to_string(table[row].score);
        // Ten rows make twenty lines but only nineteen line feeds.
        if (row + 1 < kBestScoreRows) contents += '\n';
    }
    return contents;
}

BestScoreWriteStatus writeBestScoreFile(const std::filesystem::path& path, const BestScoreTable& table) {
    const std::optional<std::string> contents = formatBestScores(table);
    // The contents are complete before the disk is touched, so an unstorable name leaves the old
    // file alone.
    if (!contents) return BestScoreWriteStatus::UnstorableName;
    switch (writeFileAtomically(path, *contents)) {
        case AtomicWriteResult::Written: return BestScoreWriteStatus::Written;
        case AtomicWriteResult::OpenFailed: return BestScoreWriteStatus::CannotOpen;
        case AtomicWriteResult::LinkRefused: return BestScoreWriteStatus::LinkRefused;
        case AtomicWriteResult::DiskFull: return BestScoreWriteStatus::DiskFull;
        case AtomicWriteResult::WriteFailed:
        case AtomicWriteResult::RenameFailed: return BestScoreWriteStatus::WriteFailed;
    }
    return BestScoreWriteStatus::WriteFailed;
}

BestScoreTable mergeBestScores(const BestScoreTable& onFile, const BestScoreTable& mine,
                               const BestScoreTable& fileNow) {
    // Nothing new here: the file as it stands, so that a table another copy cleared
    // stays cleared.
    if (mine == onFile) return fileNow;
    BestScoreTable merged = mine;
    // Each row of onFile can account for one row of fileNow only. If onFile holds Eva with 30 once
    // and fileNow holds it twice, the second one counts as new and is inserted.
    std::array<bool, kBestScoreRows> matched{};
    // Best first, so that of two equal new rows the one the other copy put higher
    // stays higher.
    for (int row = kBestScoreRows - 1; row >= 0; --row) {
        const BestScoreEntry& entry = fileNow[row];
        bool known = false;
        for (int old = 0; old < kBestScoreRows && !known; ++old) {
            if (matched[old] || !(onFile[old] == entry)) continue;
            matched[old] = true;
            known = true;
        }
        if (!known) insertBestScore(merged, entry.name, entry.score);
    }
    return merged;
}

BestScoreSyncResult syncBestScoreFile(const std::filesystem::path& path, BestScoreTable& table,
                                      std::optional<BestScoreTable>& onFile) {
    BestScoreSyncResult result;
    // The lock, the read and the write below all use location.file, so they work on the same place
    // even when path leads through a link.
    const DataFileLocation location = locateDataFile(path);
    if (!location.trusted) {
        result.status = BestScoreWriteStatus::LinkRefused;
        return result;
    }
    // The attempt is a local that lives until the function returns, so reading, merging and
    // replacing happen as one step. Otherwise a row written by another copy in between would be
    // lost.
    const LockAttempt lock = DataFolderLock::tryAcquire(location.file.parent_path());
    switch (lock.failure) {
        case LockFailure::None: break;
        case LockFailure::Busy: result.status = BestScoreWriteStatus::Locked; return result;
        case LockFailure::CannotCreate: result.status = BestScoreWriteStatus::LockUnavailable; return result;
        case LockFailure::NotAFile: result.status = BestScoreWriteStatus::LockNotFile; return result;
    }
    BestScoreReadResult fileNow = readBestScoreFile(location.file);
    std::error_code error;
    // Only a definite "does not exist" counts as missing. If the lookup itself fails, the file may
    // be there unread, and writing would replace its results.
    const bool missing =
        fileNow.status == BestScoreReadStatus::CannotOpen && !std::filesystem::exists(location.file, error) && !error;
    if (!fileNow.ok() && !missing) {
        result.status = fileNow.status == BestScoreReadStatus::CannotOpen ? BestScoreWriteStatus::CannotOpen
                                                                          : BestScoreWriteStatus::FileRefused;
        result.refusal = std::move(fileNow);
        return result;
    }
    // Without onFile the comparison starts from ten empty rows. If table is still empty too, the
    // two are equal and the file's table is taken over unchanged.
    const BestScoreTable merged =
        missing ? table : mergeBestScores(onFile.value_or(BestScoreTable{}), table, fileNow.table);
    result.status = writeBestScoreFile(location.file, merged);
    // onFile moves only with a successful write. After a failure the new results still differ from
    // it, so the next call merges and writes them again.
    if (result.status == BestScoreWriteStatus::Written) {
        table = merged;
        onFile = merged;
    }
    return result;
}

// The default names are plain ASCII letters and digits, so formatting cannot return nullopt here.
std::string defaultBestScoreFileContents() { return *formatBestScores(defaultBestScoreTable()); }

}  // namespace numira
