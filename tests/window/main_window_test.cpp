// The real Qt window end to end: log in through the real dialog, walk from the title
// picture to the main menu with the mouse, and end by closing the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/verdict_bubble.h"
#include "platform/qt/window/qt_host.h"
#include "app/lifecycle.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

QApplication& application() {
    QApplication& app = testing::widgetApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    return app;
}

// Runs `step` once the event loop is idle, retrying until it returns true.
void whenReady(std::function<bool()> step) {
    QTimer::singleShot(20, [step] {
        if (!step()) whenReady(step);
    });
}

// Runs the steps one after another from the event loop (also inside dialogs and
// message boxes); each is retried until it returns true.
void runSteps(std::vector<std::function<bool()>> steps, std::size_t next = 0) {
    if (next >= steps.size()) return;
    QTimer::singleShot(20, [steps = std::move(steps), next]() mutable {
        if (steps[next]()) ++next;
        runSteps(std::move(steps), next);
    });
}

QPushButton* buttonNamed(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

QMainWindow* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget)) return window;
    return nullptr;
}

TEST(MainWindow, LogsInWalksToTheMainMenuAndClosesSaving) {
    application();
    testing::Deadline deadline;
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    QtHost host(folder.path());
    std::string titleAfterLogIn;
    QRgb splashPixel = 0;
    QRgb menuPixel = 0;

    whenReady([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return false;
        auto edits = dialog->findChildren<QLineEdit*>();
        if (edits.size() != 2) return false;
        // Empty, with the word as Qt's grey placeholder.
        EXPECT_EQ(edits[0]->text(), QString());
        EXPECT_EQ(edits[0]->placeholderText(), QStringLiteral("Prihlasovacie meno"));
        EXPECT_EQ(edits[1]->echoMode(), QLineEdit::Password);
        edits[0]->setText("jano");
        QTest::keyClicks(edits[1], "tajne");
        QTest::keyClick(edits[1], Qt::Key_Return);  // the default button
        whenReady([&] {
            if (QApplication::activeModalWidget()) return false;
            QMainWindow* window = mainWindow();
            titleAfterLogIn = window->windowTitle().toStdString();
            splashPixel = host.screenImage().pixel(400, 400);
            QWidget* screen = window->centralWidget();
            QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(400, 400));
            whenReady([&, window] {
                QApplication::processEvents();
                menuPixel = host.screenImage().pixel(400, 400);
                window->close();
                return true;
            });
            return true;
        });
        return true;
    });
    const int exitCode = runNumira(host);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(titleAfterLogIn, "Numira, v1.0 - Ján Novák, 6.B");
    EXPECT_NE(splashPixel, menuPixel) << "the click on the title picture did not change the screen";
    // Closing the window wrote the accounts, the plain password replaced by its hash.
    const std::string accounts = folder.readFile("DATA/users.dat");
    EXPECT_EQ(accounts.find("tajne"), std::string::npos);
    EXPECT_NE(accounts.find("$argon2id$"), std::string::npos);
}

// A wrong password: after the message the password field is empty and has the focus,
// the log-in name stays. Then Escape closes the About box and the points overview.
TEST(MainWindow, AWrongPasswordIsTypedAgainAndEscapeClosesTheShowingDialogs) {
    application();
    testing::Deadline deadline;
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    QtHost host(folder.path());
    QLineEdit* name = nullptr;
    QLineEdit* password = nullptr;
    QString nameAfter, passwordAfter;
    bool passwordFocused = false;
    QStringList closedByEscape;
    auto trigger = [](const QString& text) {
        for (QAction* menu : mainWindow()->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == text) item->trigger();
    };
    // Escape on the dialog that opens next; notes its name.
    auto escapeNext = [&]() -> std::function<bool()> {
        return [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return false;
            const QString shown = dialog->objectName();
            QTest::keyClick(dialog, Qt::Key_Escape);
            // The next step waits until no dialog is open: one left open runs into the deadline.
            closedByEscape << shown;
            return true;
        };
    };
    runSteps({
        [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return false;
            auto edits = dialog->findChildren<QLineEdit*>();
            name = edits.value(0);
            password = edits.value(1);
            QTest::keyClicks(name, "jano");
            QTest::keyClicks(password, "zle");
            // The message box runs inside the click.
            runSteps({[&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return false;
                box->accept();
                return true;
            }});
            QTest::mouseClick(buttonNamed(dialog, "&Prihlásiť"), Qt::LeftButton);
            return true;
        },
        [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return false;
            nameAfter = name->text();
            passwordAfter = password->text();
            // The dialog's focus widget (offscreen, the window itself may not be active).
            passwordFocused = password->window()->focusWidget() == password;
            QTest::keyClicks(password, "tajne");
            QTest::keyClick(password, Qt::Key_Return);
            return true;
        },
        // A menu command runs its dialog inside the trigger: the Escape step is queued first.
        [&] {
            if (QApplication::activeModalWidget()) return false;
            runSteps({escapeNext()});
            trigger("&O programe NUMIRA...");
            return true;
        },
        [&] {
            if (QApplication::activeModalWidget()) return false;
            runSteps({escapeNext()});
            trigger("&Prehľad bodov");
            return true;
        },
        [&] {
            if (QApplication::activeModalWidget()) return false;
            mainWindow()->close();
            return true;
        },
    });
    EXPECT_EQ(runNumira(host), 0);
    EXPECT_EQ(nameAfter, QStringLiteral("jano"));
    EXPECT_EQ(passwordAfter, QString());
    EXPECT_TRUE(passwordFocused);
    EXPECT_EQ(closedByEscape, (QStringList{"OPrograme", "PrehladBodov"}));
}

