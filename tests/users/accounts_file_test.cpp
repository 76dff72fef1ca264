// DATA/users.dat: exact bytes written, round trips, the forms of file that are read,
// the ones that are refused, and writing on disk.
#include "users/accounts_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "platform/atomic_file.h"
#include "users/password_hash.h"

namespace numira {
namespace {

// A real hash at the lowest cost, as the tests' accounts hold.
const std::string& minimumCostHash() {
    // Hashed on the first call and then shared, since a new hash for every use would cost time.
    // The cost has to be lowered before hashPassword runs. A hashing that fails gives an empty
    // text.
    static const std::string hash = [] {
        setPasswordHashCostForTests();
        return hashPassword("tajne").value_or("");
    }();
    return hash;
}

// The default points match those of recordLines, so a record made with the same login name formats
// to just the bytes that recordLines gives. The texts here are UTF-8, those there are
// Windows-1250.
UserRecord record(std::string login, BestPoints points = {1, 2, 3, 4, 5}) {
    return {"Ján", "Novák", "6.B", std::move(login), "tajne", points};
}

UserList listOf(std::initializer_list<UserRecord> records) { return UserList(records); }

// The parser puts each record it reads at the head of the list, so a list comes back from its file
// in reverse. The round-trip tests compare with this.
UserList reversed(const UserList& users) { return UserList(users.rbegin(), users.rend()); }

// One record as the program writes it; `end` follows the topic-5 points.
std::string recordLines(std::string_view login, std::string_view points5 = "5", std::string_view end = "") {
    // Nothing follows the last number unless `end` asks for it, because the program writes line
    // feeds between lines and not after the last one. Tests that put two records together pass
    // "\n" for the first.
    return "J\xE1n\nNov\xE1k\n6.B\n" + std::string(login) + "\ntajne\n1\n2\n3\n4\n" + std::string(points5) +
           std::string(end);
}

TEST(FormatAccountsFile, OneRecordIsTenLinesWithoutFinalLineFeed) {
    const AccountsFormatResult formatted = formatAccountsFile(listOf({record("jano")}));
    ASSERT_TRUE(formatted.ok());
    EXPECT_EQ(formatted.bytes, recordLines("jano"));
    // Ten lines need nine separators, so a tenth line feed would be a final one.
    EXPECT_EQ(std::count(formatted.bytes.begin(), formatted.bytes.end(), '\n'), 9);
}

TEST(FormatAccountsFile, RecordsInListOrderSeparatedByLineFeeds) {
    const AccountsFormatResult formatted = formatAccountsFile(listOf({record("eva"), record("jano")}));
    ASSERT_TRUE(formatted.ok());
    // Writing keeps the order of the list; the turning round happens on reading.
    EXPECT_EQ(formatted.bytes, recordLines("eva", "5", "\n") + recordLines("jano"));
}

TEST(FormatAccountsFile, EmptyListIsAnEmptyFile) {
    const AccountsFormatResult formatted = formatAccountsFile({});
    ASSERT_TRUE(formatted.ok());
    EXPECT_EQ(formatted.bytes, "");
    // No bytes at all are a valid list of nobody, not a record cut short.
    const AccountsReadResult read = parseAccountsFile("");
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.users.empty());
}

TEST(FormatAccountsFile, SlovakLettersAreWindows1250OnDisk) {
    UserRecord pupil{"Ľubomír", "Šťastný", "5.A", "ľubo", "čaj", {0, -3, 0, 0, 2147483647}};
    const AccountsFormatResult formatted = formatAccountsFile(listOf({pupil}));
    ASSERT_TRUE(formatted.ok());
    // The literal is split where a letter that is also a hexadecimal digit follows an escape.
    // Written together, "\x9D" and the "a" of "astn" would be read as one longer escape.
    EXPECT_EQ(formatted.bytes,
              "\xBCubom\xEDr\n"  // Ľubomír
              "\x8A\x9D"
              "astn\xFD\n"  // Šťastný
              "5.A\n"
              "\xBE"
              "ubo\n"  // ľubo
              "\xE8"
              "aj\n"  // čaj
              "0\n-3\n0\n0\n2147483647");
    const AccountsReadResult read = parseAccountsFile(formatted.bytes);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.users.size(), 1u);
    // The parser gives UTF-8 back, so the record compares equal to the source text and not to the
    // bytes on disk.
    EXPECT_EQ(read.users[0], pupil);
}

