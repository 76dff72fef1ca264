// The changes dialog and its five change dialogs, the points overview and the About
// box, run in the whole program with looks at the open dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "users/account_flows.h"
#include "resources/account_dialogs.h"
#include "resources/menu.h"

namespace numira {
namespace {

using testing::countLines;
using testing::eva;
using testing::hasLine;
using testing::jano;
using testing::linesInOrder;
using testing::logInLines;
using testing::ProgramRun;
using testing::readAccountsOf;
using testing::runDrive;
using testing::ScriptedDialog;
using testing::WorkDir;
using testing::writeAccountsFolder;

// The message constants are whole transcript lines, with caption, icon word and quotes, because
// the tests count and order lines by their full text.
constexpr const char* kBadFields = "message \"NUMIRA\" stop \"Políčka sú nesprávne vyplnené.\"";
constexpr const char* kWrongPassword = "message \"NUMIRA\" stop \"Nesprávne heslo!\"";
constexpr const char* kLoginTaken = "message \"NUMIRA\" stop \"Takéto prihlasovacie meno už existuje!\"";
constexpr const char* kBadConfirmation = "message \"NUMIRA\" stop \"Nesprávne potvrdenie nového hesla.\"";
constexpr const char* kPasswordChanged = "message \"NUMIRA\" info \"Zmena hesla prebehla úspešne.\"";
// Sent while ULogin is open, as the way to end a run there; the program is still expected to
// return 0.
constexpr const char* kQuit = "press 1081\n";

// Used to show that no line of a kind occurs, whatever its text: the prefix "message " catches
// every message box. The prefix has to stand at the start of a line.
bool anyLineStartsWith(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) return true;
    return false;
}

// Gives the text behind the first occurrence of the line: for "a" in the lines a, b it returns
// line b. A missing line gives an empty string, in which a search for unwanted lines finds
// nothing, so a caller must check separately that the line is there.
std::string after(const std::string& transcript, const std::string& line) {
    const std::size_t at = transcript.find(line + "\n");
    return at == std::string::npos ? std::string() : transcript.substr(at + line.size() + 1);
}

// The four one-field change dialogs.
struct FieldDialog {
    // Used both to pick the dialog for a look and to build its "dialog" and "end" transcript
    // lines.
    const char* name;
    int button;      // in UZmeny
    int shownIn;     // UZmeny's field
    int valueField;  // in the change dialog
    int passwordField;
    // Has to agree with the record that jano() writes, since the tests compare it with what the
    // dialogs show.
    const char* current;  // jano's value
};
// The ids are listed one by one because they follow no common step: the class is shown in 1064 but
// its button is 1067, while the name has 1060 and 1061.
constexpr FieldDialog kName{"UZmenyMeno", 1061, 1060, 1070, 1071, "Ján"};
constexpr FieldDialog kSurname{"UZmenyPriezv", 1063, 1062, 1072, 1073, "Novák"};
constexpr FieldDialog kClass{"UZmenyTrieda", 1067, 1064, 1074, 1075, "6.B"};
constexpr FieldDialog kLogin{"UZmenyLogin", 1068, 1065, 1076, 1077, "jano"};

// Expects UZmeny to be open, since the first press is its button. For kName with "Jožko" and "zle"
// it gives four lines: press 1061, set 1070 Jožko, set 1071 zle, press 1. The value runs to the
// end of its line, so it may be empty or hold blanks.
std::string changeLines(const FieldDialog& d, const std::string& value, const std::string& password) {
    return "press " + std::to_string(d.button) + "\nset " + std::to_string(d.valueField) + " " + value + "\nset " +
           std::to_string(d.passwordField) + " " + password + "\npress 1\n";
}

TEST(ChangesDialog, ShowsThePupilsData) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramRun run(folder);
    run.lines(logInLines("jano", "tajne") + "menu 40004\n")
        .look("UZmeny",
              [](ScriptedDialog& dialog) {
                  EXPECT_EQ(dialog.itemText(1060), "Ján");
                  EXPECT_EQ(dialog.itemText(1062), "Novák");
                  EXPECT_EQ(dialog.itemText(1064), "6.B");
                  EXPECT_EQ(dialog.itemText(1065), "jano");
              })
        .lines("key escape\nmenu 40012\nkey enter\n");
    // The transcript is complete only once the run has ended, so the checks on it come after this
    // line.
    EXPECT_EQ(run.run(), 0);
    // Escape ends UZmeny with 2, and the About box opening afterwards shows that the main window
    // takes commands again.
    EXPECT_TRUE(linesInOrder(run.transcript(), {"dialog UZmeny", "end UZmeny 2", "dialog OPrograme"}));
}

