/*
 * Keeps the program's page in an off-screen image and shows it through a Qt window, passing
 * clicks, mouse moves, menu choices, Enter in a box and close requests on to the program's event
 * sink. Requests to redraw gather in a pending region; a zero timer then has the sink paint that
 * region, lays a verdict over the page, and sends to the window just the rows that differ from
 * what it was last sent. Drawing done while handling an event goes through a second canvas on the
 * same image and is sent when the handler returns. Open dialogs, a running paint, a timed wait and
 * quitting each hold some of this back through shared flags. The sink has to be set before the
 * window is shown, or the first paint draws nothing.
 */
#include "platform/qt/window/qt_host.h"

#include "platform/qt/pdf_document.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QValidator>
#include <chrono>
#include <cstring>
#include <utility>

#include "platform/qt/edit_fit.h"
#include "platform/qt/fonts.h"
#include "platform/qt/start_trace.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/window_scale.h"
#include "platform/qt/verdict_bubble.h"
#include "platform/qt/window/main_window.h"
#include "platform/qt/window/qt_dialog.h"

namespace numira {
namespace {

// A window that is never exposed (on a hidden desktop) holds the program up no longer.
constexpr int kFirstFrameWaitMs = 500;

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Refuses a keystroke when the text would no longer fit the box or holds a character
// the data files cannot store.
class AnswerBoxValidator : public QValidator {
public:
    AnswerBoxValidator(const QFont& font, int width, EditBorder border, QObject* parent)
        : QValidator(parent), m_font(font), m_width(width), m_border(border) {}
    State validate(QString& input, int&) const override {
        // Invalid, rather than Intermediate, makes the line edit drop the change, so the text
        // stays as it was before the key.
        return isTypeableText(input) && fitsEditBox(input, m_font, m_width, m_border) ? Acceptable : Invalid;
    }

private:
    // Font, width and border have to be those the box itself was made with; otherwise the limit
    // would not match what the pupil sees.
    QFont m_font;
    int m_width;
    EditBorder m_border;
};

QString iconPath(const std::filesystem::path& pictureFolder, const char* name) {
    return QString::fromStdString((pictureFolder / "bmp" / name).string());
}

// The program's 800 x 600 pixels, each `scale` x `scale` device pixels.
QImage makeScreenImage(int scale) {
    // With a scale of 2 the image is 1600 device pixels wide. RGB32 means four bytes a pixel,
    // which changedPart relies on when it compares rows as raw bytes.
    QImage image(kClientWidth * scale, kClientHeight * scale, QImage::Format_RGB32);
    // With the ratio set, painters on this image go on using the program's own coordinates at each
    // scale.
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace

// The members are initialised in the order the header declares them: m_workDir comes before
// m_pictureFolder, which may copy it, and m_screen before the painter and canvases that draw on
// it.
QtHost::QtHost(std::filesystem::path workDir, std::filesystem::path pictureFolder)
    : m_workDir(std::move(workDir)),
      m_pictureFolder(pictureFolder.empty() ? m_workDir : std::move(pictureFolder)),
      m_screen(makeScreenImage(windowScale())),
      m_paintCanvas(m_screen, &m_screenPainter),
      m_directCanvas(m_screen, &m_screenPainter) {
    m_screen.fill(Qt::white);
    // Starts equal to the blank screen image, so changedPart has a picture of the same size to
    // compare with.
    m_sent = m_screen.copy();
    m_window = std::make_unique<MainWindow>(*this);
    const QPixmap icon(iconPath(m_pictureFolder, "icon103.png"));
    // A picture that cannot be loaded gives a null pixmap, and the default icon or cursor stays.
    if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
    const QPixmap cursor(iconPath(m_pictureFolder, "cursor102.png"));
    if (!cursor.isNull()) m_window->screen()->setCursor(QCursor(cursor, 0, 0));
}

// The boxes are children of the screen widget. They are deleted here while the window still
// exists, since m_window goes only after this body; a deleted child leaves its parent's list, so
// it is not deleted twice.
QtHost::~QtHost() {
    for (auto& [id, box] : m_boxes) delete box;
}

QWidget* QtHost::mainWindowWidget() const { return m_window.get(); }

QWidget* QtHost::modalOwner() const {
    if (m_dialogs.empty()) return m_window.get();
    return m_dialogs.back();
}

// Paints directly instead of waiting for the timer that invalidate starts; when that timer fires,
// it finds nothing pending unless more was invalidated meanwhile.
void QtHost::showWindow() {
    markStartStage("show");
    // In the window's own pixels, which Qt scales with it.
    const QRect available = QGuiApplication::primaryScreen()->geometry();
    m_window->show();
    // Centre the client area's 800 x 600 frame on the screen.
    const int left = available.width() / 2 - kClientWidth / 2;
    const int top = available.height() / 2 - kClientHeight / 2;
    // On a screen 1920 wide the left edge lands at 960 - 400 = 560. On a screen narrower or lower
    // than the window the offset would be negative, and the 0 keeps the top left corner visible.
    m_window->move(available.left() + std::max(0, left), available.top() + std::max(0, top));
    markStartStage("shown");
    // The window manager maps the window meanwhile.
    invalidate(std::nullopt, true);
    runProgramPaint();
    m_window->screen()->repaint();
    markStartStage("program-paint");
    waitForFirstFrame();
    // The job is taken out of the member, so it runs once, and it starts from an event loop after
    // this call rather than inside it.
    if (m_afterFirstFrame) QTimer::singleShot(0, m_window.get(), std::exchange(m_afterFirstFrame, nullptr));
}

// Whichever comes first, the frame's signal or the timer, ends the local loop. A frame already
// shown has to be checked beforehand, as its signal would not come again. Keys and clicks are left
// queued for later loops.
void QtHost::waitForFirstFrame() {
    const ScreenWidget* screen = m_window->screen();
    if (screen->frameShown()) return;
    QEventLoop loop;
    QObject::connect(screen, &ScreenWidget::firstFrameShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(kFirstFrameWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// A quit made before the loop started returns its exit code at once. The code from exec counts
// only when something other than quit ended the loop.
int QtHost::runMessageLoop() {
    if (m_quitting) return m_exitCode;
    m_inMessageLoop = true;
    const int code = QApplication::exec();
    m_inMessageLoop = false;
    return m_quitting ? m_exitCode : code;
}

void QtHost::messageBox(std::string_view caption, std::string_view text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical,
                    toQString(caption), toQString(text), QMessageBox::Ok, modalOwner());
    // Text that looks like markup is shown as written.
    box.setTextFormat(Qt::PlainText);
    showHandOverButtons(box);
    box.exec();
}

// The old verdict goes first, so that its area is repainted even where the new one does not reach.
// Nothing is erased: the page is painted again and the verdict drawn over it.
void QtHost::showVerdict(const Verdict& verdict) {
    clearVerdict();
    m_verdict = verdict;
    m_verdict->text = verdictWords(verdict.text);
    for (const QRect& part : verdictRegion(*m_verdict, wrongBoxRects()))
        invalidate(Rect::fromSize(part.x(), part.y(), part.width(), part.height()), false);
}

void QtHost::clearVerdict() {
    if (!m_verdict) return;
    // The region has to be worked out before the reset, because wrongBoxRects reads the boxes from
    // m_verdict.
    const QRegion covered = verdictRegion(*m_verdict, wrongBoxRects());
    m_verdict.reset();
    for (const QRect& part : covered)
        invalidate(Rect::fromSize(part.x(), part.y(), part.width(), part.height()), false);
}

// Boxes destroyed since the verdict was given are skipped, so the result can be shorter than the
// verdict's list.
std::vector<QRect> QtHost::wrongBoxRects() const {
    std::vector<QRect> rects;
    if (!m_verdict) return rects;
    for (EditBoxId id : m_verdict->wrongBoxes)
        if (auto it = m_boxes.find(id); it != m_boxes.end()) rects.push_back(it->second->geometry());
    return rects;
}

// Without an area the whole client area is meant. Calls made before the timer fires add up to one
// region and cost a single paint.
void QtHost::invalidate(std::optional<Rect> area, bool erase) {
    const QRegion region = area ? QRegion(toQRect(*area)) : QRegion(0, 0, kClientWidth, kClientHeight);
    m_pending += region;
    if (erase) m_pendingErase += region;
    if (!m_paintScheduled) {
        m_paintScheduled = true;
        QTimer::singleShot(0, m_window.get(), [this] { runProgramPaint(); });
    }
}

void QtHost::runProgramPaint() {
    // Cleared first, so that an invalidate made during the paint schedules another one.
    m_paintScheduled = false;
    if (!m_events || m_pending.isEmpty()) return;
    if (m_painting || m_waiting) {
        // A message box opened by the paint runs its own loop, and a wait that a click
        // may end lets events in; paint again afterwards.
        m_paintScheduled = true;
        // Tries again every 10 ms until the paint or wait is over. The flag stays set meanwhile,
        // so invalidate adds no second timer.
        QTimer::singleShot(10, m_window.get(), [this] { runProgramPaint(); });
        return;
    }
    // The regions are taken and emptied before onPaint runs; what the program invalidates while
    // painting is then kept for the next round instead of being lost.
    const QRegion region = m_pending;
    const QRegion erase = m_pendingErase;
    m_pending = QRegion();
    m_pendingErase = QRegion();
    // Erasing comes before the clip is set and before the program draws, so the white lies under
    // the new drawing.
    for (const QRect& part : erase)
        m_paintCanvas.fillRect(Rect::fromSize(part.x(), part.y(), part.width(), part.height()), kWhite);
    m_paintCanvas.setClip(region);
    m_paintCanvas.resetState();
    m_painting = true;
    m_paintCanvas.beginFrame();
    m_events->onPaint(m_paintCanvas);
    m_paintCanvas.endFrame();
    m_painting = false;
    // drawVerdict works on the image itself and not through the canvas, so the shared painter is
    // ended first.
    m_screenPainter.end();
    if (m_verdict) {
        const std::vector<QRect> boxes = wrongBoxRects();
        drawVerdict(m_screen, region, *m_verdict, boxes);
        m_screenPainter.forget(verdictRegion(*m_verdict, boxes).boundingRect());
        // The verdict's pixels did not pass through the canvas, so takeTouched need not cover
        // them; they are compared and sent here.
        for (const QRect& part : verdictRegion(*m_verdict, boxes) & region)
            if (const QRect changed = changedPart(part); !changed.isEmpty()) m_window->screen()->update(changed);
    }
    // Without this the next paint's erasing would be limited to this paint's region.
    m_paintCanvas.setClip(std::nullopt);
    showTouched(m_paintCanvas);
}

QImage QtHost::clientPicture() const { return m_window->screen()->grab().toImage(); }

// A repaint draws before it returns, which a caller about to block needs; an update waits for the
// event loop and can be merged with others.
void QtHost::showTouched(QtCanvas& canvas, bool now) {
    m_screenPainter.end();
    const QRect touched = changedPart(canvas.takeTouched());
    if (touched.isEmpty()) return;
    if (now)
        m_window->screen()->repaint(touched);
    else
        m_window->screen()->update(touched);
}

// Calling this has an effect: differing rows are copied to m_sent, so a second call for the same
// area returns an empty rectangle. The caller must therefore pass the result on to the window.
QRect QtHost::changedPart(const QRect& area) {
    const QRect inside = area.intersected(QRect(0, 0, kClientWidth, kClientHeight));
    if (inside.isEmpty()) return {};
    const int scale = std::max(1, qRound(m_screen.devicePixelRatio()));
    const std::size_t bytes = static_cast<std::size_t>(inside.width()) * scale * sizeof(std::uint32_t);
    // At scale 2, an area 30 wide from x = 10 compares 30 * 2 * 4 = 240 bytes a row, starting at
    // byte 10 * 2 * 4 = 80.
    const std::size_t offset = static_cast<std::size_t>(inside.left()) * scale * sizeof(std::uint32_t);
    int first = -1;
    int last = -1;
    for (int row = inside.top() * scale; row < (inside.bottom() + 1) * scale; ++row) {
        const uchar* drawn = m_screen.constScanLine(row) + offset;
        uchar* sent = m_sent.scanLine(row) + offset;
        if (std::memcmp(drawn, sent, bytes) == 0) continue;
        std::memcpy(sent, drawn, bytes);
        // Device rows are turned back into program rows: at scale 2, differences in rows 12 and 15
        // give first = 6 and last = 7, a rectangle two rows high.
        if (first < 0) first = row / scale;
        last = row / scale;
    }
    if (first < 0) return {};
    return QRect(inside.left(), first, inside.width(), last - first + 1);
}

// Only what the event drew is sent to the window: a move that changes nothing costs no
// repaint.
void QtHost::afterEvent() {
    showTouched(m_directCanvas);
    applyPointer();
}

// setPointer merely records the wish. Applying it after the event means that several changes
// within one handler touch the cursor at most once.
void QtHost::applyPointer() {
    if (m_pointer == m_shownPointer) return;
    m_shownPointer = m_pointer;
    if (m_pointer == PointerShape::Hand)
        m_window->screen()->setCursor(Qt::PointingHandCursor);
    else
        m_window->screen()->unsetCursor();
}

// Both lists share their indices, and readingOrder returns indices into them. An order of 2, 0, 1
// links box 2 to 0 and then 0 to 1; with fewer than two boxes nothing is linked.
void QtHost::orderBoxesForTab() {
    std::vector<Rect> rects;
    std::vector<QLineEdit*> edits;
    for (const auto& [id, edit] : m_boxes) {
        const QRect g = edit->geometry();
        rects.push_back(Rect::fromSize(g.x(), g.y(), g.width(), g.height()));
        edits.push_back(edit);
    }
    const std::vector<std::size_t> order = readingOrder(rects);
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(edits[order[k - 1]], edits[order[k]]);
}

// What a paint in progress drew shows too: a page that waits inside its paint (211's
// demonstration) is on screen during the wait.
void QtHost::showAllDrawn() {
    showTouched(m_paintCanvas, true);
    showTouched(m_directCanvas, true);
}

void QtHost::sleepAndShow(int milliseconds) {
    showAllDrawn();
    // The thread blocks and no events run, which is why the drawing is shown at once beforehand. A
    // negative time becomes 0, as the unsigned conversion would make it a huge one.
    QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

namespace {

// While installed on the application: eats the pupil's input, notes whether a mouse
// button was pressed and holds back a request to close the main window.
class InputDuringWait : public QObject {
public:
    explicit InputDuringWait(QWidget* mainWindow) : m_mainWindow(mainWindow) {}
    bool clicked = false;
    bool closeAsked = false;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            // Qt sends the second press of a double click as this event, so it has to count as a
            // click too.
            case QEvent::MouseButtonDblClick:
                clicked = true;
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
                return true;
            case QEvent::Close:
                // Other windows may close during the wait.
                if (target != m_mainWindow) return false;
                closeAsked = true;
                // An ignored close event tells Qt that the window stays open; sleepUnlessClicked
                // asks again later.
                event->ignore();
                return true;
            default:
                return false;
        }
    }

private:
    QWidget* m_mainWindow;
};

}  // namespace

// Returns true as soon as a mouse button is pressed, false when the time runs out; with 0 or less
// it returns without processing events. Events other than the pupil's input still run, so the
// window keeps redrawing itself.
bool QtHost::sleepUnlessClicked(int milliseconds) {
    showAllDrawn();
    InputDuringWait input(m_window.get());
    QApplication::instance()->installEventFilter(&input);
    // The former value is put back at the end, so a wait inside another wait does not release the
    // program's paint too early.
    const bool wasWaiting = m_waiting;
    m_waiting = true;
    QElapsedTimer clock;
    clock.start();
    while (!input.clicked && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep keeps the loop from using the processor fully.
        if (!input.clicked) QThread::msleep(5);
    }
    m_waiting = wasWaiting;
    QApplication::instance()->removeEventFilter(&input);
    if (input.closeAsked)
        QTimer::singleShot(0, m_window.get(), [window = m_window.get()] { window->close(); });
    return input.clicked;
}

// Ignored while a dialog is open, since the program's code is then still inside the call that
// opened it.
void QtHost::mousePressed(int x, int y) {
    if (!m_events || !m_dialogs.empty()) return;
    m_events->onClick(x, y);
    afterEvent();
}

void QtHost::mouseMoved(int x, int y) {
    if (!m_events || !m_dialogs.empty()) return;
    m_events->onMouseMove(x, y);
    afterEvent();
}

void QtHost::menuCommand(int code) {
    // Message boxes are not in m_dialogs, so the active modal widget is checked as well.
    if (!m_events || !m_dialogs.empty() || QApplication::activeModalWidget()) return;
    m_events->onMenuCommand(code);
    afterEvent();
}

void QtHost::closeRequested() {
    if (!m_events || !m_dialogs.empty() || QApplication::activeModalWidget()) return;
    m_events->onClose();
}

// The box is placed in the screen widget's coordinates, the same ones the page is drawn in. The
// returned number counts up from 1 and is not used again after the box is destroyed.
EditBoxId QtHost::createEditBox(const Rect& box, EditBorder border, std::string_view longestText, EditAlign align) {
    auto* edit = new QLineEdit(m_window->screen());
    edit->setGeometry(toQRect(box));
    const QFont font = answerBoxFont(box.width(), border, toQString(longestText));
    edit->setFont(font);
    edit->setFrame(false);
    edit->setAlignment((align == EditAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    // A borderless box keeps a light line along its bottom, so the pupil sees it.
    edit->setStyleSheet(border == EditBorder::Bordered
                            ? QStringLiteral("QLineEdit { border: 1px solid black; background: white; padding: 0px; }")
                            : QStringLiteral("QLineEdit { border: none; border-bottom: 1px solid %1; "
                                             "background: white; padding: 0px; }")
                                  .arg(kBorderlessBoxUnderline.name()));
    // The line edit puts its text two pixels inside its contents on the left
    // and one pixel below their top; the margins move it onto the page's baseline.
    constexpr int kLineEditLeftMargin = 2;
    constexpr int kLineEditTopMargin = 1;
    const int frame = border == EditBorder::Bordered ? 1 : 0;
    // The style's border and Qt's own margin already move the text, so both are taken off: if a
    // bordered box's text should start at 5, the margin is 5 - 1 - 2 = 2.
    const int left = align == EditAlign::Centre ? 0 : answerBoxTextLeft(border) - frame - kLineEditLeftMargin;
    edit->setTextMargins(left, answerBoxBaseline(font) - QFontMetrics(font).ascent() - frame - kLineEditTopMargin, 0,
                         0);
    // The edit is the validator's parent and deletes it along with itself.
    edit->setValidator(new AnswerBoxValidator(font, box.width(), border, edit));
    edit->show();
    const EditBoxId id = m_nextBoxId++;
    m_boxes[id] = edit;
    // With the edit as context, the connection ends when the edit is deleted.
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [this, id] {
        if (!m_events || !m_dialogs.empty()) return;
        m_events->onEnterInBox(id);
        afterEvent();
    });
    orderBoxesForTab();
    return id;
}

// The box vanishes and its number becomes unknown at once, but the widget lives until the event
// loop deletes it: the call may come from onEnterInBox, while this same edit is still sending its
// signal. An unknown number does nothing.
void QtHost::destroyEditBox(EditBoxId id) {
    auto it = m_boxes.find(id);
    if (it == m_boxes.end()) return;
    it->second->hide();
    it->second->deleteLater();
    m_boxes.erase(it);
}

std::string QtHost::editBoxText(EditBoxId id) const {
    auto it = m_boxes.find(id);
    if (it == m_boxes.end()) return {};
    // The limit counts UTF-16 units, as it is applied before the conversion to UTF-8. An unknown
    // box reads as empty text.
    return fromQString(it->second->text().left(kEditReadLimit));
}

void QtHost::setTitle(std::string_view title) { m_window->setWindowTitle(toQString(title)); }

std::string QtHost::title() const { return fromQString(m_window->windowTitle()); }

// Once quitting, no further dialog opens and the result is 0. Otherwise the call returns when the
// dialog has ended; a dialog opened from another one gets that one as its owner.
int QtHost::runDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) {
    if (m_quitting) return 0;
    QtDialog dialog(*this, dialogTemplate, handler, modalOwner());
    return dialog.run();
}

void QtHost::quit(int exitCode) {
    if (m_quitting) return;
    // Set before the dialogs are ended, so that code running on after them sees the quit and
    // runDialog opens no new one. Only the first call's exit code counts.
    m_quitting = true;
    m_exitCode = exitCode;
    for (QDialog* dialog : m_dialogs) dialog->done(0);
    m_window->allowClose();
    // Before the message loop runs (a quit from the log-in dialog or the start-up),
    // closing the dialogs is enough: runMessageLoop then returns at once. Asking the
    // application to exit then would leave it refusing every later event loop.
    if (m_inMessageLoop) QApplication::exit(exitCode);
}

Size QtHost::screenSize() const {
    // In device pixels: the window's scale does not make the screen smaller.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A screen Qt reports as 960 x 540 with a ratio of 2 gives 1920 x 1080.
    const QSize size = screen->geometry().size() * screen->devicePixelRatio();
    return {size.width(), size.height()};
}

std::int64_t QtHost::clockSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::unique_ptr<PrintDocument> QtHost::openPdf(const std::filesystem::path& file, std::string_view title) {
    return openPdfDocument(file, title);
}

}  // namespace numira
