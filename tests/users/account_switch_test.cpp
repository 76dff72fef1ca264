// Log-out, the two account switches of the menu (new account, open account), the
// question about saving, and what reaches DATA/users.dat on the way, failed writes
// included.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "exercises/results.h"
#include "games/memory/best_score_table.h"
#include "app/game_sessions.h"
#include "users/account_flows.h"
#include "app/account_sessions.h"

namespace numira {
namespace {

using testing::countLines;
using testing::eva;
using testing::FailingWrites;
using testing::hasLine;
using testing::jano;
using testing::legacyAccount;
using testing::linesInOrder;
using testing::logInLines;
using testing::ProgramParts;
using testing::ProgramRun;
using testing::readAccountsOf;
using testing::runDrive;
using testing::ScriptedDialog;
using testing::TestHost;
using testing::WorkDir;
using testing::writeAccountsFolder;

// The transcript checks compare whole lines, so each of these texts carries the leading word and
// the quotes of its line. With a pupil logged in the title is the plain one followed by " - ",
// name, surname, comma and class.
constexpr const char* kJanoTitle = "title \"Numira, v1.0 - Ján Novák, 6.B\"";
constexpr const char* kEvaTitle = "title \"Numira, v1.0 - Eva Malá, 5.A\"";
constexpr const char* kPlainTitle = "title \"Numira, v1.0\"";
constexpr const char* kWrongPassword = "message \"NUMIRA\" stop \"Nesprávne zadané heslo!\"";
constexpr const char* kLoginTaken = "message \"NUMIRA\" info \"Užívateľ so zadaným prihlasovacím menom už existuje.\"";
constexpr const char* kCloseError = "message \"NUMIRA\" stop \"Chyba pri zatváraní súboru: DATA/users.dat !\"";
// Given while ULogin is open; it ends the program there instead of logging in.
constexpr const char* kQuit = "press 1081\n";
// Leads from the first screen on to the main menu; the transcripts below show it as "screen 1".
// The menu commands that the tests send next are tried from there, so that a return to "screen 0"
// can be seen.
constexpr const char* kToMainMenu = "click 400 400\n";

// What follows the first occurrence of `line` in the transcript.
std::string after(const std::string& transcript, const std::string& line) {
    // The search starts at no line boundary, so `line` also matches as the tail of a longer line.
    // A missing line gives an empty text, in which nothing is found: a test that expects something
    // to be absent from the rest has to check first that `line` itself was there.
    const std::size_t at = transcript.find(line + "\n");
    // The added 1 skips the line feed, so the rest begins at the start of the next line.
    return at == std::string::npos ? std::string() : transcript.substr(at + line.size() + 1);
}

// Looks at line starts only, so a "title " or "screen " inside a message text does not count.
bool anyLineStartsWith(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) return true;
    return false;
}

// Runs the whole program once for each way of logging out: jano logs in, logs out, and eva logs in
// at the dialog that opens by itself afterwards.
TEST(LogOut, WritesTheAccountsAndAsksForTheNextLogInWithThePupilsName) {
    struct Case {
        const char* what;
        const char* lines;
    };
    const Case cases[] = {
        {"menu Koniec", "click 400 400\nmenu 40005\n"},
        {"KONIEC button of the main menu", "click 400 400\nclick 40 540\n"},
    };
    // A new folder for each case keeps the file written by one run out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano(), eva()});
        ProgramRun run(folder);
        // Lines and looks are taken in the order they are chained. The look therefore sees ULogin
        // on its second opening, before eva's name is typed over the text it checks.
        run.lines(logInLines("jano", "tajne"))
            .lines(c.lines)
            .look("ULogin",
                  [](ScriptedDialog& dialog) {
                      // The name of the pupil who has just left is filled in, the password is not,
                      // and the focus stands on the name so that another pupil can type over it.
                      EXPECT_EQ(dialog.itemText(1029), "jano");
                      EXPECT_EQ(dialog.itemText(1030), "");
                      EXPECT_EQ(dialog.focusedId(), 1029);
                  })
            .lines(logInLines("eva", "heslo"))
            .lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        const std::string transcript = run.transcript();
        // The order matters: the title loses the pupil's name before the accounts are written, and
        // the write comes before the next log-in dialog. Jano's title stands before "end ULogin 1"
        // because it is set while that dialog is still closing.
        EXPECT_TRUE(linesInOrder(transcript, {kJanoTitle, "end ULogin 1", kPlainTitle, "write DATA/users.dat",
                                              "dialog ULogin", kEvaTitle, "end ULogin 1"}));
        // Cuts at the first "end ULogin 1", which is jano's log-in.
        EXPECT_TRUE(hasLine(after(transcript, "end ULogin 1"), "screen 0"));
        // The file holds jano with the hash of the password typed at the log-in.
        const UserList users = readAccountsOf(folder);
        ASSERT_EQ(users.size(), 2u);
        // The pointer leads into `users`, so the list has to outlive it. The folder started with
        // the password in the clear, so a hash here can have come only from the program's own
        // write.
        const UserRecord* written = findUserByLogin(users, "jano");
        ASSERT_NE(written, nullptr);
        EXPECT_TRUE(isPasswordHash(written->password));
    }
}