// Opening a change dialog shows the current value selected and focused.
TEST(FieldChange, OpensWithTheCurrentValueSelected) {
    // Each dialog gets its own folder and its own run, so one case cannot leave anything behind
    // for the next.
    for (const FieldDialog* d : {&kName, &kSurname, &kClass, &kLogin}) {
        SCOPED_TRACE(d->name);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        ProgramRun run(folder);
        run.lines(logInLines("jano", "tajne") + "menu 40004\npress " + std::to_string(d->button) + "\n")
            .look(d->name,
                  [d](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.itemText(d->valueField), d->current);
                      // With the whole value selected and focused, typing replaces it at once. The
                      // password field starts empty, so each change has to be confirmed anew.
                      EXPECT_TRUE(dialog.isTextSelected(d->valueField));
                      EXPECT_EQ(dialog.focusedId(), d->valueField);
                      EXPECT_EQ(dialog.itemText(d->passwordField), "");
                  })
            .lines("key escape\n")
            .look("UZmeny", [d](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(d->shownIn), d->current); })
            .lines("key escape\n");
        EXPECT_EQ(run.run(), 0);
        // The change dialog has to end before UZmeny does: the first Escape closes only the inner
        // dialog, and the look in between finds UZmeny still showing the old value.
        EXPECT_TRUE(linesInOrder(run.transcript(), {"dialog UZmeny", std::string("dialog ") + d->name,
                                                    std::string("end ") + d->name + " 2", "end UZmeny 2"}));
    }
}

TEST(FieldChange, RefusalsKeepTheDialogOpen) {
    struct Case {
        const char* what;
        // A reference is enough, because the four dialog descriptions are constants that outlive
        // every case.
        const FieldDialog& dialog;
        std::string value;
        std::string password;
        const char* message;
        // Chooses which of the dialog's two fields must hold the focus after the refusal.
        bool passwordFocused;  // else the new value
    };
    // The rows also fix the order of the checks: blank fields first, then the password, then
    // whether the log-in name is taken. So "eva" with the password "zle" is refused for the
    // password and does not reveal that the name exists. Blanks alone count as empty, and capitals
    // matter in the password.
    const Case cases[] = {
        {"name of three blanks", kName, "   ", "tajne", kBadFields, false},
        {"empty surname", kSurname, "", "tajne", kBadFields, false},
        {"class without password", kClass, "7.A", "", kBadFields, false},
        {"wrong password", kName, "Jožko", "zle", kWrongPassword, true},
        {"password in other capitals", kSurname, "Kováč", "TAJNE", kWrongPassword, true},
        {"blank log-in name", kLogin, " ", "tajne", kBadFields, false},
        {"log-in name of another pupil", kLogin, "eva", "tajne", kLoginTaken, false},
        {"log-in name of another pupil, wrong password", kLogin, "eva", "zle", kWrongPassword, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        // The second pupil is there so that the log-in name "eva" is really taken.
        writeAccountsFolder(folder, {jano(), eva()});
        // A wrong password sends the focus to the password field. Every other refusal sends it to
        // the new value, even when it is the password that was left empty, as in the class row.
        const int focused = c.passwordFocused ? c.dialog.passwordField : c.dialog.valueField;
        ProgramRun run(folder);
        run.lines(logInLines("jano", "tajne") + "menu 40004\n" + changeLines(c.dialog, c.value, c.password))
            .look(c.dialog.name,
                  [&](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.focusedId(), focused);
                      EXPECT_TRUE(dialog.isTextSelected(focused));
                      // Both entries stay as typed after a refusal, so the pupil corrects only the
                      // selected one.
                      EXPECT_EQ(dialog.itemText(c.dialog.valueField), c.value);
                      EXPECT_EQ(dialog.itemText(c.dialog.passwordField), c.password);
                  })
            .lines("press 2\n")
            .look("UZmeny",
                  [&](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(c.dialog.shownIn), c.dialog.current); })
            .lines("press 2\nmenu 40005\n")
            .look("ULogin", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(1029), "jano"); })
            .lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        const std::string transcript = run.transcript();
        // Exactly one message: the refusal gives one, and leaving the dialog with button 2 must
        // not add another.
        EXPECT_EQ(countLines(transcript, c.message), 1) << transcript;
        // The message comes before the end with 2, so pressing 1 did not close the dialog; the
        // later cancel did.
        EXPECT_TRUE(linesInOrder(transcript, {std::string("dialog ") + c.dialog.name, c.message,
                                              std::string("end ") + c.dialog.name + " 2"}));
        // The log-in sets this title once. A second one would mean that a refused change had set
        // the title again.
        EXPECT_EQ(countLines(transcript, "title \"Numira, v1.0 - Ján Novák, 6.B\""), 1);
        const UserList users = readAccountsOf(folder);
        // An assertion, because the next lines use the pointer. Finding the record under "jano"
        // also shows that the refused log-in names did not reach the file.
        ASSERT_NE(findUserByLogin(users, "jano"), nullptr);
        EXPECT_EQ(findUserByLogin(users, "jano")->surname, "Novák");
        EXPECT_EQ(findUserByLogin(users, "jano")->name, "Ján");
    }
}

