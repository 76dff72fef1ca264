// The log-in dialog, new accounts made from it, quitting, and DATA/users.dat as the
// program reads it at start and writes it afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "users/account_flows.h"
#include "users/password_hash.h"

namespace numira {
namespace {

using testing::countLines;
using testing::eva;
using testing::hasLine;
using testing::jano;
using testing::legacyAccount;
using testing::linesInOrder;
using testing::logInLines;
using testing::ProgramRun;
using testing::readAccountsOf;
using testing::runDrive;
using testing::ScriptedDialog;
using testing::WorkDir;
using testing::writeAccountsFolder;

constexpr const char* kWrongLogin = "message \"NUMIRA\" stop \"Prihlasovacie meno alebo heslo nie je zadané správne!\"";
constexpr const char* kBadNewUser =
    "message \"NUMIRA\" stop \"Niektoré z políčok nie je vyplnené alebo je nesprávne zadané potvrdzujúce heslo.\"";
constexpr const char* kLoginTaken = "message \"NUMIRA\" info \"Užívateľ so zadaným prihlasovacím menom už existuje.\"";
constexpr const char* kOpenError = "message \"NUMIRA\" stop \"Chyba pri otváraní súboru: DATA/users.dat !\"";
// Carries its own line feed because it is input for a script; the messages above have none, since
// they are compared with single transcript lines.
constexpr const char* kQuit = "press 1081\n";

// The best-score file belongs to the memory game; its writes are left out of the
// transcripts compared here.
std::string withoutScoreWrites(const std::string& transcript) {
    // Just the exact line is dropped. Kept lines are joined again with a line feed each, so
    // expected texts must end with one.
    std::string kept;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (line != "write DATA/skore.dat") kept += line + "\n";
    return kept;
}

// The map gives the fields in rising order of their numbers, and the confirming press comes last.
// {1026, "eva"} alone gives "set 1026 eva" and then "press 1". An empty text still gives a set
// line, which empties the field.
std::string newAccountLines(const std::map<int, std::string>& fields) {
    std::string lines;
    for (const auto& [id, text] : fields) lines += "set " + std::to_string(id) + " " + text + "\n";
    return lines + "press 1\n";
}

// A complete, acceptable account with both password fields alike. The refusal cases copy it and
// spoil single fields, so each refusal has one known cause.
const std::map<int, std::string> kNewJano = {{1023, "Ján"},  {1024, "Novák"}, {1025, "6.B"},
                                             {1026, "jano"}, {1027, "tajne"}, {1028, "tajne"}};
constexpr const char* kCreatedJano =
    "message \"NUMIRA\" info \"Bol vytvorený nový užívateľ „Ján Novák“ s prihlasovacím menom „jano“.\"";

// Checks text and hint separately: a hint that had become real text would have to be deleted by
// the pupil before typing.
TEST(LoginDialog, OpensEmptyWithTheLoginNameFieldFocused) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramRun run(folder);
    run.look("ULogin",
             [](ScriptedDialog& dialog) {
                 // The words are the fields' grey hints, not their text.
                 EXPECT_EQ(dialog.itemText(1029), "");
                 EXPECT_STREQ(dialog.dialogTemplate().control(1029)->placeholder, "Prihlasovacie meno");
                 EXPECT_EQ(dialog.itemText(1030), "");
                 EXPECT_EQ(dialog.focusedId(), 1029);
             })
        .lines(kQuit);
    EXPECT_EQ(run.run(), 0);
}

// The script sets only the password after the new account is made. The log-in can succeed just
// because the dialog has taken over the new log-in name.
TEST(LoginDialog, NewAccountThenLogInGivesThePupilsTitle) {
    WorkDir folder;
    folder.writeDefaultDataFiles();
    const auto result = runDrive(folder, "press 1031\n" + newAccountLines(kNewJano) + "set 1030 tajne\npress 1\n");
    // The whole transcript is compared, so an additional message or accounts write fails the test.
    // The order matters too: the account is written before the pupil is told that it was created.
    EXPECT_EQ(withoutScoreWrites(result.transcript),
              "screen 0\n"
              "title \"Numira, v1.0\"\n"
              "dialog ULogin\n"
              "dialog UNovy\n"
              "end UNovy 1\n"
              "write DATA/users.dat\n"
              "message \"NUMIRA\" info \"Bol vytvorený nový užívateľ „Ján Novák“ s prihlasovacím menom „jano“.\"\n"
              "title \"Numira, v1.0 - Ján Novák, 6.B\"\n"
              "end ULogin 1\n"
              "exit 0\n");
    EXPECT_EQ(result.exitCode, 0);
}

// The new account is made by typing its values into the empty fields, Tab between
// them: nothing has to be deleted first.
TEST(LoginDialog, AfterANewAccountTypedInOnlyItsPasswordIsAskedFor) {
    WorkDir folder;
    folder.writeDefaultDataFiles();
    ProgramRun run(folder);
    run.lines("press 1031")
        .look("UNovy",
              [](ScriptedDialog& dialog) {
                  // The two password fields have no hint, which the null pointers stand for.
                  const std::map<int, const char*> hints = {{1023, "Meno"},   {1024, "Priezvisko"},
                                                            {1025, "Trieda"}, {1026, "Prihlasovacie meno"},
                                                            {1027, nullptr},  {1028, nullptr}};
                  for (const auto& [id, hint] : hints) {
                      EXPECT_EQ(dialog.itemText(id), "") << id;
                      const char* shown = dialog.dialogTemplate().control(id)->placeholder;
                      // A null hint is turned into an empty text on both sides, because a
                      // std::string must not be built from a null pointer.
                      EXPECT_EQ(shown ? std::string(shown) : "", hint ? std::string(hint) : "") << id;
                  }
                  // The typed lines that follow name no field; they go to whichever has the focus,
                  // so the walk with Tab works only from the first field.
                  EXPECT_EQ(dialog.focusedId(), 1023);
              })
        .lines(
            "type Ján\nkey tab\ntype Novák\nkey tab\ntype 6.B\nkey tab\ntype jano\nkey tab\ntype tajne\n"
            "key tab\ntype tajne\nkey enter\n")
        .look("ULogin",
              [](ScriptedDialog& dialog) {
                  // The log-in name is carried over from the new account but the password is not,
                  // and the focus waits where typing is still needed.
                  EXPECT_EQ(dialog.itemText(1029), "jano");
                  EXPECT_EQ(dialog.itemText(1030), "");
                  EXPECT_EQ(dialog.focusedId(), 1030);
              })
        .lines("set 1030 tajne\npress 1\nclose\n");
    EXPECT_EQ(run.run(), 0);
    EXPECT_TRUE(
        linesInOrder(run.transcript(), {"end UNovy 1", kCreatedJano, "title \"Numira, v1.0 - Ján Novák, 6.B\""}))
        << run.transcript();
}

// Cancelling does not bring back what was typed before 1031 was pressed: both fields return to
// their empty opening state. The name typed in the cancelled dialog does not reach the log-in
// field either.
TEST(LoginDialog, CancelledNewAccountRestoresTheFields) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramRun run(folder);
    run.lines("set 1029 jano\nset 1030 tajne\npress 1031\nset 1026 niekto\npress 2\n")
        .look("ULogin",
              [](ScriptedDialog& dialog) {
                  EXPECT_EQ(dialog.itemText(1029), "");
                  EXPECT_EQ(dialog.itemText(1030), "");
                  // The focus is on the password although the log-in name is empty too, unlike at
                  // the first opening, where it is on 1029.
                  EXPECT_EQ(dialog.focusedId(), 1030);
              })
        .lines(kQuit);
    EXPECT_EQ(run.run(), 0);
    EXPECT_FALSE(hasLine(run.transcript(), "write DATA/users.dat"));
}