// Results with the given topic points, reached by the exercise events a pupil causes.
void solve(ExerciseResults& results, int topic, int exercise, std::initializer_list<SlotEvent> events) {
    // The slot is a reference into `results`, and each new state is stored before the next event
    // is applied. The order of the events therefore counts: help before a right answer is not the
    // same as a right answer alone.
    ExerciseSlot& slot = results.slot(topic, exercise);
    for (SlotEvent event : events) slot = applySlotEvent(slot, event).slot;
}

// Each topic keeps the larger of the stored and the session's points. Stored 7, 0, 12, 3, 0 and
// reached 5, 4, 12, 6, 0 give 7, 4, 12, 6, 0, so the topics cover a session that is lower, higher
// and equal.
TEST(LogOut, RaisesTheStoredBestPointsByTheSessionsPoints) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano({7, 0, 12, 3, 0}), eva({1, 1, 1, 1, 1})});
    ProgramParts parts(folder);
    // Without runNumira nothing has read the accounts yet, so this has to come before the log-in
    // dialog, which looks the pupil up in them.
    ASSERT_TRUE(readAccounts(parts.program, parts.host));
    parts.lines(logInLines("jano", "tajne"));
    runLoginDialog(parts.program, parts.host);
    ASSERT_EQ(parts.program.users.current.login, "jano");

    // A reference, not a copy: after the log-out the last loop reads the program's own results
    // through it and finds them cleared.
    ExerciseResults& results = parts.program.exercises.results;
    using E = SlotEvent;
    // A right answer at once gives 2 points. Topic 1 has two of these, and exercises 3 and 4
    // together add 1, which makes 5. Topic 2 has two right answers (4), topic 3 six (12), topic 4
    // three (6), and topic 5 only asks for help (0).
    solve(results, 1, 1, {E::Right});
    solve(results, 1, 2, {E::Right});
    solve(results, 1, 3, {E::Help, E::Right});
    solve(results, 1, 4, {E::Wrong, E::Wrong});
    solve(results, 2, 2, {E::Right});
    solve(results, 2, 5, {E::Right});
    for (int exercise = 1; exercise <= 6; ++exercise) solve(results, 3, exercise, {E::Right});
    for (int exercise = 1; exercise <= 3; ++exercise) solve(results, 4, exercise, {E::Right});
    solve(results, 5, 1, {E::Help, E::Help});
    // Checks the points before they are used, so that a change in the scoring stops the test here
    // and not at the merged numbers further down.
    for (int topic = 1; topic <= 5; ++topic)
        ASSERT_EQ(topicPoints(results, topic), (std::array{5, 4, 12, 6, 0})[topic - 1]);

    // The overview shows the session's points beside the stored ones.
    parts
        .look("PrehladBodov",
              [](ScriptedDialog& dialog) {
                  // The five rows have consecutive control ids: the session's points in 1142 to
                  // 1146, the stored ones in 1148 to 1152. The stored column still shows 7 for
                  // topic 1 and 0 for topic 2, since nothing is merged before the log-out.
                  const char* current[] = {"5", "4", "12", "6", "0"};
                  const char* best[] = {"7", "0", "12", "3", "0"};
                  for (int row = 0; row < 5; ++row) {
                      EXPECT_EQ(dialog.itemText(1142 + row), current[row]) << row;
                      EXPECT_EQ(dialog.itemText(1148 + row), best[row]) << row;
                  }
              })
        .lines("key escape\n");
    // The look and the Escape key are queued before the call because the dialog takes them while
    // it is open, and the call returns only after it has closed.
    runPointsOverview(parts.program, parts.host);

    // logOut opens the next log-in dialog itself, so its answer has to be waiting before the call.
    parts.look("ULogin", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(1029), "jano"); }).lines(kQuit);
    logOut(parts.program, parts.host, true);
    parts.expectAllDone(parts.transcript.str());

    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 2u);
    // Reading a file puts its last record first. The program read jano, eva as eva, jano and wrote
    // them in that order, and reading once more turns them round again, so jano is back at index
    // 0.
    EXPECT_EQ(users[0].login, "jano");
    EXPECT_EQ(users[0].bestPoints, (BestPoints{7, 4, 12, 6, 0}));
    // Eva was not logged in, so the session's points must not touch her record.
    EXPECT_EQ(users[1].bestPoints, (BestPoints{1, 1, 1, 1, 1}));
    // The next log-in starts the exercises afresh.
    for (int topic = 1; topic <= 5; ++topic) EXPECT_EQ(topicPoints(results, topic), 0);
}

