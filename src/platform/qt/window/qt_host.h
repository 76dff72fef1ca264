// The real window: a fixed 800 x 560 client area showing the screen image, the menu
// bar built from the menu table, answer boxes as line edits over the image, message
// boxes and dialogs built from templates.
#pragma once

#include <QImage>
#include <QRegion>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host.h"
#include "platform/qt/qt_canvas.h"

class QLineEdit;
class QMainWindow;
class QWidget;
class QDialog;

namespace numira {

class ScreenWidget;
class MainWindow;

class QtHost : public Host {
public:
    // `pictureFolder` holds bmp/; empty: the data folder does.
    explicit QtHost(std::filesystem::path workDir, std::filesystem::path pictureFolder = {});
    ~QtHost() override;

    void setEventSink(WindowEvents* events) override { m_events = events; }
    // Runs `job` once the window's first frame is on screen and the program has gone on
    // from showing it (the log-in dialog waits over it).
    void afterFirstFrame(std::function<void()> job) { m_afterFirstFrame = std::move(job); }
    void showWindow() override;
    int runMessageLoop() override;
    void messageBox(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void showVerdict(const Verdict& verdict) override;
    void clearVerdict() override;
    void setPointer(PointerShape shape) override { m_pointer = shape; }
    void invalidate(std::optional<Rect> area, bool erase) override;
    Canvas& directCanvas() override { return m_directCanvas; }
    void sleepAndShow(int milliseconds) override;
    bool sleepUnlessClicked(int milliseconds) override;
    EditBoxId createEditBox(const Rect& box, EditBorder border, std::string_view longestText = {},
                            EditAlign align = EditAlign::Left) override;
    void destroyEditBox(EditBoxId id) override;
    std::string editBoxText(EditBoxId id) const override;
    void setTitle(std::string_view title) override;
    std::string title() const override;
    int runDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) override;
    void quit(int exitCode) override;
    bool quitting() const override { return m_quitting; }
    Size screenSize() const override;
    std::int64_t clockSeconds() const override;
    const std::filesystem::path& workDir() const override { return m_workDir; }
    const std::filesystem::path& pictureFolder() const override { return m_pictureFolder; }
    std::unique_ptr<PrintDocument> openPdf(const std::filesystem::path& file, std::string_view title) override;

    // Called by the window.
    void runProgramPaint();
    void mousePressed(int x, int y);
    void mouseMoved(int x, int y);
    void menuCommand(int code);
    void closeRequested();
    const QImage& screenImage() const { return m_screen; }
    // The verdict shown in place, if any.
    const std::optional<Verdict>& verdict() const { return m_verdict; }
    // The client area as shown, answer boxes included, in device pixels.
    QImage clientPicture() const;
    QWidget* mainWindowWidget() const;
    QWidget* modalOwner() const;  // the innermost open dialog, else the main window

    // Dialogs report their opening and closing so that owners and quitting work.
    void pushDialog(QDialog* dialog) { m_dialogs.push_back(dialog); }
    void popDialog() { m_dialogs.pop_back(); }

private:
    void afterEvent();
    // Until the window's first frame is on screen (at most kFirstFrameWaitMs), only
    // the window's own events run: what the program does next does not hold it back.
    void waitForFirstFrame();
    // Shows the pointer the program asked for, when it changed.
    void applyPointer();
    // Tab goes through the boxes in reading order.
    void orderBoxesForTab();
    // Sends what the canvas drew since the last call to the window: at the next
    // repaint, or at once.
    void showTouched(QtCanvas& canvas, bool now = false);
    void showAllDrawn();
    // The part of `area` (program pixels) whose pixels differ from what the window was
    // last asked to show, as one rectangle of whole rows; notes those rows as shown.
    QRect changedPart(const QRect& area);
    std::vector<QRect> wrongBoxRects() const;

    std::filesystem::path m_workDir;
    std::filesystem::path m_pictureFolder;
    WindowEvents* m_events = nullptr;
    QImage m_screen;
    // The screen image as the window was last asked to show it: an area drawn again
    // with the same pixels (a line of text replayed, a picture over itself) is not sent.
    QImage m_sent;
    ScreenPainter m_screenPainter{m_screen};
    QtCanvas m_paintCanvas;
    QtCanvas m_directCanvas;
    QRegion m_pending;
    QRegion m_pendingErase;
    bool m_paintScheduled = false;
    bool m_painting = false;
    bool m_waiting = false;  // in sleepUnlessClicked: the program's paint waits too
    std::unique_ptr<MainWindow> m_window;
    std::map<EditBoxId, QLineEdit*> m_boxes;
    EditBoxId m_nextBoxId = 1;
    std::vector<QDialog*> m_dialogs;
    bool m_quitting = false;
    bool m_inMessageLoop = false;
    int m_exitCode = 0;
    std::optional<Verdict> m_verdict;
    PointerShape m_pointer = PointerShape::Arrow;
    PointerShape m_shownPointer = PointerShape::Arrow;
    std::function<void()> m_afterFirstFrame;
};

}  // namespace numira