// A change shows at once in UZmeny and in the title; the file gets it at the next write.
TEST(FieldChange, ChangesShowAtOnceAndReachTheFileAtTheNextWrite) {
    struct Case {
        const FieldDialog& dialog;
        const char* value;
        const char* title;
        // Names the record's field that the change must reach, so one loop can check name, surname
        // and class alike.
        std::string UserRecord::*field;
    };
    // The log-in name has its own test, since the title does not show it. The surname with a blank
    // inside checks that a value of two words is kept whole.
    const Case cases[] = {
        {kName, "Jožko", "title \"Numira, v1.0 - Jožko Novák, 6.B\"", &UserRecord::name},
        {kSurname, "Kováč Malý", "title \"Numira, v1.0 - Ján Kováč Malý, 6.B\"", &UserRecord::surname},
        {kClass, "7.A", "title \"Numira, v1.0 - Ján Novák, 7.A\"", &UserRecord::schoolClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog.name);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        // Taken before the program starts, so the comparison in the look shows that neither the
        // log-in nor the change has written the file yet.
        const std::string before = folder.readFile("DATA/users.dat");
        ProgramRun run(folder);
        run.lines(logInLines("jano", "tajne") + "menu 40004\n" + changeLines(c.dialog, c.value, "tajne"))
            .look("UZmeny",
                  [&](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.itemText(c.dialog.shownIn), c.value);
                      // UZmeny already shows the new value here while the file still holds the old
                      // bytes.
                      EXPECT_EQ(folder.readFile("DATA/users.dat"), before);
                  })
            .lines("key escape\nmenu 40003\n");
        EXPECT_EQ(run.run(), 0);
        // The title changes before the change dialog ends with 1, and the write comes only after
        // UZmeny is closed, when menu command 40003 ends the run.
        EXPECT_TRUE(linesInOrder(run.transcript(), {c.title, std::string("end ") + c.dialog.name + " 1", "end UZmeny 2",
                                                    "write DATA/users.dat"}));
        const UserList users = readAccountsOf(folder);
        ASSERT_EQ(users.size(), 1u);
        EXPECT_EQ(users[0].*c.field, c.value);
    }
}

// A pupil's own log-in name does not count as taken, so entering "jano" again is accepted and the
// dialog ends with 1 as after a real change.
TEST(FieldChange, OwnLogInNameClosesWithoutAChange) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano(), eva()});
    const auto result = runDrive(
        folder, logInLines("jano", "tajne") + "menu 40004\n" + changeLines(kLogin, "jano", "tajne") + "key escape\n");
    EXPECT_TRUE(linesInOrder(result.transcript, {"dialog UZmenyLogin", "end UZmenyLogin 1", "end UZmeny 2"}));
    // Only the part behind the dialog's opening is searched, because the log-in before it has
    // already set a title. After that point neither a message nor a new title may appear.
    const std::string rest = after(result.transcript, "dialog UZmenyLogin");
    EXPECT_FALSE(anyLineStartsWith(rest, "message ")) << result.transcript;
    EXPECT_FALSE(anyLineStartsWith(rest, "title ")) << result.transcript;
}