// An accounts file a teacher's editor saved in UTF-8, with or without the byte-order
// mark, reads as UTF-8 (not as garbled letters) and is written back in Windows-1250.
TEST(ParseAccountsFile, HandEditsInUtf8AreReadAsUtf8) {
    const UserRecord pupil{"Ľubomír", "Šťastný", "5.A", "ľubo", "čaj", {0, -3, 0, 0, 7}};
    const std::string utf8 = "Ľubomír\nŠťastný\n5.A\nľubo\nčaj\n0\n-3\n0\n0\n7";
    for (const std::string& file : {utf8, "\xEF\xBB\xBF" + utf8}) {
        const AccountsReadResult read = parseAccountsFile(file);
        ASSERT_TRUE(read.ok());
        ASSERT_EQ(read.users.size(), 1u);
        EXPECT_EQ(read.users[0], pupil);
        // The name takes 7 bytes in Windows-1250 and the line feed makes 8; in UTF-8 the name
        // alone would take 9.
        EXPECT_EQ(formatAccountsFile(read.users).bytes.substr(0, 8), "\xBCubom\xEDr\n");
    }
    // A mark before ASCII only, and a character Windows-1250 has not.
    const AccountsReadResult ascii = parseAccountsFile("\xEF\xBB\xBFJan\nNovak\n6.B\njano\ntajne\n0\n0\n0\n0\n0");
    ASSERT_TRUE(ascii.ok());
    EXPECT_EQ(ascii.users[0].name, "Jan");
    const AccountsReadResult snowman = parseAccountsFile("J\xE2\x98\x83n\nNovak\n6.B\njano\ntajne\n0\n0\n0\n0\n0");
    ASSERT_FALSE(snowman.ok());
    EXPECT_EQ(snowman.problem->error, AccountsReadError::UndefinedByte);
    // Lines are counted from 1, and the problem is reported at the line that holds the character.
    EXPECT_EQ(snowman.problem->line, 1u);
}

TEST(AccountsFileRoundTrip, ReverseOrderEachCycle) {
    // Chosen for what a careless reader would alter: blanks at both ends of a name, a password of
    // three blanks, empty texts, a tab, a euro sign, a real hash, and the smallest and largest
    // number. The texts have to come back untrimmed.
    const UserList original = listOf({
        {"Ján", "Novák", "6.B", "Ján Novák", minimumCostHash(), {7, 0, 12, 3, 0}},
        {"  Eva ", "de la Cruz", "7. A", "eva", "   ", {-5, INT_MIN, INT_MAX, 0, 1}},
        {"", "", "", "prázdna", "", {0, 0, 0, 0, 0}},
        {"Ödön", "Ďuriš", "9.C", "odon", "€ 100 $ % \t tab", {10, 10, 12, 12, 10}},
    });
    const AccountsFormatResult first = formatAccountsFile(original);
    ASSERT_TRUE(first.ok());
    const AccountsReadResult once = parseAccountsFile(first.bytes);
    ASSERT_TRUE(once.ok());
    // One cycle of writing and reading turns the order round, the second restores it. Comparing
    // with `original` straight away would fail although nothing was lost.
    EXPECT_EQ(once.users, reversed(original));

    const AccountsFormatResult second = formatAccountsFile(once.users);
    ASSERT_TRUE(second.ok());
    const AccountsReadResult twice = parseAccountsFile(second.bytes);
    ASSERT_TRUE(twice.ok());
    EXPECT_EQ(twice.users, original);
}

