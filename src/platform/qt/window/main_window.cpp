/*
 * Shows the host's screen image in a window of fixed size and passes mouse, menu and close events
 * to the host. Painting only copies the finished image, and the first paint of an exposed window
 * also leads to the firstFrameShown signal. The window does not close by itself: the host is
 * asked, and allowClose must come before a close is accepted.
 */
#include "platform/qt/window/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "platform/qt/start_trace.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/window/qt_host.h"
#include "resources/menu.h"

namespace numira {

ScreenWidget::ScreenWidget(QtHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setFixedSize(kClientWidth, kVisibleClientHeight);
    setMouseTracking(true);
    // Each paint covers its whole region with the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The image has as many device pixels per program pixel as the window: copied 1:1.
    const QImage& image = m_host.screenImage();
    // Event regions are in program pixels and the source is in device pixels: at ratio 2 a part at
    // 10,20 sized 30 by 40 is read from 20,40 sized 60 by 80.
    const qreal ratio = image.devicePixelRatio();
    for (const QRect& part : event->region())
        painter.drawImage(QRectF(part), image,
                          QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio));
    const QWindow* shown = window()->windowHandle();
    if (m_frameShown || m_firstFrameFlushing || !shown || !shown->isExposed()) return;
    // The backing store is flushed as soon as the paint returns; the timer runs after it.
    m_firstFrameFlushing = true;
    QTimer::singleShot(0, this, [this] {
        m_frameShown = true;
        markFirstFrame();
        Q_EMIT firstFrameShown();
    });
}

void ScreenWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    m_host.mousePressed(p.x(), p.y());
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    m_host.mouseMoved(p.x(), p.y());
}

MainWindow::MainWindow(QtHost& host) : m_host(host) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_screen = new ScreenWidget(host, this);
    setCentralWidget(m_screen);
    for (const Menu& menu : numira::menuBar()) {
        QMenu* qmenu = QMainWindow::menuBar()->addMenu(toQString(menu.title));
        for (const MenuItem& item : menu.items) {
            if (item.code == kMenuSeparator) {
                qmenu->addSeparator();
                continue;
            }
            const int code = item.code;
            QAction* action = qmenu->addAction(toQString(item.text));
            connect(action, &QAction::triggered, this, [this, code] { m_host.menuCommand(code); });
        }
    }
    // The layout holds the window at its size hint, so the user cannot resize it around the fixed
    // screen widget.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Only the refused bits are removed, so a minimised window stays minimised. The change event
    // this causes finds neither bit and stops.
    if (windowState() & kRefused) setWindowState(windowState() & ~kRefused);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    // The event is refused at once; the host decides later whether the window may go.
    event->ignore();
    m_host.closeRequested();
}

}  // namespace numira
