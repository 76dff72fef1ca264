// DATA/skore.dat: the format, reading faulty files, writing and robustness of the parser.
#include "games/memory/best_score_file.h"
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace numira {
namespace {

namespace fs = std::filesystem;

// Checks the best-score file from bytes to table and back, with fixed inputs and with random ones.
// The parser and the formatter mostly run on strings in memory; tests that need a real file work
// in a TemporaryFolder, which is removed with its contents when the test ends. The merge tests
// start from three tables: the one read earlier, this copy's own and the one now on file. They are
// combined first in memory by mergeBestScores, then by syncBestScoreFile on a real file with the
// lock on its folder.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the name it chose over the six X characters, so the pattern must be a
        // string that can be changed.
        std::string pattern = (fs::temp_directory_path() / "numira-skore-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    // Runs also when a failed ASSERT leaves the test early, so no folder stays behind.
    ~TemporaryFolder() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Binary mode and the stream buffer iterators keep line ends and blanks as they are on file. A
// file that cannot be opened gives an empty string.
std::string fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Covers the edge cases of both fields: letters beyond ASCII, an empty name, a tab and a double
// blank inside names, and both ends of the int range. Eva's score stands last although it is the
// lowest, so a reader or writer that sorted the rows would fail the comparison. It is written as a
// subtraction because 2147483648 does not fit an int.
BestScoreTable sampleTable() {
    return {{{"Hrac10", -3},
             {"Mária Nová", 0},
             {"Ďuro", 2},
             {"Šťastný Ľuboš", 2},
             {"", 4},
             {"x\ty", 7},
             {"Žofia", 11},
             {"A  B", 30},
             {"Ivo", 2147483647},
             {"Eva", -2147483647 - 1}}};
}

// Ten rows with the given score line in row `badRow` (0-based).
std::string fileWithScoreLine(int badRow, const std::string& scoreLine) {
    std::string bytes;
    for (int row = 0; row < 10; ++row) {
        bytes += "n" + std::to_string(row) + "\n";
        bytes += row == badRow ? scoreLine : std::to_string(row);
        // The last score has no line feed after it, as in the files the program writes.
        if (row < 9) bytes += "\n";
    }
    return bytes;
}

TEST(BestScoreFile, DefaultContentsAreTheClearedTableBestLast) {
    EXPECT_EQ(defaultBestScoreFileContents(),
              "Hrac10\n0\nHrac9\n0\nHrac8\n0\nHrac7\n0\nHrac6\n0\nHrac5\n0\nHrac4\n0\nHrac3\n0\nHrac2\n0\nHrac1\n0");
    const BestScoreReadResult read = parseBestScores(defaultBestScoreFileContents());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.table, defaultBestScoreTable());
}

TEST(BestScoreFile, WrittenFileHoldsTwentyLinesInWindows1250AndReadsBack) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / "skore.dat";
    ASSERT_EQ(writeBestScoreFile(path, sampleTable()), BestScoreWriteStatus::Written);

    const std::string bytes = fileBytes(path);
    // Ten rows give twenty lines, and 19 line feeds stand between them.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 19);
    EXPECT_NE(bytes.back(), '\n');
    // The literal is split because a \x escape takes in all hex digits that follow: without the
    // break, the a of "astn" would become part of \x9D.
    EXPECT_TRUE(
        bytes.starts_with("Hrac10\n-3\nM\xE1ria Nov\xE1\n0\n\xCF"
                          "uro\n2\n\x8A\x9D"
                          "astn\xFD \xBC"
                          "ubo\x9A\n2\n"));
    EXPECT_TRUE(bytes.ends_with("\nIvo\n2147483647\nEva\n-2147483648"));

    const BestScoreReadResult read = readBestScoreFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.table, sampleTable());
}

TEST(BestScoreFile, AcceptsCrLfAndAFinalLineFeed) {
    std::string crlf = defaultBestScoreFileContents();
    // After the insertion the carriage return is at `at` and the line feed at `at + 1`. The search
    // goes on from `at + 2`, or it would find the same line feed for ever.
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
    for (const std::string& bytes : {crlf, crlf + "\r\n", defaultBestScoreFileContents() + "\n"}) {
        const BestScoreReadResult read = parseBestScores(bytes);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.table, defaultBestScoreTable());
    }
}