TEST(ParseAccountsFile, AcceptedForms) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t records;
    };
    const std::string two = recordLines("eva", "5", "\n") + recordLines("jano");
    std::string crlf;
    // Puts a carriage return before every line feed and leaves the other bytes alone, so the file
    // has the same content with the other kind of line end.
    for (char c : two) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Case cases[] = {
        {"as written", two, 2},
        {"CR LF line ends", crlf, 2},
        {"CR LF and a final CR LF", crlf + "\r\n", 2},
        {"a trailing line feed", two + "\n", 2},
        {"trailing blank lines", two + "\n\n  \n\t\r\n", 2},
        {"only a line feed", "\n", 0},
        {"only blank lines", " \r\n\n", 0},
        {"numbers at the limits", recordLines("jano", "-2147483648"), 1},
        {"leading zeros and minus zero", recordLines("jano", "-007"), 1},
    };
    // Blank lines after the last record are passed over, and a file of nothing else holds no
    // accounts.
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const AccountsReadResult read = parseAccountsFile(testCase.bytes);
        // The texts after << are evaluated only when the assertion fails, so `problem` is not
        // touched when the file was read well.
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.problem->error) << " at " << read.problem->line;
        ASSERT_EQ(read.users.size(), testCase.records);
        if (testCase.records == 2) {
            EXPECT_EQ(read.users[0].login, "jano");  // the last record read is the head
            EXPECT_EQ(read.users[1].login, "eva");
            EXPECT_EQ(read.users[1].name, "Ján");
            EXPECT_EQ(read.users[1].bestPoints, (BestPoints{1, 2, 3, 4, 5}));
        }
    }
    EXPECT_EQ(parseAccountsFile(recordLines("jano", "-2147483648")).users[0].bestPoints[4], INT32_MIN);
    // Leading zeros do not make the number octal, and the sign is kept.
    EXPECT_EQ(parseAccountsFile(recordLines("jano", "-007")).users[0].bestPoints[4], -7);
}

// The accounts kept as the bytes they were read from or written as: each record reads
// back as the parser built it, and a record differing in any one field or number is
// told apart, whatever the file's encoding, line ends and hand edits.
TEST(AccountsBaseline, HoldsTheRecordsItWasMadeFrom) {
    const std::string two = recordLines("eva", "5", "\n") + recordLines("jano");
    std::string crlf;
    for (char c : two) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string utf8 = "Ľubomír\nŠťastný\n5.A\nľubo\nčaj\n0\n-3\n0\n0\n7\n" + recordLines("jano");
    // The numbers are meant to read as 1, 2, 3, 4 and 0. The bytes differ from what the program
    // would write for the same record, so a baseline that compared raw text instead of values
    // would fail here.
    const std::string handEdited = "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n+1\n 2\n3 \n\t4\t\n-0";
    // The case with the byte-order mark cuts jano's lines off the end together with the line feed
    // before them, which leaves one record without a final line feed.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Windows-1250 as written", two},
        {"CR LF line ends and trailing blank lines", crlf + "\r\n\n \n"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8.substr(0, utf8.size() - recordLines("jano").size() - 1)},
        {"UTF-8 without a mark, two records", utf8},
        {"hand-edited numbers", handEdited},
        {"an empty file", ""},
    };
    // Each edit has to change the record it is given, so no record in the cases may already hold
    // the new value, such as the class "6.C" or -1 for topic 5. The edits that use back() also
    // need a login name that is not empty.
    const std::vector<std::function<void(UserRecord&)>> edits = {
        [](UserRecord& r) { r.name = "Jan"; },         [](UserRecord& r) { r.surname += "á"; },
        [](UserRecord& r) { r.schoolClass = "6.C"; },   [](UserRecord& r) { r.login += "x"; },
        [](UserRecord& r) { r.password.clear(); },      [](UserRecord& r) { r.bestPoints[0] += 1; },
        [](UserRecord& r) { r.bestPoints[4] = -1; },
        // The same length in bytes and in letters: only the comparing of every byte tells.
        [](UserRecord& r) { r.login.back() = r.login.back() == 'q' ? 'r' : 'q'; },
        [](UserRecord& r) { r.bestPoints[2] = r.bestPoints[2] == 8 ? 9 : 8; },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        AccountsReadResult read = parseAccountsBytes(testCase.bytes);
        ASSERT_TRUE(read.ok());
        // A second baseline for the same list, made from freshly formatted bytes. The file it
        // stands for has the records in list order, while the file that was read has them in
        // reverse, yet both baselines have to number them as the list does.
        const AccountsBaseline written =
            AccountsBaseline::ofWritten(formatAccountsFile(read.users).bytes, read.users.size());
        // The cast gives both pointers the same type, without which the braces could not be made
        // into one list to loop over.
        for (const AccountsBaseline* baseline : {static_cast<const AccountsBaseline*>(&read.baseline), &written}) {
            ASSERT_EQ(baseline->size(), read.users.size());
            EXPECT_EQ(baseline->records(), read.users);
            EXPECT_TRUE(baseline->holds(read.users));
            for (std::size_t index = 0; index < read.users.size(); ++index) {
                for (std::size_t edit = 0; edit < edits.size(); ++edit) {
                    // Every edit starts from a new copy, so changes do not add up and one that
                    // went unnoticed cannot hide behind an earlier one.
                    UserRecord changed = read.users[index];
                    edits[edit](changed);
                    EXPECT_FALSE(baseline->holds(index, changed)) << "record " << index << ", edit " << edit;
                    UserList users = read.users;
                    users[index] = changed;
                    // The same change must also be seen when the whole list is compared, with
                    // every other record still equal.
                    EXPECT_FALSE(baseline->holds(users));
                }
            }
            // For the empty file this is the one check with a difference to find, since it has no
            // record to edit.
            UserList longer = read.users;
            insertAtHead(longer, record("nova"));
            EXPECT_FALSE(baseline->holds(longer));
        }
    }
}

