// The teacher's room through the driver: the password set twice, a wrong password, the
// overview of three classes (every cell and average), its orders and filter, the CSV
// export from the dialog, and points another copy saved appearing at the next opening.
#include <gtest/gtest.h>

#include "teacher/teacher_flows.h"
#include "users/drive_copy.h"

namespace numira {
namespace {

using testing::hasLine;
using testing::kOverviewHeadings;
using testing::kSummaryHeadings;
using testing::linesInOrder;
using testing::rowLine;
using testing::runDrive;
using testing::tableAt;
using testing::WorkDir;

using Lines = std::vector<std::string>;

// Drives the whole program by script: a test prepares a folder with writeClassFolder, feeds text
// lines to the driver and compares the transcript it prints. The folder must be filled before the
// program starts, and the scripts log in as jano before menu 40024 asks for the teacher's room.
// linesInOrder checks the sequence of dialogs and messages, tableAt cuts out a whole printed
// table, and countLines catches something that happened too often. State passes between openings,
// and between two running copies, through DATA/ucitel.dat and DATA/users.dat.
TEST(TeacherPasswordFlow, SetTwiceWhileMissingThenAsked) {
    WorkDir folder;
    // No password file yet, so the first menu 40024 leads to UcitelNoveHeslo; the second one finds
    // the file just written and leads to UcitelHeslo.
    testing::writeClassFolder(folder, false);
    const testing::DriveResult run = runDrive(folder, testing::logInLines("jano", "tajne") +
                                                          "menu 40024\n"
                                                          "press 1\n"                                 // both empty
                                                          "set 1202 prve\nset 1203 druhe\npress 1\n"  // they differ
                                                          "set 1202 ucitel\nset 1203 ucitel\npress 1\n"
                                                          "key escape\n"
                                                          "menu 40024\nset 1201 ucitel\npress 1\nkey escape\n");
    // Both refusals leave the same dialog open: one UcitelNoveHeslo begins, and it ends with 1
    // after the third attempt. The overview then opens at once, without asking for the password
    // that was just set.
    EXPECT_TRUE(linesInOrder(
        run.transcript,
        {"dialog UcitelNoveHeslo", "message \"NUMIRA\" stop \"Heslo učiteľa nesmie byť prázdne.\"",
         "message \"NUMIRA\" stop \"Heslo a jeho potvrdenie sa nezhodujú.\"", "write DATA/ucitel.dat",
         "message \"NUMIRA\" info \"Heslo učiteľa je nastavené.\"", "end UcitelNoveHeslo 1", "dialog PrehladTriedy",
         "end PrehladTriedy 2", "dialog UcitelHeslo", "end UcitelHeslo 1", "dialog PrehladTriedy"}));
    // One write in total: neither the two refused attempts nor the later check of the password
    // touches the file.
    EXPECT_EQ(testing::countLines(run.transcript, "write DATA/ucitel.dat"), 1);
    // Reads the file back from disk, so a confirmation message over a wrongly stored password
    // would not pass.
    EXPECT_TRUE(teacherPasswordMatches(readTeacherPassword(folder.path()), "ucitel"));
}

TEST(TeacherPasswordFlow, AWrongPasswordOpensNothing) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // The typed text differs from the stored "Zborovňa 7" in the capital and in the ň, so neither
    // may be folded away. The second menu 40024 shows that a refusal does not shut the room: the
    // password is asked for again.
    const testing::DriveResult run =
        runDrive(folder, testing::logInLines("jano", "tajne") + "menu 40024\nset 1201 zborovna 7\npress 1\n" +
                             "menu 40024\nkey escape\n");
    EXPECT_TRUE(linesInOrder(
        run.transcript,
        {"dialog UcitelHeslo", "message \"NUMIRA\" stop \"Nesprávne heslo učiteľa. Prehľad triedy sa neotvorí.\"",
         "end UcitelHeslo 2", "dialog UcitelHeslo", "end UcitelHeslo 2"}));
    // The ordered list above cannot show that a line is absent, hence this separate check.
    EXPECT_FALSE(hasLine(run.transcript, "dialog PrehladTriedy"));
}

TEST(TeacherPasswordFlow, ADamagedFileOpensNothing) {
    WorkDir folder;
    testing::writeClassFolder(folder, false);
    // One line of plain text is not a password hash, so the file reads as damaged.
    folder.writeFile("DATA/ucitel.dat", "tajne\n");
    // The script needs no key or button after the menu: the message comes in place of the password
    // dialog, which line by line would otherwise wait for an answer.
    const testing::DriveResult run = runDrive(folder, testing::logInLines("jano", "tajne") + "menu 40024\n");
    EXPECT_TRUE(hasLine(run.transcript,
                        "message \"NUMIRA\" stop \"Súbor DATA/ucitel.dat je poškodený. Správca ho môže "
                        "vymazať a heslo učiteľa nastaviť znova.\""))
        << run.transcript;
    EXPECT_FALSE(hasLine(run.transcript, "dialog UcitelHeslo"));
}

TEST(OverviewFlow, ThreeClassesEveryCellAndAverage) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    const testing::DriveResult run = runDrive(folder, testing::openOverviewLines() + "table 1212\ntable 1213\n");
    // Rows go by class and then by surname in Slovak order: Č follows C, Š follows S, and the
    // lower-case "sova" stands between Čierna and Šimko because case does not count. jano was put
    // at the front of the user list and still comes last, as the one pupil of 6.B. The last cell
    // adds the five topics, for Cibuľa 4 + 4 + 6 + 6 + 2 = 22.
    EXPECT_EQ(tableAt(run.transcript, kOverviewHeadings),
              (Lines{kOverviewHeadings, rowLine({"5.A", "Cibuľa", "Peter", "cibula", "4", "4", "6", "6", "2", "22"}),
                     rowLine({"5.A", "Čierna", "Anna", "cierna", "10", "8", "12", "0", "5", "35"}),
                     rowLine({"5.A", "sova", "Oto", "sova", "3", "0", "1", "0", "0", "4"}),
                     rowLine({"5.A", "Šimko", "Eva", "simko", "0", "0", "0", "0", "0", "0"}),
                     rowLine({"5.B", "Adamec", "Jozef", "adamec", "10", "10", "12", "12", "10", "54"}),
                     rowLine({"5.B", "Zeman", "Ivan", "zeman", "5", "5", "6", "6", "5", "27"}),
                     rowLine({"6.A", "Horák", "Marta", "horak", "1", "2", "3", "4", "5", "15"}),
                     rowLine({"6.B", "Novák", "Ján", "jano", "0", "0", "0", "0", "0", "0"})}))
        << run.transcript;
    // Averages have one decimal, a comma, and halves rounded up; a pupil with no points still
    // counts. Topic 1 of 5.A is (4 + 10 + 3 + 0) / 4 = 4.25, shown as 4,3. The total is averaged
    // from the pupils' own totals, 61 / 4 = 15.25, shown as 15,3; adding the rounded topic
    // averages would give 15,4.
    EXPECT_EQ(tableAt(run.transcript, kSummaryHeadings),
              (Lines{kSummaryHeadings, rowLine({"5.A", "4", "4,3", "3,0", "4,8", "1,5", "1,8", "15,3"}),
                     rowLine({"5.B", "2", "7,5", "7,5", "9,0", "9,0", "7,5", "40,5"}),
                     rowLine({"6.A", "1", "1,0", "2,0", "3,0", "4,0", "5,0", "15,0"}),
                     rowLine({"6.B", "1", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"})}))
        << run.transcript;
}

TEST(OverviewFlow, SortByHeadingOrListAndFilterOneClass) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // The filter is set before the sort, so the first print shows both at work together. The
    // second part changes the order through the list 1211 and lifts the filter, then prints the
    // pupils' table again.
    const testing::DriveResult run = runDrive(folder, testing::openOverviewLines() +
                                                          "select 1210 5.A\nsort 1212 Spolu\ntable 1212\ntable 1213\n"
                                                          "select 1211 Meno\nselect 1210 Všetky triedy\ntable 1212\n");
    // The transcript holds the pupils' table twice and tableAt returns the first match, so the
    // second one is reached by cutting the transcript at the last heading line.
    const std::size_t second = run.transcript.rfind(kOverviewHeadings);
    // Sorting by the total puts the highest first: 35, 22, 4, 0. The order by first name further
    // down runs upwards.
    const Lines oneClassByTotal = {kOverviewHeadings,
                                   rowLine({"5.A", "Čierna", "Anna", "cierna", "10", "8", "12", "0", "5", "35"}),
                                   rowLine({"5.A", "Cibuľa", "Peter", "cibula", "4", "4", "6", "6", "2", "22"}),
                                   rowLine({"5.A", "sova", "Oto", "sova", "3", "0", "1", "0", "0", "4"}),
                                   rowLine({"5.A", "Šimko", "Eva", "simko", "0", "0", "0", "0", "0", "0"})};
    EXPECT_EQ(tableAt(run.transcript, kOverviewHeadings), oneClassByTotal) << run.transcript;
    // The filter narrows the summary to the chosen class too, with the same averages as in the
    // full overview.
    EXPECT_EQ(tableAt(run.transcript, kSummaryHeadings),
              (Lines{kSummaryHeadings, rowLine({"5.A", "4", "4,3", "3,0", "4,8", "1,5", "1,8", "15,3"})}));
    // By first name over every class.
    const Lines byName = tableAt(run.transcript.substr(second), kOverviewHeadings);
    Lines logins;
    // Starts at 1 because the first line of the table is its heading.
    for (std::size_t at = 1; at < byName.size(); ++at) {
        const std::string& line = byName[at];
        std::size_t quote = 0;
        // Each step jumps over one closing quote, space and opening quote. From the start of the
        // row three steps land on the first character of the fourth cell, the login name, which
        // runs to the next quote.
        for (int field = 0; field < 3; ++field) quote = line.find("\" \"", quote) + 3;
        logins.push_back(line.substr(quote, line.find('"', quote) - quote));
    }
    // Ordered by Anna, Eva, Ivan, Ján, Jozef, Marta, Oto, Peter. The classes are mixed, so the
    // class no longer leads the order.
    EXPECT_EQ(logins, (Lines{"cierna", "simko", "zeman", "jano", "adamec", "horak", "sova", "cibula"}));
}

TEST(OverviewFlow, CsvExportFromTheDialog) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // 2026-12-18 at noon: that day in every time zone within ±11 hours.
    const testing::DriveResult run = runDrive(folder,
                                              testing::openOverviewLines() +
                                                  "select 1210 5.B\npress 1215\nfile cancel\n"
                                                  "press 1215\nfile trieda.csv\n",
                                              "--clock 1797595200");
    // The offered name is built from the filtered class and the clock's date, and a cancelled
    // export offers the same name the next time.
    EXPECT_TRUE(linesInOrder(run.transcript, {"save-file \"Export do CSV\" \"numira-5.B-2026-12-18.csv\"",
                                              "save-file \"Export do CSV\" \"numira-5.B-2026-12-18.csv\"",
                                              "message \"NUMIRA\" info \"Prehľad triedy je uložený.\""}))
        << run.transcript;
    // Two exports were started but one was cancelled; only the finished one may report success.
    EXPECT_EQ(testing::countLines(run.transcript, "message \"NUMIRA\" info \"Prehľad triedy je uložený.\""), 1);
    // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of the accented letters. Cells are parted by semicolons and lines end in CR LF.
    // Only the filtered class is written, and the topic headings lack the second line with the
    // maximum that the table shows.
    EXPECT_EQ(folder.readFile("trieda.csv"),
              "\xEF\xBB\xBF"
              "Trieda;Priezvisko;Meno;Prihlasovacie meno;Téma 1;Téma 2;Téma 3;Téma 4;Téma 5;Spolu\r\n"
              "5.B;Adamec;Jozef;adamec;10;10;12;12;10;54\r\n"
              "5.B;Zeman;Ivan;zeman;5;5;6;6;5;27\r\n");
}

// Copy B saves a pupil's points while copy A's teacher looks; A's next opening reads
// the file anew under the lock and shows them.
TEST(OverviewFlow, PointsAnotherCopySavedAppearAtTheNextOpening) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    testing::DriveCopy teacher(folder.path());
    teacher.send(testing::openOverviewLines() + "select 1210 6.B\ntable 1213\n");
    // Waiting here settles the order of the two programs: copy A has shown the old zeros before
    // the pupil's copy starts and changes the file.
    ASSERT_TRUE(teacher.waitFor(rowLine({"6.B", "1", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"})))
        << teacher.transcript();

    testing::DriveCopy pupil(folder.path());
    // Topic 1, exercise 5 answered right (2 points), then the log-out writes them.
    pupil.send(testing::logInLines("jano", "tajne") +
               "click 400 400\nclick 100 100\nclick 150 260\nclick 700 215\nclick 370 80\n"
               "type 1 1\ntype 2 4\ntype 3 2\nclick 570 500\nmenu 40005\n");
    // The points reach the disk with the log-out, so the script goes on only once the write is in
    // the transcript.
    ASSERT_TRUE(pupil.waitFor("write DATA/users.dat")) << pupil.transcript();
    pupil.send("press 1081\n");
    // The pupil's copy has ended before the teacher looks again, so the next opening meets a
    // finished file.
    EXPECT_EQ(pupil.finish(), 0);

    // The first table comes from the dialog that is still open. Then it is closed and opened anew,
    // which asks for the password again. The std::string is needed because two plain character
    // pointers cannot be joined with +.
    teacher.send("table 1213\nkey escape\nmenu 40024\nset 1201 " + std::string(testing::kTeacherPassword) +
                 "\npress 1\nselect 1210 6.B\ntable 1213\nkey escape\n");
    ASSERT_TRUE(teacher.waitFor(rowLine({"6.B", "1", "0,0", "0,0", "0,0", "0,0", "0,0", "0,0"})));
    // 6.B has one pupil, so the averages equal his points: the 2 points show as 2,0 in topic 1 and
    // in the total.
    ASSERT_TRUE(teacher.waitFor(rowLine({"6.B", "1", "2,0", "0,0", "0,0", "0,0", "0,0", "2,0"})))
        << teacher.transcript();
    EXPECT_EQ(teacher.finish(), 0);
}

}  // namespace
}  // namespace numira