TEST(BestScoreFile, ShortFileLeavesEmptyRowsAndLongFileIsReadUpToTen) {
    // The two rows fill the table from row 0 upwards, in the order of the file; the rows left over
    // have an empty name and 0 points.
    const BestScoreReadResult shortRead = parseBestScores("Ada\n5\nBoris\n7\n");
    ASSERT_TRUE(shortRead.ok());
    EXPECT_EQ(shortRead.table[0], (BestScoreEntry{"Ada", 5}));
    EXPECT_EQ(shortRead.table[1], (BestScoreEntry{"Boris", 7}));
    for (int row = 2; row < 10; ++row) EXPECT_EQ(shortRead.table[row], (BestScoreEntry{"", 0}));

    // An empty file is the cleared table, not ten nameless rows.
    for (const char* empty : {"", "\n", " \r\n\n"}) {
        const BestScoreReadResult read = parseBestScores(empty);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.table, defaultBestScoreTable());
    }

    // "Broken" has no score and would be refused as a row cut short if it were read. The result is
    // ok, so reading ends after the tenth row.
    std::string longFile = defaultBestScoreFileContents() + "\nExtra\n99\nBroken";
    const BestScoreReadResult longRead = parseBestScores(longFile);
    ASSERT_TRUE(longRead.ok());
    EXPECT_EQ(longRead.table, defaultBestScoreTable());
}

TEST(BestScoreFile, RefusesFaultyLines) {
    struct Case {
        const char* what;
        std::string bytes;
        BestScoreReadStatus status;
        int line;
    };
    const Case cases[] = {
        {"letters", fileWithScoreLine(3, "abc"), BestScoreReadStatus::BadScore, 8},
        {"empty score", fileWithScoreLine(0, ""), BestScoreReadStatus::BadScore, 2},
        {"number and text", fileWithScoreLine(9, "12x"), BestScoreReadStatus::BadScore, 20},
        {"two numbers", fileWithScoreLine(2, "1 2"), BestScoreReadStatus::BadScore, 6},
        {"two signs", fileWithScoreLine(2, "+-4"), BestScoreReadStatus::BadScore, 6},
        {"plus alone", fileWithScoreLine(2, " + "), BestScoreReadStatus::BadScore, 6},
        {"escape in a name", "Ada\n5\nB\x1B[2Jo\n3", BestScoreReadStatus::BadName, 3},
        {"delete in a name", "Ada\x7F\n5", BestScoreReadStatus::BadName, 1},
        {"NUL in a name", std::string("A\0a\n5", 5), BestScoreReadStatus::BadName, 1},
        {"too large", fileWithScoreLine(5, "2147483648"), BestScoreReadStatus::BadScore, 12},
        {"too small", fileWithScoreLine(5, "-2147483649"), BestScoreReadStatus::BadScore, 12},
        {"lone minus", fileWithScoreLine(5, "-"), BestScoreReadStatus::BadScore, 12},
        {"name without score", "Ada\n5\nBoris", BestScoreReadStatus::RowCutShort, 3},
        {"name and line feed", "Ada\n5\nBoris\n", BestScoreReadStatus::RowCutShort, 3},
        {"blank line after the rows", "Ada\n5\n\n", BestScoreReadStatus::RowCutShort, 3},
        {"undefined byte", "Ad\x81\n5", BestScoreReadStatus::BadName, 1},
        {"control character", "Ada\n5\nB\x01o\n3", BestScoreReadStatus::BadName, 3},
        {"lone carriage return", "A\rB\n5", BestScoreReadStatus::BadName, 1},
    };
    for (const Case& c : cases) {
        const BestScoreReadResult read = parseBestScores(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.line, c.line) << c.what;
        // A refusal gives back no partial table: Ada's valid row before the fault is not in it
        // either.
        EXPECT_EQ(read.table, BestScoreTable{}) << c.what;
    }
}