// The hash that tells whether a file is still the one this copy knows, taken as the file
// is read piece by piece: every split of the bytes gives the one hash of them whole, and
// a change of any byte, or one byte more, gives another.
TEST(AccountsContentHash, EverySplitGivesTheHashOfTheWholeAndEveryByteCounts) {
    std::string bytes;
    // Neighbouring bytes differ and the first 251 do not repeat, because 37 and 251 have no common
    // factor. Bytes swapped or skipped at a split would therefore change the input of the hash.
    for (int index = 0; index < 300; ++index) bytes += static_cast<char>(index * 37 % 251);
    // Lengths and piece sizes lie at, just below and just above 8, 32 and 64, where a hash that
    // gathers its input in blocks would have to handle a part block.
    for (const std::size_t length : {0, 1, 7, 8, 31, 32, 33, 63, 64, 100, 300}) {
        const std::string_view whole = std::string_view(bytes).substr(0, length);
        const std::size_t hash = accountsContentHash(whole);
        for (const std::size_t piece : {1, 3, 8, 31, 32, 33, 65}) {
            AccountsContentHash pieces;
            // substr shortens the last piece to what is left. For length 0 nothing is added at
            // all, and the value must still be that of the empty text.
            for (std::size_t start = 0; start < length; start += piece) pieces.add(whole.substr(start, piece));
            EXPECT_EQ(pieces.value(), hash) << length << " bytes in pieces of " << piece;
        }
        for (std::size_t position = 0; position < length; ++position) {
            std::string changed(whole);
            // Turning one bit is the smallest possible change; it is tried at every position, the
            // part after the last full block included.
            changed[position] = static_cast<char>(changed[position] ^ 0x01);
            EXPECT_NE(accountsContentHash(changed), hash) << length << " bytes, byte " << position;
        }
        // A zero byte at the end must count as well, so a hash that filled up its last block with
        // zeros would also need the length.
        EXPECT_NE(accountsContentHash(std::string(whole) + '\0'), hash) << length << " bytes and a zero";
    }
}

// Points lines edited by hand: blanks around the number and a sign are taken.
TEST(ParseAccountsFile, HandEditedNumbers) {
    const AccountsReadResult read = parseAccountsFile("a\nb\nc\nd\ne\n+7\n 7\n7 \n\t-3\t\n +0 ");
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.problem->error) << " at " << read.problem->line;
    ASSERT_EQ(read.users.size(), 1u);
    EXPECT_EQ(read.users[0].bestPoints, (BestPoints{7, 7, 7, -3, 0}));
}

TEST(ParseAccountsFile, NegativeNumbersAreReadUnchanged) {
    const AccountsReadResult read = parseAccountsFile("a\nb\nc\nd\ne\n-1\n-20\n0\n-300\n-2147483647");
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.users.size(), 1u);
    // No value is raised to 0 or cut to a limit; the numbers pass through as they stand in the
    // file.
    EXPECT_EQ(read.users[0].bestPoints, (BestPoints{-1, -20, 0, -300, -2147483647}));
}