// Saving and merging are two steps: the command writes the record as it stands, the log-out raises
// it first. Two right answers make 4 points against the stored 2, so the file shows 2 after the
// command and 4 after the log-out.
TEST(SaveCommand, WritesTheStoredBestPointsAndSaysSo) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano({2, 0, 0, 0, 0})});
    ProgramParts parts(folder);
    ASSERT_TRUE(readAccounts(parts.program, parts.host));
    parts.lines(logInLines("jano", "tajne"));
    runLoginDialog(parts.program, parts.host);
    solve(parts.program.exercises.results, 1, 1, {SlotEvent::Right});
    solve(parts.program.exercises.results, 1, 2, {SlotEvent::Right});

    saveAccountsCommand(parts.program, parts.host);
    EXPECT_TRUE(
        linesInOrder(parts.transcript.str(),
                     {"write DATA/users.dat", "message \"NUMIRA\" info \"Uloženie údajov prebehlo v poriadku.\""}));
    // The session's 4 points are folded in only at the next log-out.
    EXPECT_EQ(readAccountsOf(folder)[0].bestPoints, (BestPoints{2, 0, 0, 0, 0}));
    // Answers the log-in dialog that logOut opens after writing.
    parts.lines(kQuit);
    logOut(parts.program, parts.host, true);
    EXPECT_EQ(readAccountsOf(folder)[0].bestPoints, (BestPoints{4, 0, 0, 0, 0}));
}