// Every pair that matches no account gets the same message; the log-in name stays, the
// password field is emptied and gets the focus.
TEST(LoginDialog, RefusesEveryPairThatMatchesNoAccount) {
    struct Case {
        const char* what;
        std::string login;
        std::string password;
    };
    // Each pair is tried against two accounts, so a password that belongs to somebody else is
    // covered. Names and passwords must match exactly: neither capitals nor a blank at the end are
    // overlooked. The hint's words typed as text are simply an unknown log-in name.
    const Case cases[] = {
        {"wrong password", "jano", "zle"},
        {"unknown log-in name", "nikto", "tajne"},
        {"capital in the log-in name", "Jano", "tajne"},
        {"capital in the password", "jano", "Tajne"},
        {"another pupil's password", "jano", "heslo"},
        {"blank after the log-in name", "jano ", "tajne"},
        {"empty password", "jano", ""},
        {"placeholder left", "Prihlasovacie meno", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano(), eva()});
        ProgramRun run(folder);
        run.lines(logInLines(c.login, c.password))
            .look("ULogin",
                  [&](ScriptedDialog& dialog) {
                      // The text stays exactly as typed, even the blank at the end of "jano ", so
                      // the pupil can correct it.
                      EXPECT_EQ(dialog.itemText(1029), c.login);
                      EXPECT_EQ(dialog.itemText(1030), "");
                      EXPECT_EQ(dialog.focusedId(), 1030);
                  })
            .lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        EXPECT_EQ(countLines(run.transcript(), kWrongLogin), 1) << run.transcript();
        EXPECT_FALSE(hasLine(run.transcript(), "end ULogin 1")) << run.transcript();
        EXPECT_TRUE(hasLine(run.transcript(), "end ULogin 1081"));
    }
}