// A table a teacher's editor saved in UTF-8, with or without the byte-order mark, reads
// as UTF-8 and is written back in Windows-1250.
TEST(BestScoreFile, HandEditsInUtf8AreReadAsUtf8) {
    for (const char* start : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(*start ? "with the mark" : "without the mark");
        const BestScoreReadResult read = parseBestScores(std::string(start) + "\xC5\xBDofia\n5\nBoris\n7");
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.table[0], (BestScoreEntry{"Žofia", 5}));
        EXPECT_EQ(read.table[1], (BestScoreEntry{"Boris", 7}));
        // The letter Ž takes two bytes in UTF-8 and one in Windows-1250, so the first row is 1 + 4
        // + 1 + 1 + 1 = 8 bytes long.
        EXPECT_EQ(formatBestScores(read.table)->substr(0, 8),
                  "\x8E"
                  "ofia\n5\n");
    }
    // Windows-1250 as the program writes it stays Windows-1250.
    EXPECT_EQ(parseBestScores("\x8E"
                              "ofia\n5")
                  .table[0]
                  .name,
              "Žofia");
    // UTF-8 of a letter Windows-1250 has not is refused.
    EXPECT_EQ(parseBestScores("\xEF\xBB\xBF\xE2\x82\xAC\xE2\x98\x83\n5").status, BestScoreReadStatus::BadName);
}

TEST(BestScoreFile, ScoresMayHaveBlanksAround) {
    const BestScoreReadResult read = parseBestScores(fileWithScoreLine(4, " \t-12 "));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.table[4].score, -12);
}

// Hand edits of a score line: blanks around it and a sign.
TEST(BestScoreFile, ReadsHandEditedScores) {
    const BestScoreReadResult read = parseBestScores(fileWithScoreLine(2, " +4\t"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.table[2].score, 4);
}

TEST(BestScoreFile, MissingFileOrFolderCannotBeOpened) {
    TemporaryFolder folder;
    EXPECT_EQ(readBestScoreFile(folder.path() / "skore.dat").status, BestScoreReadStatus::CannotOpen);
    // The folder exists, so the status differs from that of a missing file.
    EXPECT_EQ(readBestScoreFile(folder.path()).status, BestScoreReadStatus::NotRegularFile);
    // The writer does not create the missing DATA folder.
    EXPECT_EQ(writeBestScoreFile(folder.path() / "DATA" / "skore.dat", sampleTable()),
              BestScoreWriteStatus::CannotOpen);
}

TEST(BestScoreFile, UnstorableNamesAreNotWrittenAndKeepTheOldFile) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / "skore.dat";
    ASSERT_EQ(writeBestScoreFile(path, defaultBestScoreTable()), BestScoreWriteStatus::Written);
    // A line break would split the name over two lines and shift the rows after it. The emoji and
    // the ruble sign have no code in Windows-1250, and the last name ends in the middle of a UTF-8
    // sequence.
    for (const char* name : {"line\nbreak", "emoji \xF0\x9F\x98\x80", "ruble \xE2\x82\xBD", "bad \xC3"}) {
        BestScoreTable table = defaultBestScoreTable();
        table[4].name = name;
        EXPECT_EQ(formatBestScores(table), std::nullopt) << name;
        EXPECT_EQ(writeBestScoreFile(path, table), BestScoreWriteStatus::UnstorableName) << name;
    }
    // After four refused writes the file still has the bytes of the first one.
    EXPECT_EQ(fileBytes(path), defaultBestScoreFileContents());
}

// Whatever the bytes, the parser either refuses them with a line inside the file or
// yields a table that the writer stores and that reads back the same.
void expectSoundParse(const std::string& bytes) {
    // A failed ASSERT in this helper leaves the helper alone, so the loops that call it go on with
    // their next input.
    const BestScoreReadResult read = parseBestScores(bytes);
    if (!read.ok()) {
        // The last line needs no line feed, hence the 1; empty input counts as one line.
        const auto lines = 1 + std::count(bytes.begin(), bytes.end(), '\n');
        EXPECT_GE(read.line, 1);
        EXPECT_LE(read.line, lines);
        return;
    }
    const std::optional<std::string> written = formatBestScores(read.table);
    ASSERT_TRUE(written.has_value());
    // Tables are compared rather than bytes, because accepted input may differ from what the
    // writer makes of it, for example in line ends or in blanks around a score.
    const BestScoreReadResult again = parseBestScores(*written);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.table, read.table);
}