TEST(MainWindow, HasItsFiveMenusAndIsNotResizable) {
    application();
    testing::Deadline deadline;
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    QtHost host(folder.path());
    QStringList menus;
    QSize client;
    bool fixed = false;
    whenReady([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return false;
        QMainWindow* window = mainWindow();
        for (QAction* action : window->menuBar()->actions()) menus << action->text();
        client = window->centralWidget()->size();
        fixed = window->minimumSize() == window->maximumSize();
        QTest::mouseClick(buttonNamed(dialog, "&Skončiť"), Qt::LeftButton);
        return true;
    });
    EXPECT_EQ(runNumira(host), 0);
    EXPECT_EQ(menus, (QStringList{"&Užívateľ", "&Témy ", "&Hry ", "&Pomocník", "&Učiteľ"}));
    EXPECT_EQ(client, QSize(800, 560));
    EXPECT_TRUE(fixed);
}

TEST(MainWindow, SolvesAnExerciseAndThePointsReachTheOverviewAndTheFile) {
    application();
    testing::Deadline deadline;
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    QtHost host(folder.path());
    QWidget* screen = nullptr;
    bool modalAfterCheck = true;
    QColor bubbleFill;
    QString pointsShown;
    auto click = [&](int x, int y) { QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(x, y)); };
    auto answerBoxes = [&] { return screen->findChildren<QLineEdit*>(); };

    runSteps({
        [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return false;
            auto edits = dialog->findChildren<QLineEdit*>();
            edits[0]->setText("jano");
            edits[1]->setText("tajne");
            QTest::mouseClick(buttonNamed(dialog, "&Prihlásiť"), Qt::LeftButton);
            return true;
        },
        [&] {
            if (QApplication::activeModalWidget()) return false;
            screen = mainWindow()->centralWidget();
            click(400, 400);  // the title picture: main menu
            click(100, 100);  // topics
            click(150, 260);  // topic 1
            click(700, 215);  // its exercise set
            click(370, 80);   // exercise 5
            return true;
        },
        [&] {
            auto boxes = answerBoxes();
            if (boxes.size() != 3) return false;  // created by the next paint
            QTest::keyClicks(boxes[0], "1");
            QTest::keyClicks(boxes[1], "4");
            QTest::keyClicks(boxes[2], "22");  // the box takes one digit only
            EXPECT_EQ(boxes[2]->text(), QStringLiteral("2"));
            click(570, 500);  // Skontroluj: the verdict is said in place, no box opens
            modalAfterCheck = QApplication::activeModalWidget() != nullptr;
            return true;
        },
        [&] {
            // The owl's bubble, green for a right answer, once the window has painted.
            QApplication::processEvents();
            const QRect bubble = verdictBubbleRect(Verdict(VerdictKind::Right, "Správne."));
            bubbleFill = host.screenImage().pixelColor(bubble.right() - 6, bubble.center().y());
            return true;
        },
        [&] {
            if (QApplication::activeModalWidget()) return false;
            runSteps({[&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog) return false;
                pointsShown = dialog->findChildren<QLineEdit*>().value(0)->text();
                QTest::mouseClick(buttonNamed(dialog, "&Zavrieť"), Qt::LeftButton);
                return true;
            }});
            for (QAction* menu : mainWindow()->menuBar()->actions())
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == "&Prehľad bodov") item->trigger();
            return true;
        },
        [&] {
            if (QApplication::activeModalWidget()) return false;
            mainWindow()->close();
            return true;
        },
    });
    EXPECT_EQ(runNumira(host), 0);
    EXPECT_FALSE(modalAfterCheck);
    EXPECT_EQ(bubbleFill, QColor(226, 245, 224));
    EXPECT_EQ(pointsShown, QStringLiteral("2"));
    // Closing folded the exercise points into topic 1's best points.
    const std::string accounts = folder.readFile("DATA/users.dat");
    EXPECT_NE(accounts.find("\n2\n0\n0\n0\n0"), std::string::npos) << accounts;
}

}  // namespace
}  // namespace numira