// Both accounts have the same first name but different surnames and classes, so the title shows
// which of the two was really logged in.
TEST(LoginDialog, NamesDifferingOnlyInCapitalsAreTwoAccounts) {
    const auto lower = legacyAccount("Ján", "Malý", "5.A", "jano", "prve");
    const auto upper = legacyAccount("Ján", "Veľký", "9.C", "Jano", "druhe");
    struct Case {
        std::string login, password, title;
    };
    const Case cases[] = {
        {"jano", "prve", "title \"Numira, v1.0 - Ján Malý, 5.A\""},
        {"Jano", "druhe", "title \"Numira, v1.0 - Ján Veľký, 9.C\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        WorkDir folder;
        writeAccountsFolder(folder, {lower, upper});
        // The other account's password is tried first and must be refused, then the right one. For
        // "jano" that is "druhe" and then "prve"; a comparison blind to capitals could let the
        // first attempt in as the wrong pupil.
        const auto result = runDrive(
            folder, logInLines(c.login, c.password == "prve" ? "druhe" : "prve") + logInLines(c.login, c.password));
        EXPECT_TRUE(linesInOrder(result.transcript, {kWrongLogin, c.title, "end ULogin 1"}));
    }
}

// Escape neither closes the dialog nor empties its fields. Enter afterwards logs in with the texts
// typed before it, which shows that they were kept and not just displayed.
TEST(LoginDialog, EscapeLeavesTheDialogAsItWas) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramRun run(folder);
    run.lines("set 1029 jano\nset 1030 tajne\nkey escape\n")
        .look("ULogin",
              [](ScriptedDialog& dialog) {
                  EXPECT_EQ(dialog.itemText(1029), "jano");
                  EXPECT_EQ(dialog.itemText(1030), "tajne");
              })
        .lines("key enter\n");
    EXPECT_EQ(run.run(), 0);
    EXPECT_TRUE(
        linesInOrder(run.transcript(), {"dialog ULogin", "title \"Numira, v1.0 - Ján Novák, 6.B\"", "end ULogin 1"}));
}

// The click after 1081 must have no effect, because the program has already ended. The typed
// log-in name is not used either.
TEST(LoginDialog, QuitEndsAtOnceWithoutWriting) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano({3, 0, 0, 0, 0})});
    const std::string before = folder.readFile("DATA/users.dat");
    const auto result = runDrive(folder, "set 1029 jano\npress 1081\nclick 400 400\n");
    // DATA/skore.dat is written before the dialog opens, as at every log-in.
    EXPECT_EQ(withoutScoreWrites(result.transcript),
              "screen 0\n"
              "title \"Numira, v1.0\"\n"
              "dialog ULogin\n"
              "end ULogin 1081\n"
              "exit 0\n");
    // Cuts off what came before the dialog, the score write included. If the dialog never opened,
    // substr throws and the test fails.
    const std::string afterDialog = result.transcript.substr(result.transcript.find("dialog ULogin"));
    EXPECT_EQ(afterDialog.find("write "), std::string::npos) << result.transcript;
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(folder.readFile("DATA/users.dat"), before);
}

