// The class changes through the driver: a list of 30 rows with 3 bad ones imported, a
// pupil's password reset, a class renamed, accounts deleted, the logged-in pupil kept,
// and a pupil's copy saving points while the teacher changes the class: nothing lost.
#include <gtest/gtest.h>

#include "teacher/teacher_flows.h"
#include "users/drive_copy.h"

namespace numira {
namespace {

using testing::hasLine;
using testing::linesInOrder;
using testing::readAccountsOf;
using testing::runDrive;
using testing::WorkDir;

// Tests that expect an account to be gone compare the result with nullptr.
const UserRecord* find(const UserList& users, const std::string& login) { return findUserByLogin(users, login); }

// 30 rows for class 5.C: rows 7, 15 and 23 are bad (an existing log-in name, an empty
// first name, four fields).
std::string thirtyRows() {
    std::string list = "Meno;Priezvisko;Trieda;Prihlasovacie meno;Heslo\r\n";
    for (int row = 1; row <= 30; ++row) {
        const std::string number = std::to_string(row);
        if (row == 7)
            list += "Anna;Čierna;5.C;cierna;x\r\n";
        else if (row == 15)
            list += ";Prázdna;5.C;prazdna;x\r\n";
        else if (row == 23)
            list += "Jana;Krátka;5.C;kratka\r\n";
        else
            list += "Žiak" + number + ";Nový" + number + ";5.C;ziak" + number + ";heslo" + number + "\r\n";
    }
    return list;
}

// Bad rows must be reported and skipped without stopping the import of the good ones around them.
TEST(ClassChangesFlow, ImportThirtyRowsWithThreeBad) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    folder.writeFile("trieda.csv", thirtyRows());
    // The file line answers the open-file question that press 1217 brings up, with a name relative
    // to the working folder. Press 1264 then confirms the import in spite of the bad rows listed.
    const testing::DriveResult run =
        runDrive(folder, testing::openOverviewLines() + "press 1217\nfile trieda.csv\ntable 1263\npress 1264\n");
    // Rows 7, 15 and 23 appear as 8, 16 and 24. The password column is masked with ***. The row
    // with four fields ends in its log-in name, so nothing in it is masked.
    EXPECT_TRUE(linesInOrder(
        run.transcript,
        {"open-file \"Import žiakov\" \"\"", "dialog UcitelImport", "table 1263 \"Riadok\" \"Dôvod\" \"Obsah riadku\"",
         "row \"8\" \"Prihlasovacie meno už má iný účet.\" \"Anna; Čierna; 5.C; cierna; ***\"",
         "row \"16\" \"Pole Meno je prázdne.\" \"; Prázdna; 5.C; prazdna; ***\"",
         "row \"24\" \"Riadok nemá päť polí (meno, priezvisko, trieda, prihlasovacie meno, heslo).\" "
         "\"Jana; Krátka; 5.C; kratka\"",
         "end UcitelImport 1264", "write DATA/users.dat", "message \"NUMIRA\" info \"Vytvorené účty: 27.\""}))
        << run.transcript;
    const UserList users = readAccountsOf(folder);
    // The class folder starts with 8 accounts, and 30 rows less 3 bad ones add 27.
    EXPECT_EQ(users.size(), 8u + 27u);
    int created = 0;
    for (const UserRecord& record : users)
        if (record.schoolClass == "5.C") {
            ++created;
            // The list holds plain passwords, but the file must hold only their hashes.
            EXPECT_TRUE(isPasswordHash(record.password)) << record.login;
        }
    EXPECT_EQ(created, 27);
    // Row 30 comes after all the bad rows, so its account shows that the import went on to the
    // end. The assertion guards the dereferences below.
    ASSERT_NE(find(users, "ziak30"), nullptr);
    EXPECT_TRUE(recordPasswordMatches(*find(users, "ziak30"), "heslo30"));
    EXPECT_EQ(find(users, "ziak30")->name, "Žiak30");
    // The bad row 7 names class 5.C for this log-in name, so 5.A shows that it did not overwrite
    // the account.
    EXPECT_EQ(find(users, "cierna")->schoolClass, "5.A") << "the existing account is left alone";
    EXPECT_EQ(find(users, "kratka"), nullptr);
}

// Three changes in one run of the driver, each saved on its own, so a later save must also keep
// what the earlier ones wrote.
TEST(ClassChangesFlow, ResetRenameDelete) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // After the mismatch only 1232 is set again, which relies on the dialog staying open with the
    // first password kept. Likewise the second press 1220 follows the refused question without a
    // new selection, so answering No must leave both pupils marked.
    const testing::DriveResult run = runDrive(
        folder, testing::openOverviewLines() +
                    // A new password for Anna Čierna, typed twice (first differently).
                    "select 1212 cierna\npress 1218\nset 1231 nove\nset 1232 inak\npress 1\nset 1232 nove\npress 1\n"
                    // 5.A becomes 6.C.
                    "select 1210 5.A\npress 1219\nset 1241 6.C\npress 1\npress 1251\n"
                    // Two pupils deleted; the first question is answered No.
                    "select 1212 sova\nselect 1212 simko\npress 1220\npress 2\npress 1220\npress 1251\n"
                    "table 1212\n");
    // The accounts file is written once for each confirmed change: the password, the class and the
    // deletion.
    EXPECT_TRUE(linesInOrder(
        run.transcript,
        {"dialog UcitelHesloZiaka", "message \"NUMIRA\" stop \"Heslo a jeho potvrdenie sa nezhodujú.\"",
         "end UcitelHesloZiaka 1", "write DATA/users.dat", "message \"NUMIRA\" info \"Heslo žiaka je zmenené.\"",
         "dialog UcitelTrieda", "end UcitelTrieda 1", "dialog UcitelPotvrdenie", "end UcitelPotvrdenie 1251",
         "write DATA/users.dat", "dialog UcitelPotvrdenie", "end UcitelPotvrdenie 2", "dialog UcitelPotvrdenie",
         "end UcitelPotvrdenie 1251", "write DATA/users.dat"}))
        << run.transcript;
    const UserList users = readAccountsOf(folder);
    // 8 accounts less the 2 deleted. It is an assertion because the checks below dereference what
    // they find.
    ASSERT_EQ(users.size(), 6u);
    EXPECT_TRUE(recordPasswordMatches(*find(users, "cierna"), "nove"));
    // The old password must stop working, not just the new one start.
    EXPECT_FALSE(recordPasswordMatches(*find(users, "cierna"), "heslo"));
    EXPECT_EQ(find(users, "cierna")->schoolClass, "6.C");
    EXPECT_EQ(find(users, "cibula")->schoolClass, "6.C");
    // Neither the new password nor the class change may touch the points. Their sum, 10 + 8 + 12 +
    // 0 + 5 = 35, is the last column of the overview row checked below.
    EXPECT_EQ(find(users, "cierna")->bestPoints, (BestPoints{10, 8, 12, 0, 5}));
    EXPECT_EQ(find(users, "sova"), nullptr);
    EXPECT_EQ(find(users, "simko"), nullptr);
    // A pupil of another class stays where he was when 5.A is renamed.
    EXPECT_EQ(find(users, "zeman")->schoolClass, "5.B");
    // The overview shows the renamed class, without the deleted pupils.
    EXPECT_TRUE(hasLine(run.transcript,
                        testing::rowLine({"6.C", "Čierna", "Anna", "cierna", "10", "8", "12", "0", "5", "35"})));
}