// A write that fails at log-out, at an account switch or at the save command shows
// its file's message and the program goes on with the data in memory: the next write
// that succeeds stores them. Both files are tried each time.
TEST(FailedWrite, KeepsThePointsForTheNextWriteAndTheProgramGoesOn) {
    using Action = void (*)(Program&, TestHost&);
    struct Case {
        const char* what;
        Action action;
        const char* lines;  // what the dialogs of the action are answered with
    };
    // The log-out is answered by logging jano in again, so a pupil is there when the program is
    // shut down. Both switches are cancelled with button 2: the write under test happens before
    // their dialog opens, so cancelling does not avoid it.
    const Case cases[] = {
        {"log-out", [](Program& p, TestHost& h) { logOut(p, h, true); }, "set 1029 jano\nset 1030 tajne\npress 1\n"},
        {"new account from the menu", [](Program& p, TestHost& h) { switchAccount(p, h, AccountSwitch::NewAccount); },
         "press 2\n"},
        {"open account from the menu", [](Program& p, TestHost& h) { switchAccount(p, h, AccountSwitch::OpenAccount); },
         "press 2\n"},
        {"save command", [](Program& p, TestHost& h) { saveAccountsCommand(p, h); }, ""},
    };
    const std::pair<const char*, const char*> files[] = {
        {"users.dat", "message \"NUMIRA\" stop \"Chyba pri zatváraní súboru: DATA/users.dat !\""},
        {"skore.dat", "message \"NUMIRA\" stop \"Chyba pri zatváraní súboru: DATA/skore.dat !\""},
    };
    for (const Case& c : cases) {
        for (const auto& [file, message] : files) {
            SCOPED_TRACE(std::string(c.what) + ", " + file);
            // Relies on the save command being the fourth entry of `cases`; an entry put in before
            // it has to change this index too.
            const bool saveCommand = c.action == cases[3].action;
            const bool accountsFail = std::string(file) == "users.dat";
            WorkDir folder;
            writeAccountsFolder(folder, {jano({2, 0, 0, 0, 0})});
            // Both files are kept as bytes, to show that a failed write leaves the old file in
            // place and not a part of the new one.
            const std::string accountsBefore = folder.readFile("DATA/users.dat");
            const std::string scoresBefore = folder.readFile("DATA/skore.dat");
            ProgramParts parts(folder);
            ASSERT_TRUE(readAccounts(parts.program, parts.host));
            ASSERT_TRUE(pexesoResetWithBestScores(parts.program, parts.host));
            parts.lines(logInLines("jano", "tajne"));
            runLoginDialog(parts.program, parts.host);
            solve(parts.program.exercises.results, 1, 1, {SlotEvent::Right});
            solve(parts.program.exercises.results, 1, 2, {SlotEvent::Right});
            // A commit folds the 4 points in; the save command stores the best points
            // as they stand, so they are raised by hand there.
            parts.program.users.current.bestPoints[1] = 9;
            // This score exists in memory only, so finding it in the file at the end shows that
            // the failed write did not lose it.
            ASSERT_TRUE(insertBestScore(parts.program.memory.bestScores, "Zuzka", 77));
            {
                // The failure lasts until the end of this block. Were it to reach as far as
                // shutDown, the last write could not succeed and the kept data would never arrive
                // on disk.
                FailingWrites failing(file);
                parts.lines(c.lines);
                c.action(parts.program, parts.host);
                // A failed write must not be taken for a reason to end the program.
                EXPECT_FALSE(parts.host.quitting());
            }
            const std::string transcript = parts.transcript.str();
            // The save command writes only the accounts.
            if (!saveCommand || accountsFail) {
                // Exactly one message: none would hide the failure, two would mean that the same
                // write was reported again. The one combination left out is the save command with
                // skore.dat, where the failing file is not written at all.
                EXPECT_EQ(countLines(transcript, message), 1) << transcript;
            }
            if (accountsFail) {
                // Only the file whose write failed has to be unchanged; the other one may have
                // been written in the same action.
                EXPECT_EQ(folder.readFile("DATA/users.dat"), accountsBefore);
            } else if (!saveCommand) {
                EXPECT_EQ(folder.readFile("DATA/skore.dat"), scoresBefore);
            }

            // Closing the window writes everything that was kept.
            shutDown(parts.program, parts.host);
            EXPECT_EQ(parts.host.exitCode(), 0) << parts.transcript.str();
            const UserList users = readAccountsOf(folder);
            ASSERT_EQ(users.size(), 1u);
            // Topic 1 is the larger of the stored 2 and the session's 4, topic 2 is the 9 set by
            // hand. Any of the four actions has to end with these numbers, whichever file failed.
            EXPECT_EQ(users[0].bestPoints, (BestPoints{4, 9, 0, 0, 0}));
            // In the score file the name and its points stand on two lines, one after the other.
            EXPECT_NE(folder.readFile("DATA/skore.dat").find("Zuzka\n77"), std::string::npos);
        }
    }
}

