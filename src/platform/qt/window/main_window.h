// The main window's widgets: the window with its menu bar and the screen widget that
// shows the program's screen image and passes the mouse on.
#pragma once

#include <QMainWindow>
#include <QWidget>

namespace numira {

class QtHost;

class ScreenWidget : public QWidget {
    Q_OBJECT
public:
    ScreenWidget(QtHost& host, QWidget* parent);
    // Whether a frame of the exposed window has been painted and flushed to the screen.
    bool frameShown() const { return m_frameShown; }

Q_SIGNALS:
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QtHost& m_host;
    bool m_frameShown = false;
    bool m_firstFrameFlushing = false;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QtHost& host);
    ScreenWidget* screen() const { return m_screen; }
    // Once the program has agreed to end, the window may close.
    void allowClose() { m_closeAllowed = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window has no maximise box: a window manager that offers to maximise it or
    // make it fill the screen anyway is undone.
    void changeEvent(QEvent* event) override;

private:
    QtHost& m_host;
    ScreenWidget* m_screen;
    bool m_closeAllowed = false;
};

}  // namespace numira