TEST(ParseAccountsFile, RefusedForms) {
    struct Case {
        const char* name;
        std::string bytes;
        AccountsReadError error;
        std::size_t line;
    };
    const std::string first = recordLines("eva", "5", "\n");
    auto withPoints3 = [&](std::string_view text) {
        return first + "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n1\n2\n" + std::string(text) + "\n4\n5";
    };
    // A record cut short is reported at its first line (11 for a second record), other errors at
    // the line itself: the repeated login name is the fourth line of the second record, 14. A bad
    // number at 18 wins over the cut that follows it. The text with the NUL byte is given its
    // length, 21, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"nine lines", "a\nb\nc\nd\ne\n1\n2\n3\n4", AccountsReadError::RecordCutShort, 1},
        {"one line", "Ján", AccountsReadError::RecordCutShort, 1},
        {"second record cut", first + "a\nb\nc\nd\ne", AccountsReadError::RecordCutShort, 11},
        {"second record cut after a line feed", first + "a\nb\nc\nd\ne\n1\n", AccountsReadError::RecordCutShort, 11},
        {"empty number", withPoints3(""), AccountsReadError::BadNumber, 18},
        {"trailing letters", withPoints3("12a"), AccountsReadError::BadNumber, 18},
        {"blank inside", withPoints3("1 2"), AccountsReadError::BadNumber, 18},
        {"two signs", withPoints3("+-5"), AccountsReadError::BadNumber, 18},
        {"sign apart from the digits", withPoints3("+ 5"), AccountsReadError::BadNumber, 18},
        {"plus alone", withPoints3(" + "), AccountsReadError::BadNumber, 18},
        {"only blanks", withPoints3("  "), AccountsReadError::BadNumber, 18},
        {"minus alone", withPoints3("-"), AccountsReadError::BadNumber, 18},
        {"decimal point", withPoints3("1.5"), AccountsReadError::BadNumber, 18},
        {"hexadecimal", withPoints3("0x10"), AccountsReadError::BadNumber, 18},
        {"above 32 bits", withPoints3("2147483648"), AccountsReadError::BadNumber, 18},
        {"below 32 bits", withPoints3("-2147483649"), AccountsReadError::BadNumber, 18},
        {"far too long", withPoints3("99999999999999999999999"), AccountsReadError::BadNumber, 18},
        {"bad number before a cut", withPoints3("x") + "\nextra", AccountsReadError::BadNumber, 18},
        {"carriage return inside a text", "a\nb\r\nc\nd\r\re\nf\n1\n2\n3\n4\n5",
         AccountsReadError::CarriageReturnInText, 4},
        {"log-in name twice", first + recordLines("eva"), AccountsReadError::DuplicateLogin, 14},
        {"undefined Windows-1250 byte", "a\nb\nc\nd\xD0\x81\ne\n1\n2\n3\n4\n5", AccountsReadError::UndefinedByte, 4},
        {"NUL in a name", first + std::string("J\0n\nb\nc\nd\ne\n1\n2\n3\n4\n5", 21),
         AccountsReadError::ControlCharacter, 11},
        {"escape in a surname", "a\nNov\x1B[31m\nc\nd\ne\n1\n2\n3\n4\n5", AccountsReadError::ControlCharacter, 2},
        {"bell in a class", "a\nb\n6\a\nd\ne\n1\n2\n3\n4\n5", AccountsReadError::ControlCharacter, 3},
        {"delete in a password", "a\nb\nc\nd\ntaj\x7Fne\n1\n2\n3\n4\n5", AccountsReadError::ControlCharacter, 5},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const AccountsReadResult read = parseAccountsFile(testCase.bytes);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.problem->error, testCase.error);
        EXPECT_EQ(read.problem->line, testCase.line);
        // One bad record refuses the whole file: the good one before it is not handed out, so a
        // caller cannot go on with half the accounts and write them back.
        EXPECT_TRUE(read.users.empty());
    }
}

