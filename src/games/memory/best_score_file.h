// DATA/skore.dat, the memory game's ten best results: two lines per row (the name,
// then the score as a signed decimal number), row 0 (the lowest score) first and row 9
// (the best) last, no line feed after the last line. Windows-1250 bytes on disk.
// The file is read line by line, so names with inner blanks survive. Only a regular
// file of at most kMaxBestScoreFileBytes is read.
//
// Several copies of the program may share the file: a write takes the DATA/ lock,
// reads the file again and merges the results another copy added since this copy read
// it, then replaces the file atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "games/memory/best_score_table.h"

namespace numira {

inline constexpr const char* kBestScoreFilePath = "DATA/skore.dat";
inline constexpr const char* kBestScoreOpenMessage = "Chyba pri otváraní súboru: DATA/skore.dat !";
inline constexpr const char* kBestScoreCloseMessage = "Chyba pri zatváraní súboru: DATA/skore.dat !";
// Twenty short lines: 1 MiB leaves room for any hand edit.
inline constexpr std::uint64_t kMaxBestScoreFileBytes = 1u << 20;

enum class BestScoreReadStatus {
    Read,
    CannotOpen,      // missing or unreadable
    NotRegularFile,  // a FIFO, a device or a folder
    UntrustedLink,   // a symbolic link that locateDataFile does not follow
    TooLarge,        // above kMaxBestScoreFileBytes
    BadName,         // a name line holds a control character or a byte Windows-1250 leaves undefined
    BadScore,        // a score line is not a decimal number in the 32-bit range (sign and blanks allowed)
    RowCutShort,     // the file ends after a name line
};

struct BestScoreReadResult {
    BestScoreReadStatus status = BestScoreReadStatus::CannotOpen;
    int line = 0;  // the first faulty line (1-based) for BadName, BadScore and RowCutShort
    // Read: the rows the file holds; a file with fewer than ten rows leaves the others
    // ("", 0), rows after the tenth are ignored. Otherwise every row is ("", 0).
    BestScoreTable table;

    bool ok() const { return status == BestScoreReadStatus::Read; }
};

// Lines end with LF or CR LF; a line feed after the last line is allowed. A file that
// starts with the UTF-8 byte-order mark or is valid UTF-8 with non-ASCII letters (a
// hand edit) is read as UTF-8 and written back in Windows-1250. An empty file (or one
// of blank lines only) gives the default table.
BestScoreReadResult parseBestScores(std::string_view fileBytes);
BestScoreReadResult readBestScoreFile(const std::filesystem::path& path);

// Whether a name can be stored in the file: Windows-1250 characters without line
// breaks or other control characters (a tab is allowed).
bool isStorableBestScoreName(std::string_view utf8Name);

// The file's bytes; nullopt when a name cannot be stored.
std::optional<std::string> formatBestScores(const BestScoreTable& table);

enum class BestScoreWriteStatus {
    Written,
    UnstorableName,   // nothing written
    CannotOpen,       // the temporary file could not be created
    WriteFailed,      // writing or replacing failed; the old file is untouched
    DiskFull,         // no room left for the new file; the old file is untouched
    Locked,           // another copy kept the lock without progress (syncBestScoreFile only)
    LockUnavailable,  // the lock file cannot be created or opened (syncBestScoreFile only)
    LockNotFile,      // `.lock` is a folder or a link (syncBestScoreFile only)
    FileRefused,      // the file on disk no longer reads (syncBestScoreFile only); not replaced
    LinkRefused,      // the file is a link that is not followed; nothing written
};

// Replaces the file as a whole, so a failure never leaves it half written.
BestScoreWriteStatus writeBestScoreFile(const std::filesystem::path& path, const BestScoreTable& table);

// This copy's table merged with the file's: the rows the file holds beyond what this
// copy last read from it (`onFile`, compared row by row as name and score) are
// inserted into `mine` by insertBestScore, best first, so that the table keeps its ten
// best rows and the tie rule decides between equal scores. When `mine` is still what
// this copy read, the file's table is taken as it is (another copy may have cleared it).
BestScoreTable mergeBestScores(const BestScoreTable& onFile, const BestScoreTable& mine, const BestScoreTable& fileNow);

struct BestScoreSyncResult {
    BestScoreWriteStatus status = BestScoreWriteStatus::Written;
    BestScoreReadResult refusal;  // FileRefused: why the file on disk was refused
};

// Under the DATA/ lock: reads the file, merges, writes. On Written `table` and
// `onFile` become the table as written; otherwise both stay as they were. A missing
// file is written anew; without `onFile` (nothing read yet) the file's rows all count
// as new.
BestScoreSyncResult syncBestScoreFile(const std::filesystem::path& path, BestScoreTable& table,
                                      std::optional<BestScoreTable>& onFile);

// The file the run script creates when DATA/skore.dat is missing: the cleared table.
std::string defaultBestScoreFileContents();

}  // namespace numira
