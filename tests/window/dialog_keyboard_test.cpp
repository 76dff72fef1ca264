// The keyboard in the real Qt dialogs: Enter presses the default button (also from
// inside a field), Escape sends the cancel command only where the dialog has a cancel
// button or a close box, and Tab walks the fields and buttons in template order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "platform/qt/window/qt_dialog.h"
#include "platform/qt/window/qt_host.h"
#include "resources/account_dialogs.h"
#include "games/memory/dialog_templates.h"
#include "games/nim/dialog_templates.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

// Records the buttons the dialog reports and the controls that lose the focus; ends
// the dialog on none of them.
class CommandRecorder : public DialogHandler {
public:
    void onCommand(Dialog&, int id, ControlEvent event) override {
        if (event == ControlEvent::Clicked) clicked.push_back(id);
        if (event == ControlEvent::FocusLost) focusLost.push_back(id);
    }
    std::vector<int> clicked;
    std::vector<int> focusLost;
};

// One template shown as an active dialog.
struct OpenDialog {
    explicit OpenDialog(const DialogTemplate& shown)
        : host((testing::widgetApplication(), folder.path())),
          dialogTemplate(shown),
          dialog(host, shown, recorder, nullptr) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
    }

    // The widget of the control with this id.
    QWidget* control(int id) {
        const std::vector<QWidget*> controls = testing::templateControls(dialog);
        for (std::size_t i = 0; i < dialogTemplate.controls.size() && i < controls.size(); ++i)
            if (dialogTemplate.controls[i].id == id) return controls[i];
        ADD_FAILURE() << "no control " << id << " in " << dialogTemplate.name;
        return nullptr;
    }

    testing::WorkDir folder;
    QtHost host;
    const DialogTemplate& dialogTemplate;
    CommandRecorder recorder;
    QtDialog dialog;
};

struct KeyCase {
    const DialogTemplate* dialog;
    int typedInto;      // the field Enter is pressed in, kNoId: the dialog itself
    int defaultButton;  // what Enter presses
    int escapePresses;  // what Escape presses, kNoId: nothing
};

std::vector<KeyCase> keyCases() {
    using namespace dialogs;
    return {
        // The two dialogs that ask something: Escape does nothing.
        {&loginDialog(), 1030, kIdOk, kNoId},
        {&saveChangesDialog(), kNoId, 1032, kNoId},
        {&newUserDialog(), 1026, kIdOk, kIdCancel},
        {&openUserDialog(), 1039, kIdOk, kIdCancel},
        {&changesDialog(), kNoId, kIdCancel, kIdCancel},
        {&fieldChangeDialog(ChangedField::Name).dialogTemplate, 1071, kIdOk, kIdCancel},
        {&fieldChangeDialog(ChangedField::Login).dialogTemplate, 1076, kIdOk, kIdCancel},
        {&passwordChangeDialog(), 1080, kIdOk, kIdCancel},
        {&pointsOverviewDialog(), kNoId, kIdCancel, kIdCancel},
        // Dialogs that only show something: Escape presses their one button.
        {&aboutDialog(), kNoId, kIdOk, kIdOk},
        {&memoryBestScoresDialog(), kNoId, kIdOk, kIdOk},
        {&memoryCongratulationDialog(), kNoId, kIdOk, kIdOk},
        {&memoryFinalScoresDialog(), kNoId, kIdOk, kIdOk},
        {&memoryRulesDialog(), kNoId, kIdCancel, kIdCancel},
        {&nimCongratulationDialog(), kNoId, kIdOk, kIdOk},
        {&nimLossDialog(), kNoId, kIdOk, kIdOk},
    };
}

class DialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeys, EnterPressesTheDefaultButton) {
    const KeyCase& c = GetParam();
    OpenDialog open(*c.dialog);
    QWidget* target = c.typedInto == kNoId ? static_cast<QWidget*>(&open.dialog) : open.control(c.typedInto);
    ASSERT_NE(target, nullptr);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setFocus();
        QTest::keyClicks(edit, "abc");
        EXPECT_EQ(edit->text(), "abc");
    }
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(open.recorder.clicked, std::vector<int>{c.defaultButton});
}

TEST_P(DialogKeys, EscapeClosesWhereTheDialogHasACancelOrCloseMeaning) {
    const KeyCase& c = GetParam();
    OpenDialog open(*c.dialog);
    QTest::keyClick(&open.dialog, Qt::Key_Escape);
    EXPECT_EQ(open.recorder.clicked, c.escapePresses == kNoId ? std::vector<int>{} : std::vector<int>{c.escapePresses});
    // The dialog closes only when its handler ends it.
    EXPECT_TRUE(open.dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(AccountDialogs, DialogKeys, ::testing::ValuesIn(keyCases()),
                         [](const auto& info) { return std::string(info.param.dialog->name); });

TEST(DialogTab, WalksFieldsAndButtonsInTemplateOrder) {
    struct Case {
        const DialogTemplate* dialog;
        std::vector<int> order;  // from the first control that takes the focus, wrapping round
    };
    using namespace dialogs;
    const Case cases[] = {
        {&loginDialog(), {1029, 1030, kIdOk, 1081, 1031, 1029}},
        {&newUserDialog(), {1023, 1024, 1025, 1026, 1027, 1028, kIdOk, kIdCancel, 1023}},
        {&openUserDialog(), {1047, 1039, kIdOk, kIdCancel, 1047}},  // the read-only fields are skipped
        {&passwordChangeDialog(), {1078, 1079, 1080, kIdOk, kIdCancel, 1078}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog->name);
        OpenDialog open(*c.dialog);
        open.control(c.order.front())->setFocus();
        for (std::size_t step = 1; step < c.order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), open.control(c.order[step])) << "after Tab " << step;
        }
    }
}

// Types letters that have no key code of their own, as a keyboard layout delivers them.
void typeLetters(QWidget* widget, const QString& letters) {
    for (const QChar letter : letters) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &release);
    }
}

TEST(DialogFields, PasswordFieldsAreMaskedAndRefuseUnstorableCharacters) {
    OpenDialog open(dialogs::loginDialog());
    auto* password = qobject_cast<QLineEdit*>(open.control(1030));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    password->setFocus();
    typeLetters(password, QString::fromUtf8("ž€a"));  // € exists in Windows-1250
    EXPECT_EQ(password->text(), QString::fromUtf8("ž€a"));
    typeLetters(password, QString::fromUtf8("ł✓"));  // ł does too, ✓ does not
    EXPECT_EQ(open.dialog.itemText(1030), "ž€ał");
}

// Opening the drop-down list keeps the focus in the list; only moving to another
// control makes it lose the focus.
TEST(DialogFocus, OpeningTheListIsNoLossOfFocus) {
    OpenDialog open(dialogs::openUserDialog());
    open.dialog.listAdd(1047, "eva");
    open.dialog.listAdd(1047, "jano");
    auto* list = qobject_cast<QComboBox*>(open.control(1047));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QApplication::processEvents();
    list->showPopup();
    QApplication::processEvents();
    list->hidePopup();
    QApplication::processEvents();
    EXPECT_EQ(open.recorder.focusLost, std::vector<int>{});
    open.control(1039)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(open.recorder.focusLost, std::vector<int>{1047});
}

}  // namespace
}  // namespace numira
