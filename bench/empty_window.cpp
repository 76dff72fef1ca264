// The floor of the real-window measurements: an empty Qt window of NUMIRA's size with
// a menu bar and a widget that follows the mouse and does nothing with it. Built like
// NUMIRA's window (the same window flags, a fixed 800 x 560 client widget under the
// menu bar), and with NUMIRA_START_TRACE set it marks its first frame the same way:
// after the first paint of the exposed window, its flush and a round trip to the server.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/start_trace.h"

namespace {

class QuietWidget : public QWidget {
public:
    QuietWidget() {
        setFixedSize(800, 560);
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent*) override {
        const QWindow* shown = window()->windowHandle();
        if (m_marked || !shown || !shown->isExposed()) return;
        m_marked = true;
        QTimer::singleShot(0, [] { numira::markFirstFrame(); });
    }

private:
    bool m_marked = false;
};

}  // namespace

int main(int argc, char** argv) {
    numira::markStartStage("main");
    QApplication app(argc, argv);
    numira::markStartStage("application");
    QMainWindow window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle("Empty window");
    for (const char* title : {"&Program", "&Pomocník"}) window.menuBar()->addMenu(title)->addAction("&Koniec");
    window.setCentralWidget(new QuietWidget);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    numira::markStartStage("window");
    window.show();
    numira::markStartStage("shown");
    return app.exec();
}