TEST(BestScoreFileRobustness, EveryTruncationOfAValidFile) {
    const std::string full = *formatBestScores(sampleTable());
    // The lengths run from the empty file to the full one. A cut may leave a faulty row or a valid
    // shorter one: "Hrac10\n-" has a lone minus for a score, while one byte more gives the score
    // -3.
    for (std::size_t length = 0; length <= full.size(); ++length) expectSoundParse(full.substr(0, length));
}

TEST(BestScoreFileRobustness, RandomBytesAndMutations) {
    // The fixed seed gives the same inputs in every run, so a failure can be repeated.
    std::mt19937 random(2024);
    // The line feed stands twice to be drawn more often, which gives the input more lines. The
    // last characters include bytes that names may not contain.
    const std::string alphabet = "0123456789-+ \t\r\n\nabcHrac\x8A\x81\x01\xFF";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        // Lengths go from 0 to 119. Even rounds draw from the alphabet, which comes closer to real
        // rows; odd rounds use any byte value.
        const int length = static_cast<int>(random() % 120);
        for (int i = 0; i < length; ++i)
            bytes += round % 2 == 0 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
        expectSoundParse(bytes);
    }
    const std::string valid = *formatBestScores(sampleTable());
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = valid;
        // One to three bytes of a valid file are replaced, so most of it stays well formed and the
        // parser gets past the first rows.
        for (int flips = 1 + static_cast<int>(random() % 3); flips > 0; --flips)
            bytes[random() % bytes.size()] = alphabet[random() % alphabet.size()];
        expectSoundParse(bytes);
    }
}

// The rows of the default table with `added` put in by the game's own rule.
BestScoreTable withResults(std::initializer_list<std::pair<const char*, int>> added,
                           BestScoreTable table = defaultBestScoreTable()) {
    // The order of the list matters for equal scores, as a newer result goes below the older ones.
    // With Ada's 5 put into the default table, Hrac10 drops out of row 0 and Ada takes row 9. A
    // score that does not beat the lowest row is left out without notice.
    for (const auto& [name, score] : added) insertBestScore(table, name, score);
    return table;
}