TEST(FailedWrite, OfTheSaveCommandOnlyShowsTheMessage) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    const std::string before = folder.readFile("DATA/users.dat");
    // Made before `run` and alive to the end of the test, so every write of users.dat during the
    // run fails, not only that of the save command.
    FailingWrites failing("users.dat");
    ProgramRun run(folder);
    // After the failed save the script opens the dialog OPrograme and closes it, which shows that
    // the program still takes commands.
    run.lines(logInLines("jano", "tajne")).lines("menu 40003\nmenu 40012\nkey enter\n");
    // The script simply runs out here. ProgramRun turns that into 0 as long as the program is not
    // quitting, so a failed write that ended the program with another code would be seen.
    EXPECT_EQ(run.run(), 0);
    EXPECT_TRUE(linesInOrder(run.transcript(), {kCloseError, "dialog OPrograme", "end OPrograme 1"}));
    EXPECT_FALSE(hasLine(run.transcript(), "message \"NUMIRA\" info \"Uloženie údajov prebehlo v poriadku.\""));
    EXPECT_EQ(folder.readFile("DATA/users.dat"), before);
}

TEST(NewAccountFromTheMenu, StartsEmptyAndRefusesTheOwnLoginName) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramRun run(folder);
    // Both password fields hold the same text and no field is empty, so the login name that is
    // already taken is what the dialog has to object to. It stays open with the focus on that
    // name, and button 2 then leaves it.
    run.lines(logInLines("jano", "tajne"))
        .lines(kToMainMenu)
        .lines("menu 40001\n")
        .look("UNovy",
              [](ScriptedDialog& dialog) {
                  // A new pupil types the values; nothing of the logged-in pupil is shown.
                  for (int id : {1023, 1024, 1025, 1026, 1027, 1028}) EXPECT_EQ(dialog.itemText(id), "") << id;
              })
        .lines("set 1023 Ján\nset 1024 Novák\nset 1025 6.B\nset 1026 jano\nset 1027 x\nset 1028 x\npress 1\n")
        .look("UNovy", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.focusedId(), 1026); })
        .lines("press 2\n");
    EXPECT_EQ(run.run(), 0);
    const std::string transcript = run.transcript();
    EXPECT_TRUE(linesInOrder(transcript, {"dialog UNovy", kLoginTaken, "end UNovy 2"}));
    // Screen and title stay; no question about saving.
    const std::string rest = after(transcript, "end UNovy 2");
    EXPECT_FALSE(anyLineStartsWith(rest, "title ")) << transcript;
    EXPECT_FALSE(anyLineStartsWith(rest, "screen ")) << transcript;
    EXPECT_FALSE(hasLine(transcript, "dialog SUChanges"));
}

// Nothing was solved and the points were not changed, so both answers give the same file; what is
// tested is that either of them goes on to the new pupil.
TEST(NewAccountFromTheMenu, SwitchesToTheNewPupilWhateverTheAnswer) {
    for (const char* answer : {"1032", "1033"}) {
        SCOPED_TRACE(answer);
        WorkDir folder;
        writeAccountsFolder(folder, {jano({1, 2, 3, 4, 5})});
        ProgramRun run(folder);
        // The Escape key after "press 1" reaches the question about saving, not UNovy. The look
        // after it finds SUChanges still open, so the question can be left only through one of its
        // answers.
        run.lines(logInLines("jano", "tajne"))
            .lines(kToMainMenu)
            .lines(
                "menu 40001\nset 1023 Eva\nset 1024 Malá\nset 1025 5.A\nset 1026 eva\nset 1027 heslo\n"
                "set 1028 heslo\npress 1\nkey escape\n")
            .look("SUChanges", [](ScriptedDialog&) {})
            .lines(std::string("press ") + answer + "\nmenu 40005\n")
            .look("ULogin", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(1029), "eva"); })
            .lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        const std::string transcript = run.transcript();
        // Jano's accounts are written before UNovy opens, and the title changes to eva only after
        // the question is answered. The plain title belongs to the log-out by menu 40005.
        EXPECT_TRUE(linesInOrder(transcript,
                                 {"screen 1", "write DATA/users.dat", "dialog UNovy", "end UNovy 1", "dialog SUChanges",
                                  std::string("end SUChanges ") + answer, kEvaTitle, kPlainTitle, "dialog ULogin"}));
        EXPECT_TRUE(hasLine(after(transcript, "end UNovy 1"), "screen 0"));
        const UserList users = readAccountsOf(folder);
        ASSERT_EQ(users.size(), 2u);
        // The new account stands at the head of the program's list and so comes first in the file.
        // Reading turns the order round, which puts jano at index 0 and eva at 1.
        EXPECT_EQ(users[0].login, "jano");
        EXPECT_EQ(users[0].bestPoints, (BestPoints{1, 2, 3, 4, 5}));
        EXPECT_EQ(users[1].login, "eva");
        EXPECT_EQ(users[1].bestPoints, (BestPoints{}));
    }
}