TEST(FieldChange, NewLogInNameIsUsedFromNowOn) {
    WorkDir folder;
    // The best points differ from zero so that the end of the test can tell the renamed record
    // from a fresh one.
    writeAccountsFolder(folder, {jano({3, 0, 0, 0, 0}), eva()});
    ProgramRun run(folder);
    // Renames jano to janko, logs out, then tries both names: ULogin must offer the new one,
    // refuse the old one and stay open for the second attempt.
    run.lines(logInLines("jano", "tajne") + "menu 40004\n" + changeLines(kLogin, "janko", "tajne"))
        .look("UZmeny", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(1065), "janko"); })
        .lines("key escape\nmenu 40005\n")
        .look("ULogin", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.itemText(1029), "janko"); })
        .lines(logInLines("jano", "tajne"))
        .lines(logInLines("janko", "tajne"))
        .lines("close\n");
    EXPECT_EQ(run.run(), 0);
    const std::string transcript = run.transcript();
    // The title holds no log-in name: only the two log-ins set it.
    EXPECT_EQ(countLines(transcript, "title \"Numira, v1.0 - Ján Novák, 6.B\""), 2) << transcript;
    // The write has to come before the refused log-in: logging out already saves the new name,
    // without waiting for the program to close.
    EXPECT_TRUE(linesInOrder(transcript, {"end UZmenyLogin 1", "write DATA/users.dat",
                                          "message \"NUMIRA\" stop \"Prihlasovacie meno alebo heslo nie je zadané "
                                          "správne!\"",
                                          "end ULogin 1"}));
    const UserList users = readAccountsOf(folder);
    // Still two records: the change renames jano's record and does not add one beside it.
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(findUserByLogin(users, "jano"), nullptr);
    ASSERT_NE(findUserByLogin(users, "janko"), nullptr);
    // The points moved along with the log-in name.
    EXPECT_EQ(findUserByLogin(users, "janko")->bestPoints, (BestPoints{3, 0, 0, 0, 0}));
}

TEST(PasswordChange, RefusalsKeepTheDialogOpen) {
    struct Case {
        const char* what;
        // In the order of the dialog's fields 1078, 1079 and 1080, so the old password comes last.
        std::string newPassword, confirmation, oldPassword;
        const char* message;
        int focused;
    };
    // Empty fields are checked first, then the old password, then the confirmation. With "nove",
    // "nova" and "zle" both later checks would fail, and the old password is the one reported. An
    // empty field puts the focus on 1078 whichever field it is.
    const Case cases[] = {
        {"all empty", "", "", "", kBadFields, 1078},
        {"old password empty", "nove", "nove", "", kBadFields, 1078},
        {"confirmation empty", "nove", "", "tajne", kBadFields, 1078},
        {"wrong old password", "nove", "nove", "zle", kWrongPassword, 1080},
        {"wrong old password and other confirmation", "nove", "nova", "zle", kWrongPassword, 1080},
        {"confirmation differs", "nove", "nova", "tajne", kBadConfirmation, 1079},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        ProgramRun run(folder);
        run.lines(logInLines("jano", "tajne") + "menu 40004\npress 1069\n")
            .look("UZmenyHeslo",
                  [](ScriptedDialog& dialog) {
                      // The dialog opens with all three fields empty.
                      for (int id : {1078, 1079, 1080}) EXPECT_EQ(dialog.itemText(id), "") << id;
                  })
            .lines("set 1078 " + c.newPassword + "\nset 1079 " + c.confirmation + "\nset 1080 " + c.oldPassword +
                   "\npress 1\n")
            .look("UZmenyHeslo",
                  [&](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.focusedId(), c.focused);
                      // The entries stay after a refusal, and the field to correct is selected so
                      // that typing replaces it.
                      EXPECT_TRUE(dialog.isTextSelected(c.focused));
                      EXPECT_EQ(dialog.itemText(1078), c.newPassword);
                      EXPECT_EQ(dialog.itemText(1079), c.confirmation);
                      EXPECT_EQ(dialog.itemText(1080), c.oldPassword);
                  })
            .lines("key escape\nkey escape\nmenu 40005\n" + logInLines("jano", "tajne") + "close\n");
        EXPECT_EQ(run.run(), 0);
        const std::string transcript = run.transcript();
        EXPECT_EQ(countLines(transcript, c.message), 1) << transcript;
        EXPECT_FALSE(hasLine(transcript, kPasswordChanged));
        // The old password still logs in.
        EXPECT_EQ(countLines(transcript, "end ULogin 1"), 2) << transcript;
    }
}