TEST(MergeBestScores, KeepsTheResultsOfBothCopies) {
    struct Case {
        const char* what;
        BestScoreTable mine;
        BestScoreTable fileNow;
        BestScoreTable expected;
    };
    // The common starting point: what either copy has beyond this table counts as its new results.
    const BestScoreTable read = withResults({{"Ada", 5}});
    // With twelve new rows the scores are 11 to 16 and 21 to 26, and the ten best are 13 to 16 and
    // 21 to 26; a, b and Ada drop out. Equal name and score in both copies are two separate
    // results, so Eva stands there twice.
    const Case cases[] = {
        {"nothing new anywhere", read, read, read},
        {"only this copy", withResults({{"Boris", 7}}, read), read, withResults({{"Boris", 7}}, read)},
        {"only the other copy", read, withResults({{"Cyril", 3}}, read), withResults({{"Cyril", 3}}, read)},
        {"both copies", withResults({{"Boris", 7}}, read), withResults({{"Cyril", 3}, {"Dana", 9}}, read),
         withResults({{"Boris", 7}, {"Dana", 9}, {"Cyril", 3}}, read)},
        // Of equal scores, the other copy's come in as the newer results, below this copy's.
        {"a tie", withResults({{"Boris", 4}}, read), withResults({{"Cyril", 4}}, read),
         withResults({{"Boris", 4}, {"Cyril", 4}}, read)},
        {"the same name and score in both", withResults({{"Eva", 6}}, read), withResults({{"Eva", 6}}, read),
         withResults({{"Eva", 6}, {"Eva", 6}}, read)},
        // The table keeps its ten best rows.
        {"more than ten new rows",
         withResults({{"a", 11}, {"b", 12}, {"c", 13}, {"d", 14}, {"e", 15}, {"f", 16}}, read),
         withResults({{"g", 21}, {"h", 22}, {"i", 23}, {"j", 24}, {"k", 25}, {"l", 26}}, read),
         withResults({{"a", 11},
                      {"b", 12},
                      {"c", 13},
                      {"d", 14},
                      {"e", 15},
                      {"f", 16},
                      {"l", 26},
                      {"k", 25},
                      {"j", 24},
                      {"i", 23},
                      {"h", 22},
                      {"g", 21}},
                     read)},
        {"cleared in the other copy, nothing new here", read, defaultBestScoreTable(), defaultBestScoreTable()},
        // Cleared here: what the other copy added since still comes in.
        {"cleared in this copy", defaultBestScoreTable(), withResults({{"Cyril", 3}}, read),
         withResults({{"Cyril", 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mergeBestScores(read, c.mine, c.fileNow), c.expected);
    }
}

TEST(SyncBestScoreFile, MergesUnderTheLockAndWaitsForNobodyForever) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / "skore.dat";
    ASSERT_EQ(writeBestScoreFile(path, withResults({{"Ada", 5}})), BestScoreWriteStatus::Written);
    // The table as this copy last saw it on file. The sync needs it to tell the new results of
    // both sides from the old ones.
    std::optional<BestScoreTable> onFile = readBestScoreFile(path).table;
    BestScoreTable mine = withResults({{"Boris", 7}}, *onFile);
    // Another copy added a result after this copy read the file.
    ASSERT_EQ(writeBestScoreFile(path, withResults({{"Cyril", 3}}, *onFile)), BestScoreWriteStatus::Written);

    // A short wait, so that the attempt against the held lock ends soon.
    setDataLockTimeout(std::chrono::milliseconds(100));
    {
        // The lock lasts until the end of this block, so the next sync after it can get through.
        const std::optional<DataFolderLock> other = DataFolderLock::acquire(folder.path());
        ASSERT_TRUE(other.has_value());
        const BestScoreTable before = mine;
        EXPECT_EQ(syncBestScoreFile(path, mine, onFile).status, BestScoreWriteStatus::Locked);
        // A sync that does not get the lock leaves this copy's table as it was, and Boris's result
        // is still there for the next attempt.
        EXPECT_EQ(mine, before);
    }
    setDataLockTimeout(std::chrono::milliseconds(0));

    ASSERT_EQ(syncBestScoreFile(path, mine, onFile).status, BestScoreWriteStatus::Written);
    // Ada was known to both copies and comes in once; Boris comes from this copy and Cyril from
    // the file.
    const BestScoreTable expected = withResults({{"Ada", 5}, {"Boris", 7}, {"Cyril", 3}});
    EXPECT_EQ(readBestScoreFile(path).table, expected);
    EXPECT_EQ(mine, expected);
    // The remembered table has to move on with the file. If it still held Ada alone, the next
    // merge would take Boris and Cyril for new results of both sides and enter them twice.
    EXPECT_EQ(onFile, expected);

    // A file that no longer reads is not replaced.
    std::ofstream(path, std::ios::binary) << "Ada\n5x";
    // The temporary stream above is closed at the end of its statement, so the bytes are on file
    // before the sync reads them.
    const BestScoreSyncResult refused = syncBestScoreFile(path, mine, onFile);
    EXPECT_EQ(refused.status, BestScoreWriteStatus::FileRefused);
    EXPECT_EQ(refused.refusal.line, 2);
    EXPECT_EQ(fileBytes(path), "Ada\n5x");
    // A file that is gone is written anew.
    fs::remove(path);
    EXPECT_EQ(syncBestScoreFile(path, mine, onFile).status, BestScoreWriteStatus::Written);
    // The three results are still there, so the refused sync did not change this copy's table.
    EXPECT_EQ(readBestScoreFile(path).table, expected);
}

}  // namespace
}  // namespace numira
