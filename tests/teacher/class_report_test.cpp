// The printed overview: the school year line, and the PDF written by the command line
// and by the dialog, read back with pdftotext (poppler-utils): every pupil, every
// average, one page per class, a long class continued on a second page.
#include <gtest/gtest.h>

#include "support/work_dir.h"
#include "teacher/class_fixture.h"
#include "teacher/class_report.h"
#include "teacher/program_run.h"
#include "teacher/teacher_flows.h"
#include "users/accounts_file.h"

namespace numira {
namespace {

using testing::runProgram;
using testing::shellQuoted;
using testing::WorkDir;

// Noon UTC of a day is that day in every time zone within ±11 hours.
constexpr std::int64_t kDecember18 = 1797595200;  // 2026-12-18
// Seconds in a day; adding whole multiples to kDecember18 stays at noon UTC, so the date remains
// the same across those time zones.
constexpr std::int64_t kDay = 86400;

// From 18 December, 73 days on is 1 March, past New Year but in the same school year. Going back
// 108 days gives 1 September, the first day of 2026/2027, and 109 days gives 31 August, which
// still belongs to 2025/2026.
TEST(SchoolYearLine, TheYearStartsInSeptember) {
    EXPECT_EQ(schoolYearLine(kDecember18), "školský rok 2026/2027, 18. 12. 2026");
    EXPECT_EQ(schoolYearLine(kDecember18 + 73 * kDay), "školský rok 2026/2027, 1. 3. 2027");
    EXPECT_EQ(schoolYearLine(kDecember18 - 108 * kDay), "školský rok 2026/2027, 1. 9. 2026");
    EXPECT_EQ(schoolYearLine(kDecember18 - 109 * kDay), "školský rok 2025/2026, 31. 8. 2026");
}

// Runs the program's PDF export as a separate process on a data folder of its own. Accounts are
// written first, exportPdf starts the program on that folder, and read turns the PDF back into
// plain text and a page count. The tests therefore see only what ends up on paper, and they search
// the whole text, not single pages.
class PdfExport : public ::testing::Test {
protected:
    void SetUp() override { writeAccounts(testing::threeClasses()); }

    // Replaces the accounts the program will find, so a test can call it again after SetUp. A
    // failed ASSERT only leaves this function: from SetUp the test body is then skipped, but a
    // test that calls it directly carries on.
    void writeAccounts(const UserList& users) {
        folder.writeDefaultDataFiles();
        const AccountsFormatResult formatted = formatAccountsFile(users);
        ASSERT_TRUE(formatted.ok());
        folder.writeFile("DATA/users.dat", formatted.bytes);
    }

    // The PDF's text (pdftotext) and its number of pages (pdfinfo).
    std::pair<std::string, int> read(const std::filesystem::path& pdf) {
        // Both files are reused by each call, so the text is read into memory before returning.
        const std::filesystem::path text = folder.path() / "text.txt";
        const std::filesystem::path info = folder.path() / "info.txt";
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns something.
        EXPECT_EQ(testing::runShell("pdftotext " + shellQuoted(pdf.string()) + " " + shellQuoted(text.string()),
                                    folder.path())
                      .exitCode,
                  0);
        EXPECT_EQ(
            testing::runShell("pdfinfo " + shellQuoted(pdf.string()) + " >" + shellQuoted(info.string()), folder.path())
                .exitCode,
            0);
        const std::string details = testing::readWholeFile(info);
        const std::size_t at = details.find("Pages:");
        // Skips the six characters of "Pages:"; stoi passes over the blanks and stops after the
        // digits. Without that line the count is -1, which fails the caller's comparison instead
        // of throwing.
        const int pages = at == std::string::npos ? -1 : std::stoi(details.substr(at + 6));
        return {testing::readWholeFile(text), pages};
    }

    // The extra options are appended unquoted, so they must begin with a blank and be quoted by
    // the caller where needed.
    testing::ProgramOutcome exportPdf(const std::filesystem::path& pdf, const std::string& more = "") {
        return runProgram(
            "--data " + shellQuoted(folder.path().string()) + " --export-pdf " + shellQuoted(pdf.string()) + more,
            folder.path());
    }