// The question's answers matter when the pupil's points differ from the record: "Ano"
// stores them, "Nie" leaves the record.
TEST(SaveChangesQuestion, AnoStoresThePreviousPupilsPointsNieDoesNot) {
    struct Case {
        const char* answer;
        BestPoints expected;
    };
    const Case cases[] = {{"1032", {9, 9, 9, 9, 9}}, {"1033", {0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        WorkDir folder;
        writeAccountsFolder(folder, {jano(), eva()});
        ProgramParts parts(folder);
        ASSERT_TRUE(readAccounts(parts.program, parts.host));
        parts.lines(logInLines("jano", "tajne"));
        runLoginDialog(parts.program, parts.host);
        // Makes the pupil's points differ from the stored zeros, without which both answers would
        // leave the same record.
        parts.program.users.current.bestPoints = {9, 9, 9, 9, 9};
        parts.lines("select 1047 eva\nset 1039 heslo\npress 1\n")
            .look("SUChanges", [](ScriptedDialog&) {})
            .lines(std::string("key escape\npress ") + c.answer + "\n");
        // Called directly and not through switchAccount, which writes the accounts before its
        // dialog opens. With `false` the dialog for opening an account appears, the one with the
        // list 1047 that the script selects from.
        runAccountDialog(parts.program, parts.host, false);
        // Looks at the list in memory, not at the file.
        EXPECT_EQ(findUserByLogin(parts.program.users.users, "jano")->bestPoints, c.expected);
        EXPECT_EQ(parts.program.users.current.login, "eva");
        EXPECT_TRUE(linesInOrder(parts.transcript.str(),
                                 {"dialog SUChanges", std::string("end SUChanges ") + c.answer, kEvaTitle}));
    }
}

TEST(OpenAccount, ListIsSortedAndShowsTheSelectedRecord) {
    WorkDir folder;
    // The accounts are given neither in sorted order nor in its reverse. A list shown as stored,
    // in either direction, would therefore fail the comparison below.
    writeAccountsFolder(folder, {legacyAccount("Zuzana", "Veselá", "7.C", "zuzka", "kvet"), jano(), eva(),
                                 legacyAccount("Adam", "Kráľ", "8.A", "Adam", "a"),
                                 legacyAccount("Bohuš", "Dlhý", "9.B", "bohuš", "b")});
    ProgramRun run(folder);
    run.lines(logInLines("jano", "tajne"))
        .lines(kToMainMenu)
        .lines("menu 40002\n")
        .look("UOtvorit",
              [](ScriptedDialog& dialog) {
                  const char* sorted[] = {"Adam", "bohuš", "eva", "jano", "zuzka"};
                  // An ASSERT here leaves only this lambda, not the test, but that is enough to
                  // keep the loop from asking for rows that are not there.
                  ASSERT_EQ(dialog.listCount(1047), 5);
                  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog.listText(1047, i), sorted[i]) << i;
                  // The first row is selected at the start, although jano is the one logged in,
                  // and its record fills the fields beside the list.
                  EXPECT_EQ(dialog.listSelection(1047), 0);
                  EXPECT_EQ(dialog.itemText(1035), "Adam");
                  EXPECT_EQ(dialog.itemText(1036), "Kráľ");
                  EXPECT_EQ(dialog.itemText(1037), "8.A");
              })
        .lines("set 1039 x\nselect 1047 zuzka\n")
        .look("UOtvorit",
              [](ScriptedDialog& dialog) {
                  EXPECT_EQ(dialog.itemText(1035), "Zuzana");
                  EXPECT_EQ(dialog.itemText(1036), "Veselá");
                  EXPECT_EQ(dialog.itemText(1037), "7.C");
                  // The "x" typed before the selection changed is gone, so a password begun for
                  // one pupil is not tried on another.
                  EXPECT_EQ(dialog.itemText(1039), "");
              })
        .lines("set 1039 heslo\npress 1\n")
        .look("UOtvorit",
              [](ScriptedDialog& dialog) {
                  // A wrong password is typed again into the emptied field.
                  EXPECT_EQ(dialog.focusedId(), 1039);
                  EXPECT_EQ(dialog.itemText(1039), "");
                  EXPECT_EQ(dialog.itemText(1035), "Zuzana");
              })
        .lines("set 1039 kvet\nkey enter\npress 1033\nmenu 40005\n")
        .look("ULogin", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(1029), "zuzka"); })
        .lines(kQuit);
    EXPECT_EQ(run.run(), 0);
    const std::string transcript = run.transcript();
    EXPECT_TRUE(
        linesInOrder(transcript, {"screen 1", "dialog UOtvorit", kWrongPassword, "end UOtvorit 1", "dialog SUChanges",
                                  "end SUChanges 1033", "title \"Numira, v1.0 - Zuzana Veselá, 7.C\""}));
    // The right password is entered with the Enter key; a second message would mean that the key
    // had sent something else.
    EXPECT_EQ(countLines(transcript, kWrongPassword), 1);
    EXPECT_TRUE(hasLine(after(transcript, "end UOtvorit 1"), "screen 0"));
}

