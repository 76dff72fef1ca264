// The real window is sent only the rows an event changed: an event that draws the
// screen's pixels again as they are asks for no repaint, and the window still shows
// the screen image after every event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QRegion>

#include "platform/qt/window/qt_host.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

constexpr Point kLine{100, 100};

// A white screen with one line of text; a move draws the line again, black left of
// x = 400 and red right of it.
class OneLineScreen : public WindowEvents {
public:
    explicit OneLineScreen(Host& host) : m_host(host) {}
    void onPaint(Canvas& canvas) override {
        canvas.fillRect(Rect::fromSize(0, 0, kClientWidth, kClientHeight), kWhite);
        drawLine(canvas, kBlack);
    }
    void onMouseMove(int x, int) override { drawLine(m_host.directCanvas(), x < 400 ? kBlack : kRed); }
    void onClick(int, int) override {}
    void onMenuCommand(int) override {}
    void onEnterInBox(EditBoxId) override {}
    void onClose() override {}
    std::uint32_t currentScreen() const override { return 1; }

private:
    static void drawLine(Canvas& canvas, Rgb colour) {
        canvas.setBackgroundMode(BackgroundMode::Opaque);
        canvas.setTextColor(colour);
        canvas.textOut(kLine.x, kLine.y, "Ciferný súčet");
    }
    Host& m_host;
};

TEST(WindowSentArea, AMoveThatLeavesThePixelsAsTheyWereAsksNoRepaint) {
    testing::widgetApplication();
    testing::WorkDir folder;
    QtHost host(folder.path());
    OneLineScreen screen(host);
    host.setEventSink(&screen);
    host.showWindow();
    QWidget* widget = static_cast<QMainWindow*>(host.mainWindowWidget())->centralWidget();
    testing::PaintWatch log;
    widget->installEventFilter(&log);
    const auto paintedAfterMove = [&](int x) {
        QApplication::processEvents();
        log.painted = QRegion();
        host.mouseMoved(x, 50);
        QApplication::processEvents();
        return log.painted;
    };
    const QRect line(kLine.x, kLine.y, 100, 16);

    struct Step {
        const char* what;
        int x;
        bool repaints;
    };
    const Step steps[] = {
        {"black over black", 50, false}, {"red over black", 500, true},         {"red over red", 510, false},
        {"black over red", 60, true},    {"black over black again", 70, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const QRegion painted = paintedAfterMove(step.x);
        EXPECT_EQ(painted.intersects(line), step.repaints);
        // What it repaints is within the rows of the line's cell and its ink.
        EXPECT_TRUE(QRegion(QRect(0, kLine.y - 8, kClientWidth, 32)).contains(painted.boundingRect()) ||
                    painted.isEmpty());
        const QImage shown = host.clientPicture().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = host.screenImage().copy(0, 0, shown.width(), shown.height());
        EXPECT_EQ(shown, drawn) << "the window shows what was drawn";
    }
    widget->removeEventFilter(&log);
    host.setEventSink(nullptr);
}

}  // namespace
}  // namespace numira