// A damaged hash is no reason to refuse every other account: the file reads, the text
// stays as it was (and is written back unchanged), and nothing typed logs in with it,
// not even the damaged text itself.
TEST(ParseAccountsFile, DamagedHashIsKeptButLogsInNobody) {
    const std::string damaged[] = {"$argon2id$v=19$m=8,t=4294967295,p=1$c2FsdHNhbHQ$aGFzaA", "$argon2id$nonsense",
                                   "$argon2"};
    for (const std::string& hash : damaged) {
        SCOPED_TRACE(hash);
        // The damaged text stands in the second record, which becomes users[0] on reading; eva
        // with her plain password is users[1].
        const std::string bytes = recordLines("eva", "5", "\n") + "a\nb\nc\nd\n" + hash + "\n1\n2\n3\n4\n5";
        const AccountsReadResult read = parseAccountsFile(bytes);
        ASSERT_TRUE(read.ok());
        ASSERT_EQ(read.users.size(), 2u);
        EXPECT_EQ(read.users[0].password, hash);
        // A password in the clear matches when the same text is typed, as "tajne" does for eva
        // below. A text that begins like a hash must not fall back to that comparison, or the line
        // in the file would itself be a password.
        EXPECT_FALSE(recordPasswordMatches(read.users[0], hash));
        EXPECT_FALSE(recordPasswordMatches(read.users[0], ""));
        EXPECT_TRUE(recordPasswordMatches(read.users[1], "tajne"));
        // The list is turned round first to get back the order of the file, so that the bytes can
        // be compared directly.
        EXPECT_EQ(formatAccountsFile(reversed(read.users)).bytes, bytes);
    }
}

TEST(FormatAccountsFile, RefusesTextsItCannotStore) {
    struct Case {
        const char* name;
        AccountField field;
        std::string text;
        UnstorableTextReason reason;
    };
    const Case cases[] = {
        {"line feed in a name", AccountField::Name, "Ján\nNovák", UnstorableTextReason::LineBreak},
        {"carriage return in a password", AccountField::Password, "taj\rne", UnstorableTextReason::LineBreak},
        {"line feed at the end of a login", AccountField::Login, "jano\n", UnstorableTextReason::LineBreak},
        {"Cyrillic surname", AccountField::Surname, "Жуков", UnstorableTextReason::NotWindows1250},
        {"not UTF-8", AccountField::SchoolClass, "6.\xFF", UnstorableTextReason::NotWindows1250},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        UserRecord bad = record("jano");
        // The order of the pointers has to follow that of the AccountField values, since the
        // field's number is the index.
        std::string* const fields[] = {&bad.name, &bad.surname, &bad.schoolClass, &bad.login, &bad.password};
        *fields[static_cast<int>(testCase.field)] = testCase.text;
        // The bad record stands between two good ones. Index 1 shows that records are counted from
        // 0 in list order, and the empty `bytes` that eva's lines, already good, are not given out
        // either.
        const AccountsFormatResult formatted = formatAccountsFile(listOf({record("eva"), bad, record("ivo")}));
        ASSERT_FALSE(formatted.ok());
        EXPECT_EQ(formatted.bytes, "");
        EXPECT_EQ(formatted.problem->reason, testCase.reason);
        EXPECT_EQ(formatted.problem->recordIndex, 1u);
        EXPECT_EQ(formatted.problem->field, testCase.field);
    }
}

