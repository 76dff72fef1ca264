// The CSV export: RFC 4180 quoting with ";", the byte-order mark, the header, the rows;
// the command line's export read back by Python's csv module.
#include <gtest/gtest.h>

#include "platform/scripted/qt_test_environment.h"
#include "support/work_dir.h"
#include "teacher/class_fixture.h"
#include "teacher/overview_csv.h"
#include "teacher/program_run.h"
#include "users/accounts_file.h"

namespace numira {
namespace {

using testing::runProgram;
using testing::shellQuoted;
using testing::WorkDir;

TEST(QuoteCsvField, QuotesOnlyWhatNeedsIt) {
    // A quote, the separator, CR or LF each cause quoting, and quotes inside are doubled. An empty
    // field stays empty, without quotes.
    const std::pair<const char*, const char*> cases[] = {
        {"Novák", "Novák"},
        {"", ""},
        {"a,b", "a,b"},  // "," is no separator here
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& [field, quoted] : cases) EXPECT_EQ(quoteCsvField(field), quoted) << field;
    // Which character needs quoting follows the separator passed in; the cases above rely on the
    // default ";".
    EXPECT_EQ(quoteCsvField("a,b", ','), "\"a,b\"");
}

TEST(OverviewCsv, BomHeaderAndOneRowPerPupilInTheOrderGiven) {
    testing::ensureQtApplication();
    UserList users = testing::threeClasses();
    // Puts the separator and quotes into a real row. The surname still begins with "Šimko", so the
    // row stays last in 5.A.
    users[0].surname = "Šimko; \"ml.\"";
    const ClassOverview overview = buildClassOverview(users);
    // The overview holds all seven pupils; overviewCsv writes just the rows whose indexes it is
    // given, in that order, so the class filter lies entirely in overviewOrder.
    const std::string csv = overviewCsv(overview, overviewOrder(overview, OverviewColumn::SchoolClass, "5.A"));
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Trieda;Priezvisko;Meno;Prihlasovacie meno;Téma 1;Téma 2;Téma 3;Téma 4;Téma 5;Spolu\r\n"
              "5.A;Cibuľa;Peter;cibula;4;4;6;6;2;22\r\n"
              "5.A;Čierna;Anna;cierna;10;8;12;0;5;35\r\n"
              "5.A;sova;Oto;sova;3;0;1;0;0;4\r\n"
              "5.A;\"Šimko; \"\"ml.\"\"\";Eva;simko;0;0;0;0;0;0\r\n");
}

TEST(DefaultExportFileName, NamesTheClassAndTheDate) {
    // 2026-12-18 12:00 UTC is that day in every time zone within ±11 hours.
    constexpr std::int64_t kNoon = 1797595200;
    EXPECT_EQ(defaultExportFileName(std::string("5.A"), kNoon, "csv"), "numira-5.A-2026-12-18.csv");
    EXPECT_EQ(defaultExportFileName(std::nullopt, kNoon, "pdf"), "numira-vsetky-triedy-2026-12-18.pdf");
    // The slash would split the name into a folder and a file, so it becomes "_", as does the
    // blank; the dot in "5.A" is kept.
    EXPECT_EQ(defaultExportFileName(std::string("5/A B"), kNoon, "csv"), "numira-5_A_B-2026-12-18.csv");
}

// Exports from the real program, run on a prepared data folder, and reads the file back with a CSV
// parser that shares no code with the writer. SetUp gives one pupil a name with quotes and ";", so
// a quoting mistake would shift or damage that row's fields. Rows are compared after parsing,
// which is why the expected text shows the name without the quoting of the file.
class CsvExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeDefaultDataFiles();
        UserList users = testing::threeClasses();
        users[2].name = "Anna \"Anka\"; st.";
        const AccountsFormatResult formatted = formatAccountsFile(users);
        ASSERT_TRUE(formatted.ok());
        folder.writeFile("DATA/users.dat", formatted.bytes);
    }

    // The export's rows as Python's csv module reads them, one line per row with "|"
    // between the fields.
    std::string readBackWithPython(const std::filesystem::path& file) {
        // The utf-8-sig encoding drops the byte-order mark, which would otherwise stick to the
        // first header, and newline='' leaves line ends to the csv module. Joining with "|" is
        // unambiguous because no field in the fixture contains one.
        const std::string script =
            "import csv,sys\n"
            "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
            "    for row in csv.reader(f, delimiter=';'):\n"
            "        print('|'.join(row))\n";
        const std::filesystem::path out = folder.path() / "rows.txt";
        const testing::ProgramOutcome run = testing::runShell(
            "python3 -c " + shellQuoted(script) + " " + shellQuoted(file.string()) + " >" + shellQuoted(out.string()),
            folder.path());
        // A failure is recorded but the function goes on, since it has to return a string.
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return testing::readWholeFile(out);
    }

    WorkDir folder;
};