// A password of blanks only is accepted; afterwards only the new password logs in.
TEST(PasswordChange, BlankPasswordIsAcceptedAndReplacesTheOldOne) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    // Four blanks follow 1078 and 1079: one ends the id and three are the password, as in the
    // later log-in with "   ". Unlike here, a name of three blanks is refused as empty.
    const auto result = runDrive(folder, logInLines("jano", "tajne") +
                                             "menu 40004\npress 1069\nset 1078    \nset 1079    \nset 1080 tajne\n"
                                             "press 1\nkey escape\nmenu 40005\n" +
                                             logInLines("jano", "tajne") + logInLines("jano", "   ") + "close\n");
    // The first write belongs to the logout and the second to the closing of the program. Between
    // them the old password is refused and the blank one accepted.
    EXPECT_TRUE(linesInOrder(
        result.transcript,
        {"dialog UZmenyHeslo", "end UZmenyHeslo 1", kPasswordChanged, "end UZmeny 2", "write DATA/users.dat",
         "dialog ULogin", "message \"NUMIRA\" stop \"Prihlasovacie meno alebo heslo nie je zadané správne!\"",
         "title \"Numira, v1.0 - Ján Novák, 6.B\"", "end ULogin 1", "write DATA/users.dat", "exit 0"}));
    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 1u);
    // The file holds a hash, so the password is checked with passwordMatches and not by comparing
    // text.
    EXPECT_TRUE(isPasswordHash(users[0].password));
    EXPECT_TRUE(passwordMatches(users[0].password, "   "));
    EXPECT_FALSE(passwordMatches(users[0].password, "tajne"));
}

// After a password change the changes dialogs ask for the new password.
TEST(PasswordChange, LaterChangesAskForTheNewPassword) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    // The name change is first tried with the old password. Its refusal leaves "Jano" in the
    // dialog, so setting field 1071 to the new password and pressing 1 again is enough.
    const auto result = runDrive(folder, logInLines("jano", "tajne") +
                                             "menu 40004\npress 1069\nset 1078 nove\nset 1079 nove\nset 1080 tajne\n"
                                             "press 1\n" +
                                             changeLines(kName, "Jano", "tajne") + "set 1071 nove\npress 1\n");
    // The order shows that the first attempt was refused and that the title changed only after the
    // second.
    EXPECT_TRUE(linesInOrder(result.transcript, {kPasswordChanged, "dialog UZmenyMeno", kWrongPassword,
                                                 "title \"Numira, v1.0 - Jano Novák, 6.B\"", "end UZmenyMeno 1"}));
}

TEST(ChangeDialogs, EscapeClosesEachOfThemTheAboutBoxAndThePointsOverview) {
    struct Case {
        const char* name;
        int button;
    };
    const Case cases[] = {{"UZmenyMeno", 1061},
                          {"UZmenyPriezv", 1063},
                          {"UZmenyTrieda", 1067},
                          {"UZmenyLogin", 1068},
                          {"UZmenyHeslo", 1069}};
    // One run for all of them: each change dialog is opened from UZmeny and closed before the next
    // button is pressed, so UZmeny has to survive all five.
    std::string script = logInLines("jano", "tajne") + "menu 40004\n";
    for (const Case& c : cases) script += "press " + std::to_string(c.button) + "\nkey escape\n";
    // The first Escape closes UZmeny, which must be gone before the menu commands. The About box
    // ends with 1 on Escape, unlike the others, which end with 2.
    script += "key escape\nmenu 40012\nkey escape\nmenu 40011\nkey escape\n";
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    const auto result = runDrive(folder, script);
    for (const Case& c : cases)
        EXPECT_TRUE(hasLine(result.transcript, std::string("end ") + c.name + " 2")) << result.transcript;
    // The About box and the points overview close with Escape too.
    EXPECT_TRUE(linesInOrder(result.transcript, {"end UZmenyHeslo 2", "end UZmeny 2", "dialog OPrograme",
                                                 "end OPrograme 1", "dialog PrehladBodov", "end PrehladBodov 2"}));
    // A catch-all for the whole run: the word may not occur anywhere in the transcript.
    EXPECT_EQ(result.transcript.find("error"), std::string::npos) << result.transcript;
}