// Refuses one question with the No button and the other with Escape; both must end the dialog with
// 2.
TEST(ClassChangesFlow, TheQuestionsNameHowManyPupilsAndNoLeavesAll) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // The raw bytes are kept, so the comparison at the end would notice even a rewrite that
    // changes only the format.
    const std::string before = folder.readFile("DATA/users.dat");
    const testing::DriveResult run = runDrive(folder, testing::openOverviewLines() +
                                                          "select 1210 5.A\npress 1219\nset 1241 6.C\npress 1\n"
                                                          "item 1250\npress 2\n"
                                                          "select 1210 Všetky triedy\nselect 1212 zeman\npress 1220\n"
                                                          "item 1250\nkey escape\n");
    EXPECT_TRUE(linesInOrder(
        run.transcript,
        {"dialog UcitelPotvrdenie", "item 1250 \"Premenovať triedu 5.A na 6.C?\\nZmena sa týka 4 žiakov.\"",
         "end UcitelPotvrdenie 2", "dialog UcitelPotvrdenie",
         "item 1250 \"Vymazať označené účty?\\nTýka sa to 1 žiaka; ich body sa stratia.\"", "end UcitelPotvrdenie 2"}))
        << run.transcript;
    EXPECT_EQ(folder.readFile("DATA/users.dat"), before);
}