// Texts are looked at eight bytes at a time where these are plain: a byte that is not
// plain is found wherever it stands in a long text, when writing and when reading.
TEST(AccountsFileTexts, EveryByteOfALongTextIsLookedAt) {
    struct Case {
        const char* name;
        std::string byte;
        std::optional<UnstorableTextReason> written;  // nullopt: stored
        std::string stored;                           // its bytes on disk
        std::optional<AccountsReadError> read;        // reading those bytes back in a line
    };
    // For most cases `stored` holds the same character as `byte`, in Windows-1250. The lone 0x80
    // differs: it is no UTF-8, but in Windows-1250 it is the euro sign, so 0x81, which that code
    // page leaves undefined, is used for reading. The line feed has no stored form, as it would
    // begin a new line.
    const Case cases[] = {
        {"tab", "\t", std::nullopt, "\t", std::nullopt},
        {"blank", " ", std::nullopt, " ", std::nullopt},
        {"tilde", "~", std::nullopt, "~", std::nullopt},
        {"Slovak letter", "ľ", std::nullopt, "\xBE", std::nullopt},
        {"NUL", std::string(1, '\0'), UnstorableTextReason::ControlCharacter, std::string(1, '\0'),
         AccountsReadError::ControlCharacter},
        {"unit separator", "\x1F", UnstorableTextReason::ControlCharacter, "\x1F", AccountsReadError::ControlCharacter},
        {"DEL", "\x7F", UnstorableTextReason::ControlCharacter, "\x7F", AccountsReadError::ControlCharacter},
        {"carriage return", "\r", UnstorableTextReason::LineBreak, "\r", AccountsReadError::CarriageReturnInText},
        {"line feed", "\n", UnstorableTextReason::LineBreak, "", std::nullopt},
        {"a byte alone that is no UTF-8", "\x80", UnstorableTextReason::NotWindows1250, "\x81",
         AccountsReadError::UndefinedByte},
    };
    // 24 letters are three groups of eight. With the byte put in at each position from 0 to 23 it
    // stands at every place within a group; at position 8, for instance, it is the first of the
    // second group.
    const std::string plain = "abcdefghijklmnopqrstuvwx";
    for (const Case& c : cases) {
        for (std::size_t position = 0; position < plain.size(); ++position) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(position));
            UserRecord account = record("jano");
            account.password = plain.substr(0, position) + c.byte + plain.substr(position);
            const AccountsFormatResult formatted = formatAccountsFile(listOf({account}));
            if (c.written) {
                ASSERT_FALSE(formatted.ok());
                EXPECT_EQ(formatted.problem->reason, *c.written);
            } else {
                ASSERT_TRUE(formatted.ok());
                EXPECT_NE(formatted.bytes.find(plain.substr(0, position) + c.stored + plain.substr(position)),
                          std::string::npos);
            }
            // An empty `stored` means there is nothing to read back.
            if (c.stored.empty()) continue;
            // The record is put together by hand, because the writer refuses most of these bytes.
            // The password is its fifth line, which is where an error must be reported.
            const AccountsReadResult read =
                parseAccountsFile("J\xE1n\nNov\xE1k\n6.B\njano\n" + plain.substr(0, position) + c.stored +
                                  plain.substr(position) + "\n1\n2\n3\n4\n5");
            if (c.read) {
                ASSERT_FALSE(read.ok());
                EXPECT_EQ(read.problem->error, *c.read);
                EXPECT_EQ(read.problem->line, 5u);
            } else {
                ASSERT_TRUE(read.ok());
                EXPECT_EQ(read.users[0].password, account.password);
            }
        }
    }
}

