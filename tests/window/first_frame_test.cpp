// Showing the window: it returns once the window's first frame is on screen, that frame
// already holds the program's first screen, and a job asked for after the first frame
// runs only when the program has gone on from showing the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QObject>
#include <optional>

#include "platform/qt/window/main_window.h"
#include "platform/qt/window/qt_host.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

// Its paint fills the screen black.
struct BlackScreen : WindowEvents {
    int paints = 0;
    void onPaint(Canvas& canvas) override {
        ++paints;
        canvas.fillRect(Rect::fromSize(0, 0, kClientWidth, kClientHeight), kBlack);
    }
    void onClick(int, int) override {}
    void onMouseMove(int, int) override {}
    void onMenuCommand(int) override {}
    void onEnterInBox(EditBoxId) override {}
    void onClose() override {}
    std::uint32_t currentScreen() const override { return 0; }
};

TEST(FirstFrame, ShowingTheWindowWaitsForAFrameOfTheProgramsScreenAndTheJobComesAfter) {
    testing::widgetApplication();
    const testing::Deadline deadline;
    testing::WorkDir folder;
    QtHost host(folder.path());
    BlackScreen events;
    host.setEventSink(&events);
    auto* screen = host.mainWindowWidget()->findChild<ScreenWidget*>();
    ASSERT_NE(screen, nullptr);
    std::optional<int> paintsAtFrame;
    QObject::connect(screen, &ScreenWidget::firstFrameShown, [&] { paintsAtFrame = events.paints; });
    bool showReturned = false;
    std::optional<bool> jobAfterShow;
    host.afterFirstFrame([&] { jobAfterShow = showReturned; });

    host.showWindow();
    showReturned = true;
    EXPECT_TRUE(screen->frameShown());
    ASSERT_TRUE(paintsAtFrame.has_value()) << "showing the window did not wait for its first frame";
    EXPECT_GE(*paintsAtFrame, 1) << "the first frame came before the program painted its screen";
    const QImage shown = host.clientPicture();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
    EXPECT_FALSE(jobAfterShow.has_value()) << "the job ran while the window was being shown";

    QApplication::processEvents();
    ASSERT_TRUE(jobAfterShow.has_value()) << "the job did not run once the event loop went on";
    EXPECT_TRUE(*jobAfterShow);
    host.setEventSink(nullptr);
}

}  // namespace
}  // namespace numira