TEST(NewAccountDialog, RefusalsKeepTheDialogOpenWithWhatWasTyped) {
    struct Case {
        const char* what;
        // Only the fields named here differ from kNewJano; the others stay acceptable.
        std::map<int, std::string> changes;  // over a complete new account
        const char* message;
        int focus;
    };
    // A field of nothing but blanks counts as not filled in, while the confirmation must equal the
    // password to the last character. Unfilled or differing fields put the focus on 1028, a taken
    // log-in name on 1026, where the correction is needed.
    const Case cases[] = {
        {"placeholders unchanged",
         {{1023, "Meno"}, {1024, "Priezvisko"}, {1025, "Trieda"}, {1026, "Prihlasovacie meno"}, {1027, ""}, {1028, ""}},
         kBadNewUser,
         1028},
        {"name of blanks", {{1023, "   "}}, kBadNewUser, 1028},
        {"empty surname", {{1024, ""}}, kBadNewUser, 1028},
        {"class of one blank", {{1025, " "}}, kBadNewUser, 1028},
        {"log-in name of blanks", {{1026, "   "}}, kBadNewUser, 1028},
        {"empty password", {{1027, ""}}, kBadNewUser, 1028},
        {"empty confirmation", {{1028, ""}}, kBadNewUser, 1028},
        {"confirmation differs", {{1028, "tajnE"}}, kBadNewUser, 1028},
        {"confirmation with a blank more", {{1028, "tajne "}}, kBadNewUser, 1028},
        {"log-in name taken", {{1026, "eva"}}, kLoginTaken, 1026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {eva()});
        std::map<int, std::string> fields = kNewJano;
        // Replaces single values in the complete account: {1026, "eva"} turns "jano" into the
        // taken name and leaves the five other fields alone.
        for (const auto& [id, text] : c.changes) fields[id] = text;
        ProgramRun run(folder);
        run.lines("press 1031\n" + newAccountLines(fields))
            .look("UNovy",
                  [&](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.focusedId(), c.focus);
                      // The passwords are checked too: unlike a refused log-in, a refused new
                      // account empties no field.
                      for (const auto& [id, text] : fields) EXPECT_EQ(dialog.itemText(id), text) << id;
                  })
            .lines("press 2\n")
            .lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        EXPECT_TRUE(linesInOrder(run.transcript(), {"dialog UNovy", c.message, "end UNovy 2", "end ULogin 1081"}));
        // The message must come once only, and cancelling afterwards must not bring it again.
        EXPECT_EQ(countLines(run.transcript(), c.message), 1);
        EXPECT_FALSE(hasLine(run.transcript(), "write DATA/users.dat"));
        EXPECT_EQ(readAccountsOf(folder).size(), 1u);
    }
}

// In this dialog Escape does the same as Cancel and ends it with 2, whereas the log-in dialog
// ignores the key.
TEST(NewAccountDialog, EscapeAndCancelChangeNothing) {
    for (const char* leave : {"key escape\n", "press 2\n"}) {
        SCOPED_TRACE(leave);
        WorkDir folder;
        writeAccountsFolder(folder, {eva()});
        ProgramRun run(folder);
        run.lines("press 1031\nset 1026 novy\n").lines(leave).lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        EXPECT_TRUE(linesInOrder(run.transcript(), {"dialog UNovy", "end UNovy 2", "end ULogin 1081"}));
        EXPECT_EQ(readAccountsOf(folder).size(), 1u);
    }
}

