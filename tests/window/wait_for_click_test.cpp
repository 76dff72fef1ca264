// A wait that a click may end (a demonstration): the press ends it at once and never
// reaches the program, other input is dropped, and a close asked for meanwhile comes
// afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <functional>

#include "platform/qt/window/main_window.h"
#include "platform/qt/window/qt_host.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

struct CountingEvents : WindowEvents {
    int clicks = 0;
    int moves = 0;
    int closes = 0;
    // Set: a paint fills a black square, then waits for a click as a demonstration does.
    std::function<void(Canvas&)> paint;
    void onPaint(Canvas& canvas) override {
        if (paint) paint(canvas);
    }
    void onClick(int, int) override { ++clicks; }
    void onMouseMove(int, int) override { ++moves; }
    void onMenuCommand(int) override {}
    void onEnterInBox(EditBoxId) override {}
    void onClose() override { ++closes; }
    std::uint32_t currentScreen() const override { return 0; }
};

void send(QWidget* target, QEvent::Type type) {
    const QPointF at(100, 100);
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class WaitForClick : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        host.setEventSink(&events);
        host.showWindow();
        screen = host.mainWindowWidget()->findChild<ScreenWidget*>();
        ASSERT_NE(screen, nullptr);
    }

    QApplication& application = testing::widgetApplication();
    testing::WorkDir folder;
    QtHost host{folder.path()};
    CountingEvents events;
    ScreenWidget* screen = nullptr;
};

TEST_F(WaitForClick, APressEndsTheWaitAndIsUsedUp) {
    QTimer::singleShot(50, [this] {
        send(screen, QEvent::MouseMove);
        send(screen, QEvent::MouseButtonPress);
    });
    // Without the press the wait would last a minute and the test would pass its time.
    EXPECT_TRUE(host.sleepUnlessClicked(60000));
    send(screen, QEvent::MouseButtonRelease);
    QApplication::processEvents();
    EXPECT_EQ(events.clicks, 0);
    EXPECT_EQ(events.moves, 0);
    // Afterwards the window takes clicks again.
    send(screen, QEvent::MouseButtonPress);
    EXPECT_EQ(events.clicks, 1);
}

TEST_F(WaitForClick, AWaitNobodyClicksInRunsOutAndACloseComesAfterIt) {
    QTimer::singleShot(20, [this] { host.mainWindowWidget()->close(); });
    EXPECT_FALSE(host.sleepUnlessClicked(200));
    EXPECT_EQ(events.closes, 0);
    for (int k = 0; k < 20 && events.closes == 0; ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(events.closes, 1);
}

// A page that waits inside its paint is on screen during the wait, not the screen before.
TEST_F(WaitForClick, WhatAPaintDrewBeforeItsWaitIsShownDuringIt) {
    bool waited = false;
    events.paint = [this, &waited](Canvas& canvas) {
        canvas.fillRect(Rect::fromSize(10, 10, 40, 40), kBlack);
        waited = host.sleepUnlessClicked(60000);
    };
    QApplication::processEvents();
    testing::PaintWatch watch;
    screen->installEventFilter(&watch);
    bool shownDuringTheWait = false;
    QTimer::singleShot(100, [this, &watch, &shownDuringTheWait] {
        shownDuringTheWait = watch.painted.contains(QPoint(30, 30));
        send(screen, QEvent::MouseButtonPress);
    });
    host.invalidate(std::nullopt, false);
    for (int k = 0; k < 500 && !waited; ++k) QApplication::processEvents(QEventLoop::AllEvents, 10);
    screen->removeEventFilter(&watch);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(shownDuringTheWait);
}

}  // namespace
}  // namespace numira
