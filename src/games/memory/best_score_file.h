// DATA/skore.dat, the memory game's ten best results: two lines per row (the name,
// then the score as a signed decimal number), row 0 (the lowest score) first and row 9
// (the best) last, no line feed after the last line. Windows-1250 bytes on disk.
// The file is read line by line, so names with inner blanks survive.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "games/memory/best_score_table.h"

namespace numira {

inline constexpr const char* kBestScoreFilePath = "DATA/skore.dat";
inline constexpr const char* kBestScoreOpenMessage = "Chyba pri otváraní súboru: DATA/skore.dat !";
inline constexpr const char* kBestScoreCloseMessage = "Chyba pri zatváraní súboru: DATA/skore.dat !";
// For a file that can be read but holds something the program never writes.
inline constexpr const char* kBestScoreContentsMessage = "Chybný obsah súboru: DATA/skore.dat !";

enum class BestScoreReadStatus {
    Read,
    CannotOpen,     // missing or unreadable
    BadName,        // a name line holds a control character or a byte Windows-1250 leaves undefined
    BadScore,       // a score line is not a signed decimal number in the 32-bit range
    RowCutShort,    // the file ends after a name line
};

struct BestScoreReadResult {
    BestScoreReadStatus status = BestScoreReadStatus::CannotOpen;
    int line = 0;  // the first faulty line (1-based) for BadName, BadScore and RowCutShort
    // Read: the rows the file holds; a file with fewer than ten rows leaves the others
    // ("", 0), rows after the tenth are ignored. Otherwise every row is ("", 0).
    BestScoreTable table;

    bool ok() const { return status == BestScoreReadStatus::Read; }
};

// Lines end with LF or CR LF; a line feed after the last line is allowed.
BestScoreReadResult parseBestScores(std::string_view fileBytes);
BestScoreReadResult readBestScoreFile(const std::filesystem::path& path);

// Whether a name can be stored in the file: Windows-1250 characters without line
// breaks or other control characters (a tab is allowed).
bool isStorableBestScoreName(std::string_view utf8Name);

// The file's bytes; nullopt when a name cannot be stored.
std::optional<std::string> formatBestScores(const BestScoreTable& table);

enum class BestScoreWriteStatus {
    Written,
    UnstorableName,  // nothing written
    CannotOpen,      // the file could not be created: the program ends
    WriteFailed,     // writing or replacing failed; the old file is untouched
};

// Replaces the file as a whole, so a failure never leaves it half written.
BestScoreWriteStatus writeBestScoreFile(const std::filesystem::path& path, const BestScoreTable& table);

// The file the run script creates when DATA/skore.dat is missing: the cleared table.
std::string defaultBestScoreFileContents();

}  // namespace numira