// The texts may hold inner blanks and Slovak letters; they come back whole from the
// file in the next run.
TEST(NewAccountDialog, InnerBlanksAndSlovakLettersSurviveTheFile) {
    WorkDir folder;
    folder.writeDefaultDataFiles();
    const std::map<int, std::string> pupil = {{1023, "Ján Mária"}, {1024, "Šťastný Ďurčo"}, {1025, "6. B"},
                                              {1026, "ján novák"}, {1027, "moje heslo"},    {1028, "moje heslo"}};
    // The first run quits without logging in, so the account can reach the second run only through
    // the write made at its creation.
    const auto first = runDrive(folder, "press 1031\n" + newAccountLines(pupil) + "press 1081\n");
    EXPECT_EQ(first.exitCode, 0);
    // Logging in with the blanks and accents tests the stored name and password; the close then
    // writes the file again, so the records read below have been through it twice.
    const auto second = runDrive(folder, logInLines("ján novák", "moje heslo") + "close\n");
    EXPECT_TRUE(linesInOrder(second.transcript,
                             {"title \"Numira, v1.0 - Ján Mária Šťastný Ďurčo, 6. B\"", "write DATA/users.dat"}));
    EXPECT_EQ(second.exitCode, 0);
    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].name, "Ján Mária");
    EXPECT_EQ(users[0].surname, "Šťastný Ďurčo");
    EXPECT_EQ(users[0].schoolClass, "6. B");
    EXPECT_EQ(users[0].login, "ján novák");
}

// Quitting itself writes no accounts. The new one is kept because it was written when its dialog
// ended, before 1081 was pressed, and the account of eva must still be beside it.
TEST(NewAccountDialog, AccountMadeJustBeforeQuittingIsKept) {
    WorkDir folder;
    writeAccountsFolder(folder, {eva()});
    const auto first = runDrive(folder, "press 1031\n" + newAccountLines(kNewJano) + "press 1081\n");
    EXPECT_TRUE(linesInOrder(first.transcript, {"end UNovy 1", "write DATA/users.dat", "end ULogin 1081", "exit 0"}));
    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 2u);
    const auto second = runDrive(folder, logInLines("jano", "tajne"));
    EXPECT_TRUE(hasLine(second.transcript, "title \"Numira, v1.0 - Ján Novák, 6.B\"")) << second.transcript;
}

TEST(AccountsFileAtStart, MissingFileEndsWithItsMessageBeforeAnyLogIn) {
    WorkDir folder;
    folder.writeDefaultDataFiles();
    // The other data files stay in place, so the missing accounts file is the only reason for the
    // program to end.
    std::filesystem::remove(folder.path() / "DATA/users.dat");
    const auto result = runDrive(folder, logInLines("jano", "tajne") + "close\n");
    // Compared without leaving out the score writes: the program ends before the dialog opens and
    // before anything is written. The scripted log-in is never used.
    EXPECT_EQ(result.transcript,
              "screen 0\n"
              "title \"Numira, v1.0\"\n" +
                  std::string(kOpenError) + "\nexit 1\n");
    EXPECT_EQ(result.exitCode, 1);
    // A missing file is not replaced by an empty one.
    EXPECT_FALSE(folder.exists("DATA/users.dat"));
}

TEST(AccountsFileAtStart, DamagedFileIsRefusedAndLeftByteForByte) {
    const std::string good = "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n1\n2\n3\n4\n5";
    struct Case {
        const char* what;
        std::string bytes;
        int line;
    };
    const Case cases[] = {
        {"record cut short", good + "\nEva\nMal\xE1\n5.A\neva\nheslo\n0\n0", 11},
        {"letters in the points", "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n1\n2x\n3\n4\n5", 7},
        {"points beyond 32 bits", "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n1\n2\n3\n4\n9999999999", 10},
        {"empty points line", "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n1\n\n3\n4\n5\n0", 7},
        {"the same log-in name twice", good + "\n" + good, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        folder.writeDefaultDataFiles();
        folder.writeFile("DATA/users.dat", c.bytes);
        const auto result = runDrive(folder, logInLines("jano", "tajne") + "close\n");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.transcript,
                  "screen 0\ntitle \"Numira, v1.0\"\nmessage \"NUMIRA\" stop \"Súbor DATA/users.dat je poškodený "
                  "(riadok " +
                      std::to_string(c.line) + ") a program ho nemôže načítať. Súbor zostal nezmenený.\"\nexit 1\n");
        // Even though the run was given a log-in and a close, the damaged file must not be written
        // over.
        EXPECT_EQ(folder.readFile("DATA/users.dat"), c.bytes);
    }
}