// Gives each test a folder of its own under the system's temporary folder, so that tests running
// at the same time do not share a users.dat.
class AccountsFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place and creates the folder, so it needs text it may
        // write to; afterwards `pattern` holds the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-accounts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder / "users.dat";
    }
    void TearDown() override {
        // The fault outlives the test that set it, so it is taken back here, where it also happens
        // after a failed ASSERT. Left in place, it would make the writes of later tests fail.
        setAtomicWriteFault(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::string contents() const {
        // Binary, so that line ends are compared as they are on disk. A file that cannot be opened
        // gives an empty text.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    std::filesystem::path path;
};

TEST_F(AccountsFileOnDisk, WriteThenReadGivesTheRecordsReversed) {
    const UserList users = listOf({record("eva"), record("jano"), record("ivo")});
    const AccountsWriteResult written = writeAccountsFile(path, users);
    ASSERT_EQ(written.status, AccountsWriteStatus::Written);
    EXPECT_FALSE(written.refused.has_value());
    EXPECT_EQ(contents(), formatAccountsFile(users).bytes);

    const AccountsReadResult read = readAccountsFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.users, reversed(users));
}

TEST_F(AccountsFileOnDisk, RefusedTextLeavesTheFileAsItWas) {
    ASSERT_EQ(writeAccountsFile(path, listOf({record("eva")})).status, AccountsWriteStatus::Written);
    const std::string before = contents();
    UserRecord bad = record("jano");
    bad.password = "a\nb";
    // The refused record comes second, so a writer that sent out records one by one would already
    // have replaced eva by ivo.
    const AccountsWriteResult written = writeAccountsFile(path, listOf({record("ivo"), bad}));
    EXPECT_EQ(written.status, AccountsWriteStatus::TextRefused);
    ASSERT_TRUE(written.refused.has_value());
    EXPECT_EQ(written.refused->recordIndex, 1u);
    EXPECT_EQ(written.refused->field, AccountField::Password);
    EXPECT_EQ(contents(), before);
}

TEST_F(AccountsFileOnDisk, FailedWriteLeavesTheFileAsItWas) {
    ASSERT_EQ(writeAccountsFile(path, listOf({record("eva")})).status, AccountsWriteStatus::Written);
    const std::string before = contents();
    // Any result other than 0 makes the write fail, and `true` becomes 1. The fault is set only
    // after the first write, which has to succeed to leave a file to compare with.
    setAtomicWriteFault([](const std::filesystem::path&) { return true; });
    EXPECT_EQ(writeAccountsFile(path, listOf({record("ivo")})).status, AccountsWriteStatus::WriteFailed);
    EXPECT_EQ(contents(), before);
}

// A save formats the new file into the memory of the bytes it replaces: a file as read
// (in Windows-1250 with Slovak letters, or longer on disk in UTF-8 or with CR LF) holds
// the same list written again, while a longer list takes a new block. Either way the
// bytes are those of a file formatted anew.
TEST_F(AccountsFileOnDisk, ANewFileTakesTheMemoryOfTheFileItReplaces) {
    UserRecord slovak = record("lubo");
    slovak.name = "Ľubomír";
    slovak.surname = "Šťastný";
    // Formatted from the same three accounts that the cases read back, so this text serves both as
    // a file on disk and as the source of its CR LF form.
    const std::string written = formatAccountsFile(listOf({slovak, record("eva"), record("jano")})).bytes;
    std::string crlf;
    for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string utf8 = "Ľubomír\nŠťastný\n5.A\nľubo\nčaj\n0\n-3\n0\n0\n7\n" + recordLines("jano");
    const struct {
        const char* name;
        std::string onDisk;
        bool newAccount;  // the list written holds one account more than the file
        bool sameMemory;
    } cases[] = {
        {"Windows-1250 with Slovak letters", written, false, true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8.substr(0, utf8.size() - recordLines("jano").size() - 1),
         false, true},
        {"CR LF line ends", crlf, false, true},
        {"a new account", written, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // disk before the file is read.
        std::ofstream(path, std::ios::binary) << testCase.onDisk;
        AccountsReadResult read = readAccountsFile(path);
        ASSERT_TRUE(read.ok());
        // The list is copied before the memory is taken, since the baseline is empty after that
        // and can no longer supply the records.
        UserList users = read.users;
        if (testCase.newAccount) insertAtHead(users, record("nova"));
        AccountsFormatResult memory = read.baseline.takeMemory();
        EXPECT_TRUE(read.baseline.empty());
        // A block let go and a new one taken may lie at the same address: its size tells.
        const char* const oldBytes = memory.bytes.data();
        const std::size_t oldCapacity = memory.bytes.capacity();
        // The old address and size were noted before the move, as `memory` no longer owns the
        // block here. The old address is only compared, not read through.
        const AccountsFormatResult formatted = formatAccountsFile(users, std::move(memory));
        // Formatted without old memory, as the measure for the other: leftovers of the replaced
        // file, which may be longer than the new one, would show as a difference in the bytes or
        // in the record starts.
        const AccountsFormatResult anew = formatAccountsFile(users);
        EXPECT_EQ(formatted.bytes, anew.bytes);
        EXPECT_EQ(formatted.recordStarts, anew.recordStarts);
        // UTF-8 letters and CR LF make the old file longer than its new form, so the new one fits
        // into the same block. One account more does not fit, and a new block is taken.
        EXPECT_EQ(formatted.bytes.data() == oldBytes && formatted.bytes.capacity() == oldCapacity, testCase.sameMemory);
    }
}

TEST_F(AccountsFileOnDisk, MissingFileOrFolder) {
    const AccountsReadResult missing = readAccountsFile(path);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.problem->error, AccountsReadError::OpenFailed);
    // The folder DATA was not created, and writing does not create it: even an empty list is
    // refused, with a status different from that of a write that fails later.
    EXPECT_EQ(writeAccountsFile(folder / "DATA" / "users.dat", {}).status, AccountsWriteStatus::OpenFailed);
}

TEST_F(AccountsFileOnDisk, FolderInsteadOfFileIsNotRead) {
    const AccountsReadResult read = readAccountsFile(folder);
    ASSERT_FALSE(read.ok());
    // A folder has an error of its own, apart from the one for a path where nothing exists.
    EXPECT_EQ(read.problem->error, AccountsReadError::NotRegularFile);
}

}  // namespace
}  // namespace numira
