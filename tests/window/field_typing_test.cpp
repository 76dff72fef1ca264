// Typing into the real Qt fields: a dialog field that gets the focus when the dialog
// opens or by Tab shows its whole text selected; every dialog field and answer box
// refuses at typing time, also when pasted, exactly what the data files cannot store;
// a digits-only field takes digits only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/window/qt_dialog.h"
#include "platform/qt/window/qt_host.h"
#include "resources/account_dialogs.h"
#include "games/nim/dialog_templates.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

// Fills the first two fields of UNovy as the program does and ends on Zrušiť.
class FilledFields : public DialogHandler {
public:
    void onOpen(Dialog& dialog) override {
        dialog.setItemText(dialogs::ids::kNewName, "Meno");
        dialog.setItemText(dialogs::ids::kNewSurname, "Priezvisko");
    }
    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdCancel) dialog.end(kIdCancel);
    }
};

// Runs `steps` one after another from the dialog's own event loop; each is retried
// until it returns true.
void runSteps(std::vector<std::function<bool()>> steps, std::size_t next = 0) {
    if (next >= steps.size()) return;
    QTimer::singleShot(20, [steps = std::move(steps), next]() mutable {
        if (steps[next]()) ++next;
        runSteps(std::move(steps), next);
    });
}

// Key presses that carry these characters, as a keyboard with a Slovak layout sends them.
void typeKeys(QWidget* widget, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

QLineEdit* focusedEdit() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

TEST(DialogFocus, OpeningAndTabSelectTheWholeTextSoThatTypingReplacesIt) {
    testing::widgetApplication();
    testing::WorkDir folder;
    QtHost host(folder.path());
    FilledFields handler;
    QtDialog dialog(host, dialogs::newUserDialog(), handler, nullptr);
    QString selectedOnOpen, afterTyping, selectedByTab, afterSecondTyping;
    testing::Deadline deadline;
    runSteps({
        [&] {
            if (!dialog.isVisible()) return false;
            QApplication::setActiveWindow(&dialog);
            if (!focusedEdit()) return false;
            selectedOnOpen = focusedEdit()->selectedText();
            typeKeys(focusedEdit(), QString::fromUtf8("Ján"));
            afterTyping = focusedEdit()->text();
            QTest::keyClick(focusedEdit(), Qt::Key_Tab);
            return true;
        },
        [&] {
            selectedByTab = focusedEdit() ? focusedEdit()->selectedText() : QString();
            if (focusedEdit()) typeKeys(focusedEdit(), QString::fromUtf8("Malá"));
            afterSecondTyping = focusedEdit() ? focusedEdit()->text() : QString();
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return true;
        },
    });
    EXPECT_EQ(dialog.run(), kIdCancel);
    EXPECT_EQ(selectedOnOpen, "Meno");
    EXPECT_EQ(afterTyping, QString::fromUtf8("Ján"));
    EXPECT_EQ(selectedByTab, "Priezvisko");
    EXPECT_EQ(afterSecondTyping, QString::fromUtf8("Malá"));
}

// One text per class of characters, pasted into an empty field.
struct PasteCase {
    const char* what;
    QString pasted;
    bool kept;
};

std::vector<PasteCase> pasteCases() {
    return {
        {"ASCII letters, digits, blanks", "Eva 5.A", true},
        {"Slovak letters", QString::fromUtf8("Ľuboš Ďurčo ôäé"), true},
        {"other Windows-1250 characters", QString::fromUtf8("€„ł"), true},
        {"a tab", "a\tb", true},
        {"a line feed", "12\n3", false},
        {"a carriage return", "12\r3", false},
        {"a control character", QString("a") + QChar(0x01) + "b", false},
        {"DEL", QString("a") + QChar(0x7F), false},
        {"a C1 control", QString("a") + QChar(0x85), false},
        {"a letter outside Windows-1250", QString::fromUtf8("señor"), false},
        {"an arrow", QString::fromUtf8("a→b"), false},
        {"an emoji", QString::fromUtf8("a😀"), false},
    };
}

void paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

TEST(FieldTyping, DialogFieldsAndAnswerBoxesRefuseWhatTheFilesCannotStore) {
    testing::widgetApplication();
    testing::WorkDir folder;
    QtHost host(folder.path());
    FilledFields handler;
    QtDialog dialog(host, dialogs::newUserDialog(), handler, nullptr);
    dialog.show();
    QLineEdit* field = qobject_cast<QLineEdit*>(testing::templateControls(dialog)[1]);
    ASSERT_NE(field, nullptr);
    const EditBoxId boxId = host.createEditBox(Rect::fromSize(10, 10, 400, 20), EditBorder::Bordered);
    const auto boxes = host.mainWindowWidget()->findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 1);
    QLineEdit* box = boxes.front();
    for (const PasteCase& c : pasteCases()) {
        SCOPED_TRACE(c.what);
        for (QLineEdit* edit : {field, box}) {
            edit->clear();
            paste(edit, c.pasted);
            EXPECT_EQ(edit->text(), c.kept ? c.pasted : QString());
        }
    }
    // Typed keys follow the same rule as pasted text.
    box->clear();
    typeKeys(box, QString::fromUtf8("7á") + QChar(0x7F) + QChar(0x01) + QString::fromUtf8("ñ8"));
    EXPECT_EQ(host.editBoxText(boxId), "7á8");
    host.destroyEditBox(boxId);
}

TEST(FieldTyping, TheBottleCountTakesDigitsOnly) {
    testing::widgetApplication();
    testing::WorkDir folder;
    QtHost host(folder.path());
    FilledFields handler;
    QtDialog dialog(host, dialogs::nimSettingsDialog(), handler, nullptr);
    dialog.show();
    QLineEdit* count = nullptr;
    const auto& controls = dialogs::nimSettingsDialog().controls;
    const std::vector<QWidget*> widgets = testing::templateControls(dialog);
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id == 1113) count = qobject_cast<QLineEdit*>(widgets[i]);
    ASSERT_NE(count, nullptr);
    count->setFocus();
    QTest::keyClicks(count, "4a5 x");
    EXPECT_EQ(count->text(), "45");
    count->clear();
    paste(count, "45x");
    EXPECT_EQ(count->text(), "");
}

}  // namespace
}  // namespace numira