// The counterpart of quitting from the dialog: closing after a log-in writes the accounts even
// when no points were won.
TEST(AccountsFileWritten, CloseWritesTheAccountsAndEndsWithZero) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    const auto result = runDrive(folder, logInLines("jano", "tajne") + "close\n");
    EXPECT_EQ(withoutScoreWrites(result.transcript),
              "screen 0\n"
              "title \"Numira, v1.0\"\n"
              "dialog ULogin\n"
              "title \"Numira, v1.0 - Ján Novák, 6.B\"\n"
              "end ULogin 1\n"
              "write DATA/users.dat\n"
              "exit 0\n");
    EXPECT_EQ(result.exitCode, 0);
}

// Ten lines a record, no line feed at the end, the records in reverse order of the
// file read at start, and no password of an account the program made or logged in in
// the clear.
TEST(AccountsFileWritten, HasTheFileFormatAndNoPlainPassword) {
    WorkDir folder;
    writeAccountsFolder(folder, {eva({1, 2, 3, 4, 5}), jano({-4, 0, 12, 3, 0})});
    // The new account is made first, then jano logs in from the same dialog; his lines replace the
    // name taken over from zuzka.
    const auto result = runDrive(
        folder,
        "press 1031\n" +
            newAccountLines(
                {{1023, "Zuzana"}, {1024, "Veselá"}, {1025, "7.C"}, {1026, "zuzka"}, {1027, "kvet"}, {1028, "kvet"}}) +
            logInLines("jano", "tajne") + "close\n");
    ASSERT_EQ(result.exitCode, 0) << result.transcript;
    const std::string bytes = folder.readFile("DATA/users.dat");
    // Three records of ten lines make 30 lines, and 29 line feeds because the last line has none.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 29);
    EXPECT_NE(bytes.back(), '\n');
    EXPECT_EQ(bytes.find("tajne"), std::string::npos);
    EXPECT_EQ(bytes.find("kvet"), std::string::npos);

    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 3u);
    // Read at start: jano, eva (head first); zuzka went to the head; written in that
    // order and read back reversed.
    EXPECT_EQ(users[0].login, "eva");
    EXPECT_EQ(users[1].login, "jano");
    EXPECT_EQ(users[2].login, "zuzka");
    EXPECT_EQ(users[0].bestPoints, (BestPoints{1, 2, 3, 4, 5}));
    // The stored negative number gives way to the session's 0 points.
    EXPECT_EQ(users[1].bestPoints, (BestPoints{0, 0, 12, 3, 0}));
    // A new account starts with zeros, and the session of jano must not leave any of his points in
    // it.
    EXPECT_EQ(users[2].bestPoints, (BestPoints{0, 0, 0, 0, 0}));
    EXPECT_TRUE(isPasswordHash(users[1].password));
    EXPECT_TRUE(isPasswordHash(users[2].password));
    // The hash is tested through passwordMatches, since finding a hash in the field would not show
    // that it belongs to this password.
    EXPECT_TRUE(passwordMatches(users[2].password, "kvet"));
}

TEST(AccountsFileWritten, PlainPasswordOfAnOlderFileIsHashedAfterTheLogIn) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    // Menu item 40003 saves during the session, so the hashing is seen without closing the
    // program.
    const auto first = runDrive(folder, logInLines("jano", "tajne") + "menu 40003\n");
    EXPECT_TRUE(linesInOrder(first.transcript, {"write DATA/users.dat",
                                                "message \"NUMIRA\" info \"Uloženie údajov prebehlo v poriadku.\""}));
    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_TRUE(isPasswordHash(users[0].password));
    EXPECT_TRUE(passwordMatches(users[0].password, "tajne"));

    // The second run meets only the hash, and must still refuse a wrong password and accept the
    // old one.
    const auto second = runDrive(folder, logInLines("jano", "zle") + logInLines("jano", "tajne"));
    EXPECT_TRUE(linesInOrder(second.transcript, {kWrongLogin, "title \"Numira, v1.0 - Ján Novák, 6.B\""}));
}

}  // namespace
}  // namespace numira