TEST_F(CsvExportCommand, EveryClassReadsBackWithTheSameRows) {
    const std::filesystem::path file = folder.path() / "export.csv";
    // Without --class all seven pupils are exported, by class and then by surname.
    const testing::ProgramOutcome run = runProgram(
        "--data " + shellQuoted(folder.path().string()) + " --export-csv " + shellQuoted(file.string()), folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBackWithPython(file),
              "Trieda|Priezvisko|Meno|Prihlasovacie meno|Téma 1|Téma 2|Téma 3|Téma 4|Téma 5|Spolu\n"
              "5.A|Cibuľa|Peter|cibula|4|4|6|6|2|22\n"
              "5.A|Čierna|Anna \"Anka\"; st.|cierna|10|8|12|0|5|35\n"
              "5.A|sova|Oto|sova|3|0|1|0|0|4\n"
              "5.A|Šimko|Eva|simko|0|0|0|0|0|0\n"
              "5.B|Adamec|Jozef|adamec|10|10|12|12|10|54\n"
              "5.B|Zeman|Ivan|zeman|5|5|6|6|5|27\n"
              "6.A|Horák|Marta|horak|1|2|3|4|5|15\n");
}

TEST_F(CsvExportCommand, OneClass) {
    const std::filesystem::path file = folder.path() / "trieda.csv";
    // Here the path follows "=": the shell joins the quoted part to the option, so the program
    // receives a single argument.
    const testing::ProgramOutcome run = runProgram("--data " + shellQuoted(folder.path().string()) +
                                                       " --export-csv=" + shellQuoted(file.string()) + " --class 5.B",
                                                   folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBackWithPython(file),
              "Trieda|Priezvisko|Meno|Prihlasovacie meno|Téma 1|Téma 2|Téma 3|Téma 4|Téma 5|Spolu\n"
              "5.B|Adamec|Jozef|adamec|10|10|12|12|10|54\n"
              "5.B|Zeman|Ivan|zeman|5|5|6|6|5|27\n");
}

TEST_F(CsvExportCommand, FailuresSayWhatAndEndWithOne) {
    struct Case {
        const char* what;
        std::string arguments;
        const char* message;
    };
    const std::string data = "--data " + shellQuoted(folder.path().string());
    // Each message is searched for as a part of the error output. An unknown class is an error,
    // not a file with just a header, and a folder without accounts fails with the name of the file
    // that could not be opened.
    const Case cases[] = {
        {"unknown class", data + " --export-csv x.csv --class 9.Z", "Triedu 9.Z nemá žiadny účet."},
        {"unwritable file", data + " --export-csv " + shellQuoted((folder.path() / "no/such/folder.csv").string()),
         "sa nepodarilo zapísať."},
        {"no accounts file", "--data " + shellQuoted((folder.path() / "nowhere").string()) + " --export-csv x.csv",
         "Chyba pri otváraní súboru: DATA/users.dat !"},
    };
    for (const Case& c : cases) {
        // The program runs in the test's folder, so the relative x.csv would appear there.
        const testing::ProgramOutcome run = runProgram(c.arguments, folder.path());
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.what << ": " << run.errors;
    }
    // Neither failed run that named x.csv may leave a file behind, not even an empty one.
    EXPECT_FALSE(folder.exists("x.csv"));
}

}  // namespace
}  // namespace numira