    WorkDir folder;
};

TEST_F(PdfExport, EveryPupilAndAverageOnOnePagePerClass) {
    const std::filesystem::path pdf = folder.path() / "trieda.pdf";
    const testing::ProgramOutcome run = exportPdf(pdf);
    // Without a successful run there is no PDF worth reading, so the test stops here and shows the
    // program's error output.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto [text, pages] = read(pdf);
    EXPECT_EQ(pages, 3);
    for (const char* expected :
         {"prehľad triedy 5.A", "prehľad triedy 5.B", "prehľad triedy 6.A", "školský rok", "Cibuľa", "Čierna", "sova",
          "Šimko", "Adamec", "Zeman", "Horák", "Peter", "cierna", "Počet žiakov: 4", "Počet žiakov: 2",
          // The averages of 5.A, 5.B and 6.A.
          "4,3", "3,0", "4,8", "1,5", "1,8", "15,3", "7,5", "9,0", "40,5", "15,0"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
}

TEST_F(PdfExport, OneClass) {
    const std::filesystem::path pdf = folder.path() / "5B.pdf";
    const testing::ProgramOutcome run = exportPdf(pdf, " --class 5.B");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const auto [text, pages] = read(pdf);
    EXPECT_EQ(pages, 1);
    EXPECT_NE(text.find("Adamec"), std::string::npos);
    // Cibuľa is in 5.A and must not appear when only 5.B is printed.
    EXPECT_EQ(text.find("Cibuľa"), std::string::npos);
}

TEST_F(PdfExport, ALongClassGoesOnOnAnotherPage) {
    UserList users;
    for (int pupil = 1; pupil <= 60; ++pupil) {
        const std::string number = std::to_string(pupil);
        users.push_back({"Meno" + number,
                         "Priezvisko" + std::string(pupil < 10 ? "0" : "") + number,
                         "7.A",
                         "ziak" + number,
                         "x",
                         {}});
    }
    // Takes the place of the three classes from SetUp, so the pages counted below are all of 7.A.
    writeAccounts(users);
    const std::filesystem::path pdf = folder.path() / "dlha.pdf";
    ASSERT_EQ(exportPdf(pdf).exitCode, 0);
    const auto [text, pages] = read(pdf);
    EXPECT_EQ(pages, 2);
    EXPECT_NE(text.find("(pokračovanie)"), std::string::npos);
    EXPECT_NE(text.find("Priezvisko60"), std::string::npos);
    // The count covers the whole class, not the pupils on one page.
    EXPECT_NE(text.find("Počet žiakov: 60"), std::string::npos);
}

TEST_F(PdfExport, AFileThatCannotBeWrittenEndsWithOne) {
    // The folders "no/such" do not exist, and the export reports this as an error rather than
    // creating them.
    const testing::ProgramOutcome run = exportPdf(folder.path() / "no/such/folder.pdf");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("sa nepodarilo zapísať"), std::string::npos) << run.errors;
}

TEST(PdfExportFlow, FromTheDialog) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // The script chooses 5.A, starts the export and answers the file question with trieda.pdf. The
    // clock is set to the same moment as kDecember18, which fixes both the date in the suggested
    // file name and the one in the printed line.
    const testing::DriveResult run = testing::runDrive(
        folder, testing::openOverviewLines() + "select 1210 5.A\npress 1216\nfile trieda.pdf\n", "--clock 1797595200");
    // The suggested name carries the class and the date, but the file is saved under the answered
    // name, where pdftotext looks for it. The success message has to come after the file question.
    EXPECT_TRUE(testing::linesInOrder(run.transcript, {"save-file \"Export do PDF\" \"numira-5.A-2026-12-18.pdf\"",
                                                       "message \"NUMIRA\" info \"Prehľad triedy je uložený.\""}))
        << run.transcript;
    const std::filesystem::path text = folder.path() / "text.txt";
    ASSERT_EQ(testing::runShell("pdftotext " + shellQuoted((folder.path() / "trieda.pdf").string()) + " " +
                                    shellQuoted(text.string()),
                                folder.path())
                  .exitCode,
              0);
    const std::string printed = testing::readWholeFile(text);
    EXPECT_NE(printed.find("školský rok 2026/2027, 18. 12. 2026"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Šimko"), std::string::npos);
    // Adamec is in 5.B, so the class chosen in the dialog also limits what is printed.
    EXPECT_EQ(printed.find("Adamec"), std::string::npos);
}

}  // namespace
}  // namespace numira
