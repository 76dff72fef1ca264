// The floor of the real-window measurements: an empty Qt window of NUMIRA's size with
// a menu bar and a widget that follows the mouse and does nothing with it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

namespace {

class QuietWidget : public QWidget {
public:
    QuietWidget() {
        setFixedSize(800, 560);
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override {}
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty window");
    for (const char* title : {"&Program", "&Pomocník"}) window.menuBar()->addMenu(title)->addAction("&Koniec");
    window.setCentralWidget(new QuietWidget);
    window.show();
    return app.exec();
}