// The pupil logged in to this copy is jano, in class 6.B. Both deleting him and renaming his class
// must be refused before any question is asked.
TEST(ClassChangesFlow, TheLoggedInPupilIsNeitherDeletedNorMoved) {
    WorkDir folder;
    testing::writeClassFolder(folder);
    // Choosing class 6.B drops the selection of jano, so the second press 1220 and press 1218 find
    // no pupil marked. The last rename is tried with all classes shown, where there is no single
    // class to rename.
    const testing::DriveResult run = runDrive(folder, testing::openOverviewLines() + "select 1212 jano\npress 1220\n" +
                                                          "select 1210 6.B\npress 1219\npress 1220\npress 1218\n" +
                                                          "select 1210 Všetky triedy\npress 1219\n");
    EXPECT_TRUE(linesInOrder(
        run.transcript,
        {"message \"NUMIRA\" stop \"Žiak jano je prihlásený v tejto kópii programu, jeho účet preto nemožno vymazať.\"",
         "message \"NUMIRA\" stop \"Žiak jano z tejto triedy je prihlásený v tejto kópii programu, triedu preto teraz "
         "nemožno premenovať.\"",
         "message \"NUMIRA\" stop \"Označte v tabuľke žiakov, ktorých účty chcete vymazať.\"",
         "message \"NUMIRA\" stop \"Označte v tabuľke jedného žiaka.\"",
         "message \"NUMIRA\" stop \"Vyberte v zozname Trieda triedu, ktorú chcete premenovať.\""}))
        << run.transcript;
    // Messages alone would not prove a refusal: no question may have opened and the file may not
    // have been written.
    EXPECT_FALSE(hasLine(run.transcript, "write DATA/users.dat"));
    EXPECT_FALSE(hasLine(run.transcript, "dialog UcitelPotvrdenie"));
}

// A pupil's copy saves points after the teacher's overview read the file, and again
// after the teacher changed the class: the class change and every point stay.
TEST(ClassChangesFlow, APupilsCopySavingPointsMeanwhileLosesNothing) {
    // Two copies run on one folder, and each wait fixes the order of their saves, so the result
    // does not depend on timing.
    WorkDir folder;
    testing::writeClassFolder(folder);
    testing::DriveCopy teacher(folder.path());
    teacher.send(testing::openOverviewLines());
    // The teacher's copy must have its overview open before the pupil saves, so that it works from
    // a list older than the file.
    ASSERT_TRUE(teacher.waitFor("dialog PrehladTriedy")) << teacher.transcript();

    // Topic 1, exercise 5 answered right (2 points), saved with the menu's Uložiť.
    const std::string earnAndSave =
        "click 400 400\nclick 100 100\nclick 150 260\nclick 700 215\nclick 370 80\n"
        "type 1 1\ntype 2 4\ntype 3 2\nclick 570 500\nmenu 40003\n";
    testing::DriveCopy pupil(folder.path());
    pupil.send(testing::logInLines("simko", "heslo") + earnAndSave);
    ASSERT_TRUE(pupil.waitFor("write DATA/users.dat")) << pupil.transcript();

    // This rename has to be applied to the file with the pupil's new points in it. Saving the
    // teacher's older list as it stood would lose them.
    teacher.send("select 1210 5.A\npress 1219\nset 1241 6.C\npress 1\npress 1251\n");
    ASSERT_TRUE(teacher.waitFor("write DATA/users.dat")) << teacher.transcript();
    teacher.send("select 1210 Všetky triedy\nselect 1212 zeman\npress 1220\npress 1251\n");
    ASSERT_TRUE(teacher.waitFor("write DATA/users.dat")) << teacher.transcript();

    // The pupil earns more (exercise 1 of topic 2 is not needed: saving again is enough
    // to replay its changes on the file as the teacher left it).
    pupil.send("menu 40003\nclose\n");
    // The pupil's copy logged in while the class was still 5.A and zeman existed. Its second save
    // must bring back neither.
    EXPECT_EQ(pupil.finish(), 0) << pupil.transcript();
    teacher.send("key escape\nclose\n");
    EXPECT_EQ(teacher.finish(), 0) << teacher.transcript();

    const UserList users = readAccountsOf(folder);
    ASSERT_NE(find(users, "simko"), nullptr);
    // simko is logged in only in the other copy, so the teacher may move his class, and the
    // pupil's later save must keep 6.C.
    EXPECT_EQ(find(users, "simko")->schoolClass, "6.C");
    // Index 0 is topic 1, where the exercise gave 2 points; saving twice must not add them twice.
    EXPECT_EQ(find(users, "simko")->bestPoints[0], 2);
    EXPECT_EQ(find(users, "cierna")->schoolClass, "6.C");
    EXPECT_EQ(find(users, "zeman"), nullptr) << "a deleted account does not come back";
    // 8 accounts less zeman.
    EXPECT_EQ(users.size(), 7u);
}

}  // namespace
}  // namespace numira