TEST(PointsOverview, ShowsNoSessionPointsBesideTheStoredOnes) {
    WorkDir folder;
    // The points include a zero and a negative number, which must be shown as they are. Eva's ones
    // would show up if the overview read the wrong pupil's record.
    writeAccountsFolder(folder, {jano({7, 0, 12, 3, -2}), eva({1, 1, 1, 1, 1})});
    ProgramRun run(folder);
    run.lines(logInLines("jano", "tajne") + "menu 40011\n")
        .look("PrehladBodov",
              [](ScriptedDialog& dialog) {
                  const char* best[] = {"7", "0", "12", "3", "-2"};
                  // The rows of a column have consecutive ids: the points of this session from
                  // 1142, the stored best from 1148. Row 2, for example, is 1144 with "0" and 1150
                  // with "12".
                  for (int row = 0; row < 5; ++row) {
                      EXPECT_EQ(dialog.itemText(1142 + row), "0") << row;
                      EXPECT_EQ(dialog.itemText(1148 + row), best[row]) << row;
                  }
              })
        .lines("key escape\nmenu 40011\npress 2\n");
    EXPECT_EQ(run.run(), 0);
    // Escape and button 2 both end the overview with 2, once each.
    EXPECT_EQ(countLines(run.transcript(), "end PrehladBodov 2"), 2) << run.transcript();
}

// Its rows are the five topics by their titles (the same as the menu's topic
// commands), its columns "Teraz", "Najlepšie" and the maxima, with a totals row.
TEST(PointsOverview, NamesItsRowsAndColumnsAndShowsTheMaximaAndTotals) {
    // The labels are read from the dialog's template, so this half of the test needs no run of the
    // program.
    std::vector<std::string> labels;
    // A control may have no text; a string must not be built from a null pointer, so those are
    // skipped.
    for (const ControlTemplate& control : dialogs::pointsOverviewDialog().controls)
        if (control.text) labels.emplace_back(control.text);
    const auto hasLabel = [&](const std::string& text) {
        return std::find(labels.begin(), labels.end(), text) != labels.end();
    };
    for (const char* column : {"Teraz", "Najlepšie", "Najviac", "Spolu"}) EXPECT_TRUE(hasLabel(column)) << column;
    // The menu's topic commands read "&1    Zápis čísla v desiatkovej sústave".
    int topic = 0;
    for (const Menu& menu : menuBar())
        for (const MenuItem& item : menu.items) {
            const std::string text = item.text;
            // Keeps only the topic commands: an "&" at the very start, then a digit from 1 to 5.
            // Other menu items are passed over.
            if (text.rfind("&", 0) != 0 || text.size() < 3 || text[1] < '1' || text[1] > '5') continue;
            ++topic;
            // Skips the "&1" and the blanks behind it: in the example above the title starts at
            // index 6. The overview's label is then "1. " and that title.
            const std::string title = text.substr(text.find_first_not_of(' ', 2));
            EXPECT_TRUE(hasLabel(std::string(1, text[1]) + ". " + title)) << title;
        }
    // Without this count the loop would pass without checking anything if the menu's texts changed
    // their form.
    EXPECT_EQ(topic, 5);

    WorkDir folder;
    writeAccountsFolder(folder, {jano({7, 0, 12, 3, -2})});
    ProgramRun run(folder);
    // The clicks and entries before menu 40011 earn 2 points in the first topic, so the overview
    // has session points to show. The clicks are fixed positions in the window and depend on its
    // layout.
    run.lines(logInLines("jano", "tajne") +
              "click 400 400\nclick 100 100\nclick 150 260\nclick 700 215\nclick 40 80\n"
              "type 1 28\ntype 2 19\ntype 3 7\ntype 4 3\nclick 570 500\nmenu 40011\n")
        .look("PrehladBodov",
              [](ScriptedDialog& dialog) {
                  const char* maxima[] = {"10", "10", "12", "12", "10"};
                  // One maximum for each topic, in ids 1153 to 1157. They add up to 10 + 10 + 12 +
                  // 12 + 10 = 54, the total expected in 1160.
                  for (int row = 0; row < 5; ++row) EXPECT_EQ(dialog.itemText(1153 + row), maxima[row]) << row;
                  // The first topic's points of this session; as the total in 1158 is 2 as well,
                  // the other topics add nothing.
                  EXPECT_EQ(dialog.itemText(1142), "2");
                  EXPECT_EQ(dialog.itemText(1158), "2");   // the points now
                  // 7 + 0 + 12 + 3 - 2 = 20: a negative best lowers the total and is not counted
                  // as zero.
                  EXPECT_EQ(dialog.itemText(1159), "20");  // the stored best, as the column shows them
                  EXPECT_EQ(dialog.itemText(1160), "54");
              })
        .lines("press 2\nclose\n");
    EXPECT_EQ(run.run(), 0);
}

}  // namespace
}  // namespace numira
