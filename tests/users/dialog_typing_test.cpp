// Typing into the account dialogs as a pupil does: the field that gets the focus when
// a dialog opens or by Tab shows its whole text selected, so what is typed replaces
// the text the dialog filled in instead of joining it.
#include <gtest/gtest.h>

#include <string>

#include "users/account_flows.h"

namespace numira {
namespace {

using testing::jano;
using testing::logInLines;
using testing::ProgramRun;
using testing::ScriptedDialog;
using testing::WorkDir;
using testing::writeAccountsFolder;

constexpr const char* kQuit = "press 1081\n";

struct TypingCase {
    const char* what;
    std::string linesToUNovy;  // from the start of the program
    const char* firstFieldBefore;
    std::string linesAfter;  // from UNovy back to the log-in dialog
};

TEST(NewAccountDialog, TypingReplacesTheFilledInTextOfTheFocusedField) {
    const TypingCase cases[] = {
        {"from the log-in dialog", "press 1031\n", "", "press 2\n"},
        {"from the menu", logInLines("jano", "tajne") + "menu 40001\n", "", "press 2\nmenu 40005\n"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        ProgramRun run(folder);
        run.lines(c.linesToUNovy)
            .look("UNovy",
                  [&c](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.focusedId(), 1023);
                      EXPECT_EQ(dialog.itemText(1023), c.firstFieldBefore);
                      EXPECT_TRUE(dialog.isTextSelected(1023));
                  })
            .lines("type Eva\nkey tab\n")
            .look("UNovy",
                  [](ScriptedDialog& dialog) {
                      EXPECT_EQ(dialog.itemText(1023), "Eva");
                      EXPECT_EQ(dialog.focusedId(), 1024);
                      EXPECT_TRUE(dialog.isTextSelected(1024));
                  })
            .lines("type Malá\ntype ová\nkey backtab\ntype Ema\n")
            .look("UNovy",
                  [](ScriptedDialog& dialog) {
                      // Typed on after the replacement, at the end of the text.
                      EXPECT_EQ(dialog.itemText(1024), "Maláová");
                      EXPECT_EQ(dialog.itemText(1023), "Ema");
                  })
            .lines(c.linesAfter)
            .lines(kQuit);
        EXPECT_EQ(run.run(), 0);
        EXPECT_EQ(run.transcript().find("error"), std::string::npos) << run.transcript();
    }
}

TEST(OpenAccountDialog, TabSkipsTheReadOnlyFieldsAndSelectsThePassword) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramRun run(folder);
    run.lines(logInLines("jano", "tajne") + "menu 40002\n")
        .look("UOtvorit", [](ScriptedDialog& dialog) { EXPECT_EQ(dialog.focusedId(), 1047); })
        .lines("key tab\ntype zle\npress 1\n")
        .look("UOtvorit",
              [](ScriptedDialog& dialog) {
                  // After the wrong password the field is selected again for the next try.
                  EXPECT_EQ(dialog.focusedId(), 1039);
                  EXPECT_TRUE(dialog.isTextSelected(1039));
              })
        .lines("type tajne\npress 1\npress 1033\nmenu 40005\n")
        .lines(kQuit);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(testing::countLines(run.transcript(), "end UOtvorit 1"), 1) << run.transcript();
}

}  // namespace
}  // namespace numira
