// The real window with the whole program: the pointer is the hand over a click word and
// over a bar button and the arrow beside them, Tab goes through the answer boxes in
// reading order, and Enter in a box checks its answer in place, with no dialog. The
// same test runs under a real X server (tests/window/real_x_server_test.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/qt/edit_fit.h"
#include "platform/qt/window/qt_host.h"
#include "app/lifecycle.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

QMainWindow* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget)) return window;
    return nullptr;
}

// Runs `step` once the event loop is idle, retrying until it returns true.
void whenReady(std::function<bool()> step) {
    QTimer::singleShot(20, [step] {
        if (!step()) whenReady(step);
    });
}

void moveTo(QWidget* screen, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), screen->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(screen, &move);
}

// The answer boxes on the screen, top to bottom.
std::vector<QLineEdit*> answerBoxes(QWidget* screen) {
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (edit->isVisible()) boxes.push_back(edit);
    std::sort(boxes.begin(), boxes.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
    return boxes;
}

TEST(WindowPointerAndEnter, HandOverTargetsTabInReadingOrderAndEnterChecksInPlace) {
    testing::widgetApplication();
    testing::Deadline deadline;
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    QtHost host(folder.path());
    Qt::CursorShape overWord = Qt::ArrowCursor, besideWord = Qt::PointingHandCursor, overBar = Qt::ArrowCursor;
    bool tabReachedSecondBox = false;
    std::optional<Verdict> verdictAfterEnter;
    bool dialogAfterEnter = true;

    whenReady([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return false;
        auto edits = dialog->findChildren<QLineEdit*>();
        if (edits.size() != 2) return false;
        edits[0]->setText("jano");
        QTest::keyClicks(edits[1], "tajne");
        QTest::keyClick(edits[1], Qt::Key_Return);
        whenReady([&] {
            if (QApplication::activeModalWidget()) return false;
            QMainWindow* window = mainWindow();
            QWidget* screen = window->centralWidget();
            // The title picture, the main menu, the topic menu, topic 2, its tasks (222).
            host.mousePressed(400, 400);
            host.mousePressed(100, 100);
            host.mousePressed(500, 280);
            host.mousePressed(700, 183);
            QApplication::processEvents();
            // "Skontroluj" of the first task at (100, 180).
            moveTo(screen, {120, 190});
            overWord = screen->cursor().shape();
            moveTo(screen, {300, 250});
            besideWord = screen->cursor().shape();
            moveTo(screen, {120, 540});  // TÉMY
            overBar = screen->cursor().shape();

            const std::vector<QLineEdit*> boxes = answerBoxes(screen);
            if (boxes.size() != 2) {
                ADD_FAILURE() << "the page shows " << boxes.size() << " answer boxes";
                window->close();
                return true;
            }
            tabReachedSecondBox = boxes[0]->nextInFocusChain() == boxes[1];
            QTest::keyClicks(boxes[0], "13");
            QTest::keyClick(boxes[0], Qt::Key_Return);
            verdictAfterEnter = host.verdict();
            dialogAfterEnter = QApplication::activeModalWidget() != nullptr;
            window->close();
            return true;
        });
        return true;
    });
    EXPECT_EQ(runNumira(host), 0);
    EXPECT_EQ(overWord, Qt::PointingHandCursor);
    EXPECT_EQ(besideWord, Qt::ArrowCursor);
    EXPECT_EQ(overBar, Qt::PointingHandCursor);
    EXPECT_TRUE(tabReachedSecondBox);
    ASSERT_TRUE(verdictAfterEnter.has_value());
    EXPECT_EQ(verdictAfterEnter->kind, VerdictKind::Right);
    EXPECT_FALSE(dialogAfterEnter);
}

// Tab's order: rows from the top, left to right in a row, whatever order the boxes
// were made in; a box a little lower than its row's first still belongs to the row.
TEST(WindowPointerAndEnter, BoxesAreVisitedInReadingOrder) {
    struct Case {
        const char* name;
        std::vector<Rect> boxes;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"made bottom up", {Rect::fromSize(10, 300, 30, 20), Rect::fromSize(10, 100, 30, 20)}, {1, 0}},
        {"one row made right to left",
         {Rect::fromSize(200, 305, 30, 20), Rect::fromSize(100, 306, 30, 20), Rect::fromSize(10, 305, 30, 20)},
         {2, 1, 0}},
        {"two rows mixed",
         {Rect::fromSize(300, 200, 30, 20), Rect::fromSize(10, 100, 30, 20), Rect::fromSize(10, 210, 30, 20),
          Rect::fromSize(300, 90, 30, 20)},
         {1, 3, 2, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(readingOrder(c.boxes), c.order) << c.name;
}

}  // namespace
}  // namespace numira