TEST(OpenAccount, TheLoggedInAccountOpensAgain) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano(), eva()});
    // The first "screen 1" in the checked order lies after the log-in. The title that must follow
    // it is therefore set anew by the switch and is not the one from the log-in.
    const auto result = runDrive(folder, logInLines("jano", "tajne") + kToMainMenu +
                                             "menu 40002\nselect 1047 jano\nset 1039 tajne\n"
                                             "press 1\npress 1032\n");
    EXPECT_TRUE(
        linesInOrder(result.transcript, {"screen 1", "end UOtvorit 1", "end SUChanges 1032", kJanoTitle, "screen 0"}));
}

// Leaving either switch dialog without OK keeps screen, title and pupil.
TEST(AccountSwitch, CancelKeepsScreenAndTitle) {
    struct Case {
        const char* command;
        const char* dialog;
        const char* leave;
    };
    // Something is changed in each dialog before it is left, so the test would notice if a typed
    // name or a selected account were taken over without OK. Button 2 and Escape are expected to
    // end the dialog with the same result, 2.
    const Case cases[] = {
        {"menu 40001\nset 1026 other\n", "UNovy", "press 2\n"},
        {"menu 40001\nset 1026 other\n", "UNovy", "key escape\n"},
        {"menu 40002\nselect 1047 eva\n", "UOtvorit", "press 2\n"},
        {"menu 40002\nselect 1047 eva\n", "UOtvorit", "key escape\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.leave);
        WorkDir folder;
        writeAccountsFolder(folder, {jano(), eva()});
        const auto result =
            runDrive(folder, logInLines("jano", "tajne") + kToMainMenu + c.command + c.leave + "menu 40005\n" + kQuit);
        const std::string ended = std::string("end ") + c.dialog + " 2";
        EXPECT_TRUE(linesInOrder(result.transcript, {"screen 1", std::string("dialog ") + c.dialog, ended, kPlainTitle,
                                                     "screen 0", "dialog ULogin"}));
        EXPECT_FALSE(hasLine(result.transcript, "dialog SUChanges"));
        // Between leaving the dialog and the log-out of menu 40005: no title, no screen.
        const std::string rest = after(result.transcript, ended);
        // The plain title is the first mark of the log-out, so the text before it covers just the
        // time after the dialog. If it were missing, substr would take the whole rest, which is no
        // less strict.
        const std::string between = rest.substr(0, rest.find(std::string(kPlainTitle) + "\n"));
        EXPECT_FALSE(anyLineStartsWith(between, "title ")) << result.transcript;
        EXPECT_FALSE(anyLineStartsWith(between, "screen ")) << result.transcript;
        EXPECT_EQ(result.transcript.find("error"), std::string::npos) << result.transcript;
        // The name "other" typed into UNovy must not have become a third account.
        EXPECT_EQ(readAccountsOf(folder).size(), 2u);
    }
}

}  // namespace
}  // namespace numira
