/*
 * Plays the part of the window for the program: script lines become window events, drawing lands
 * in an image, and what the program shows is written to the transcript. Invalidations only collect
 * in a pending region; flushPaint turns that region into paint events, and the message loop calls
 * it after each line. While a dialog is open it gets each line first, and the main window sees
 * just what the dialog declines. The canvases for paint events and for direct drawing share one
 * image, one painter and one record. Answer boxes are kept apart from that image and are added
 * when a shot is taken.
 */
#include "platform/scripted/test_host.h"

#include "platform/qt/pdf_document.h"

#include <unistd.h>

#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/qt/edit_fit.h"
#include "platform/qt/fonts.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/verdict_bubble.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/scripted_dialog.h"
#include "platform/scripted/transcript.h"

namespace numira::testing {
namespace {

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Succeeds only when the text holds exactly `count` integers: for two, "3 4" passes while "3" and
// "3 4 5" fail. After a failure `out` may already be partly overwritten.
bool parseInts(const std::string& text, int count, int* out) {
    std::istringstream in(text);
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    std::string extra;
    return !(in >> extra);
}

// Every message text this process shows, one a line, in a file of its own in the
// folder NUMIRA_SHOWN_TEXTS names (the spelling test reads them all).
void logShownText(std::string_view text) {
    // Set up on the first call and kept for the whole process, including the null result, so a
    // later change of the environment variable has no effect. The process id in the name keeps
    // test programs running side by side from overwriting each other.
    static std::ofstream* log = []() -> std::ofstream* {
        const char* folder = std::getenv("NUMIRA_SHOWN_TEXTS");
        if (!folder || !*folder) return nullptr;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        return new std::ofstream(std::filesystem::path(folder) / (std::to_string(::getpid()) + ".txt"),
                                 std::ios::trunc);
    }();
    if (!log) return;
    std::string line(text);
    // Line breaks become spaces to keep the file at one message a line.
    for (char& c : line)
        if (c == '\n') c = ' ';
    *log << line << '\n' << std::flush;
}

}  // namespace

namespace {

// The screen image with `scale` device pixels per program pixel, as the window has it.
QImage screenImageAt(int scale) {
    QImage image(kClientWidth * scale, kClientHeight * scale, QImage::Format_RGB32);
    // With the ratio set, painters on this image take program coordinates and Qt multiplies them
    // by the scale.
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace

// The comma expression makes the Qt application exist before any other member is built. This
// relies on m_options being declared first, because members are initialised in declaration order;
// the canvases likewise need m_screen and m_screenPainter before them.
TestHost::TestHost(TestHostOptions options, std::ostream& transcript)
    : m_options((ensureQtApplication(), std::move(options))),
      m_transcript(transcript),
      m_screen(screenImageAt(m_options.scale)),
      m_paintCanvas(m_screen, &m_screenPainter),
      m_directCanvas(m_screen, &m_screenPainter),
      m_paintRecording(m_paintCanvas, m_drawn),
      m_directRecording(m_directCanvas, m_drawn) {
    m_screen.fill(Qt::white);
}

TestHost::~TestHost() = default;

void TestHost::setScriptSource(std::function<std::optional<std::string>()> nextLine) { m_source = std::move(nextLine); }

void TestHost::queueLines(const std::vector<std::string>& lines) {
    m_queued.insert(m_queued.end(), lines.begin(), lines.end());
}

// Queued lines go before the script source. Blank lines and lines starting with '#' are skipped, a
// trailing carriage return and leading blanks are removed, and other trailing blanks stay because
// they may be typed text. Returns nullopt when neither supply has a line.
std::optional<std::string> TestHost::nextScriptLine() {
    for (;;) {
        std::optional<std::string> line;
        if (!m_queued.empty()) {
            line = m_queued.front();
            m_queued.pop_front();
        } else if (m_source) {
            line = m_source();
        }
        if (!line) return std::nullopt;
        std::string& text = *line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        std::size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] == '#') continue;
        return text.substr(start);
    }
}

void TestHost::note(const std::string& line) { m_transcript << line << '\n' << std::flush; }

void TestHost::error(const std::string& text) { note("error " + text); }

// Writes a screen line only when the number differs from the last one reported. Methods that write
// to the transcript call this first, so their lines appear after the screen they belong to.
void TestHost::checkScreen() {
    if (!m_events) return;
    const std::uint32_t screen = m_events->currentScreen();
    if (m_reportedScreen != screen) {
        m_reportedScreen = screen;
        note("screen " + std::to_string(screen));
    }
}

void TestHost::showWindow() {
    m_shown = true;
    invalidate(std::nullopt, true);
    flushPaint();
}

// Ends on quit, on running out of lines, or when ScriptEnded unwinds out of nested program code
// such as a dialog. Only a quit yields the program's own exit code; the other endings return 0.
int TestHost::runMessageLoop() {
    flushPaint();
    try {
        while (!m_quitting) {
            auto line = nextScriptLine();
            if (!line) break;
            executeLine(*line);
            flushPaint();
        }
    } catch (const ScriptEnded&) {
    }
    return m_quitting ? m_exitCode : 0;
}

// Does nothing until the window is shown and has an event sink. The m_painting test stops a paint
// handler that leads back here, for instance through messageBox, from starting a nested paint.
void TestHost::flushPaint() {
    checkScreen();
    if (!m_shown || !m_events || m_painting) return;
    // Paints may ask for more paints; serve them until the region stays empty.
    for (int round = 0; round < 8 && !m_pending.isEmpty(); ++round) {
        // Both regions are taken and emptied before onPaint, so an area invalidated during the
        // paint is kept for the next round instead of being lost.
        const QRegion region = m_pending;
        const QRegion erase = m_pendingErase;
        m_pending = QRegion();
        m_pendingErase = QRegion();
        // A QImage accepts one active painter at a time, so the shared one must finish before the
        // local painter opens.
        m_screenPainter.end();
        {
            QPainter painter(&m_screen);
            for (const QRect& part : erase) painter.fillRect(part, Qt::white);
            m_screenPainter.forget(erase.boundingRect());
        }
        m_paintCanvas.setClip(region);
        m_paintCanvas.resetState();
        m_paintRecording.resetColor();
        // The record restarts with each round, so `texts` lists the last paint and whatever was
        // drawn directly after it.
        m_drawn.clear();
        ++m_paintCount;
        m_painting = true;
        m_paintCanvas.beginFrame();
        m_events->onPaint(m_recordsDrawing ? static_cast<Canvas&>(m_paintRecording) : m_paintCanvas);
        m_paintCanvas.endFrame();
        m_painting = false;
        m_screenPainter.end();
        // Drawn after the program's paint so that the verdict lies on top, and again in each round
        // because the paint may have covered it. The area is reported to m_screenPainter since
        // these pixels were changed without it.
        if (m_verdict) {
            drawVerdict(m_screen, region, *m_verdict, wrongBoxRects());
            m_screenPainter.forget(verdictRegion(*m_verdict, wrongBoxRects()).boundingRect());
        }
        m_paintCanvas.setClip(std::nullopt);
        checkScreen();
    }
}

// Nobody has to dismiss the message: it is noted, pending paints are served, and the call returns.
void TestHost::messageBox(std::string_view caption, std::string_view text, MessageIcon icon) {
    checkScreen();
    note("message " + quoteText(caption) + (icon == MessageIcon::Information ? " info " : " stop ") + quoteText(text));
    logShownText(caption);
    logShownText(text);
    // The message box's own loop serves the main window's paints.
    flushPaint();
}

void TestHost::showVerdict(const Verdict& verdict) {
    checkScreen();
    // Queues the old verdict's area for repainting before the new one replaces it.
    clearVerdict();
    m_verdict = verdict;
    // The stored text is replaced by the words shown, so the region computed below and the later
    // drawing use the same text.
    m_verdict->text = verdictWords(verdict.text);
    note("verdict " + std::string(verdictKindName(verdict.kind)) + " " + quoteText(m_verdict->text));
    logShownText(m_verdict->text);
    m_pending += verdictRegion(*m_verdict, wrongBoxRects());
}

void TestHost::clearVerdict() {
    if (!m_verdict) return;
    // The region must be computed before the reset, because wrongBoxRects returns nothing once the
    // verdict is gone.
    m_pending += verdictRegion(*m_verdict, wrongBoxRects());
    m_verdict.reset();
}

std::vector<QRect> TestHost::wrongBoxRects() const {
    std::vector<QRect> rects;
    if (!m_verdict) return rects;
    // A box named by the verdict may have been destroyed since; its id is then skipped.
    for (EditBoxId id : m_verdict->wrongBoxes)
        if (auto it = m_boxes.find(id); it != m_boxes.end()) rects.push_back(toQRect(it->second.rect));
    return rects;
}

// Only collects the area; painting waits for flushPaint. The erase region is always part of the
// pending one, so erased pixels are also offered to the program for repainting.
void TestHost::invalidate(std::optional<Rect> area, bool erase) {
    checkScreen();
    const QRegion region = area ? QRegion(toQRect(*area)) : QRegion(m_screen.rect());
    m_pending += region;
    if (erase) m_pendingErase += region;
}

EditBoxId TestHost::createEditBox(const Rect& box, EditBorder border, std::string_view longestText, EditAlign align) {
    // Ids rise and are not reused, and the map is sorted by id, so walking it gives creation
    // order. The script's box numbers depend on this: they are positions in the map, and after the
    // first of three boxes is destroyed the former box 2 answers to number 1.
    const EditBoxId id = m_nextBoxId++;
    m_boxes[id] = EditBox{box, border, QString(), answerBoxFont(box.width(), border, toQString(longestText)), align};
    return id;
}

void TestHost::destroyEditBox(EditBoxId id) { m_boxes.erase(id); }

std::string TestHost::editBoxText(EditBoxId id) const {
    auto it = m_boxes.find(id);
    if (it == m_boxes.end()) return {};
    return fromQString(it->second.text.left(kEditReadLimit));
}

std::vector<const TestHost::EditBox*> TestHost::editBoxes() const {
    std::vector<const EditBox*> boxes;
    for (const auto& [id, box] : m_boxes) boxes.push_back(&box);
    return boxes;
}

bool TestHost::typeIntoBox(int number, const std::string& text) {
    if (number < 1 || number > static_cast<int>(m_boxes.size())) return false;
    auto it = std::next(m_boxes.begin(), number - 1);
    EditBox& box = it->second;
    // Typing starts from an empty string, so it replaces the earlier text instead of adding to it.
    box.text = typeIntoEditBox(QString(), toQString(text), box.font, box.rect.width(), box.border);
    return true;
}

bool TestHost::pressEnterInBox(int number) {
    if (number < 1 || number > static_cast<int>(m_boxes.size())) return false;
    // The id is copied out first, so nothing here refers to the map entry if the handler destroys
    // the box.
    const EditBoxId id = std::next(m_boxes.begin(), number - 1)->first;
    if (m_events) m_events->onEnterInBox(id);
    return true;
}

// Turns reading-order indexes into box numbers: if the second box created is read first, indexes
// 1, 0 become 2, 1.
std::vector<int> TestHost::tabOrder() const {
    std::vector<Rect> rects;
    for (const auto& [id, box] : m_boxes) rects.push_back(box.rect);
    std::vector<int> numbers;
    for (std::size_t index : readingOrder(rects)) numbers.push_back(static_cast<int>(index) + 1);
    return numbers;
}

void TestHost::setTitle(std::string_view title) {
    checkScreen();
    m_title = std::string(title);
    note("title " + quoteText(m_title));
}

int TestHost::runDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) {
    checkScreen();
    // A pending quit closes a dialog before it shows.
    if (m_quitting) return 0;
    ScriptedDialog dialog(*this, dialogTemplate, handler);
    return dialog.run();
}

void TestHost::quit(int exitCode) {
    // The first quit wins; later calls cannot change the exit code. Setting the flag interrupts
    // nothing, the message loop tests it before taking its next line.
    if (m_quitting) return;
    m_quitting = true;
    m_exitCode = exitCode;
}

std::int64_t TestHost::clockSeconds() const {
    if (m_options.clockSeconds) return *m_options.clockSeconds;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void TestHost::noteFileWritten(std::string_view relativePath) {
    checkScreen();
    note("write " + std::string(relativePath));
}

QImage TestHost::shot() const {
    // The rows the window shows: the client area below the menu bar.
    const int scale = m_options.scale;
    // copy counts in device pixels, hence the multiplication by scale; after the ratio is set, the
    // painter below works in program pixels again.
    QImage image = m_screen.copy(0, 0, kClientWidth * scale, kVisibleClientHeight * scale);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    for (const auto& [id, box] : m_boxes) {
        const QRect r = toQRect(box.rect);
        // Lifts the clip left by the previous box, which would otherwise cut off this one's
        // background and frame.
        painter.setClipping(false);
        painter.fillRect(r, Qt::white);
        if (box.border == EditBorder::Bordered) {
            painter.setPen(Qt::black);
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's size each
            // way, so a box 100 wide is passed as 99 to stay inside its own area.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kBorderlessBoxUnderline);
        }
        painter.setClipRect(r);
        painter.setFont(box.font);
        painter.setPen(Qt::black);
        const int textWidth = QFontMetrics(box.font).horizontalAdvance(box.text);
        // Centred text shares the spare width equally: in a box 100 wide, text 40 wide starts 30
        // in from the left. Text wider than the box starts left of it and is clipped on both
        // sides.
        const int left = box.align == EditAlign::Centre ? r.left() + (r.width() - textWidth) / 2
                                                        : r.left() + answerBoxTextLeft(box.border);
        painter.drawText(QPoint(left, r.top() + answerBoxBaseline(box.font)), box.text);
    }
    return image;
}

std::unique_ptr<PrintDocument> TestHost::openPdf(const std::filesystem::path& file, std::string_view title) {
    return openPdfDocument(file, title);
}

bool TestHost::sleepUnlessClicked(int) {
    // Counts down to the chosen wait. Armed with 3, the first two waits go to 2 and 1 and return
    // false; the third reaches 0 and returns true, which also leaves the counter unarmed.
    if (m_waitsBeforeClick == 0 || --m_waitsBeforeClick > 0) return false;
    note("wait ended by a click");
    return true;
}

void TestHost::executeLine(const std::string& line) {
    checkScreen();
    const std::string command = line.substr(0, line.find(' '));
    // Only the single space after the command is dropped; further blanks belong to the argument.
    const std::string rest = line.size() > command.size() ? line.substr(command.size() + 1) : std::string();
    // The innermost dialog has first claim on the line. Commands it declines, such as `texts` or
    // `boxes`, fall through to the main window unless they are input, which is refused below.
    if (ScriptedDialog* dialog = innermostDialog()) {
        if (dialog->execute(command, rest)) return;
        if (command == "shot") {
            // The picture of the dialog the pupil looks at.
            if (rest.empty()) return error("shot: expected a file name");
            if (!dialog->picture().save(toQString(rest), "PNG")) error("shot: cannot write " + rest);
            return;
        }
        // The main window gets no input while a dialog is open.
        if (command == "click" || command == "move" || command == "menu" || command == "type" || command == "enter" ||
            command == "close") {
            error(command + ": a dialog is open (" + dialog->dialogTemplate().name + ")");
            return;
        }
    }
    executeMainLine(command, rest);
    checkScreen();
}

void TestHost::executeMainLine(const std::string& command, const std::string& rest) {
    int values[2] = {0, 0};
    if (command == "click" || command == "move") {
        if (!parseInts(rest, 2, values)) return error(command + ": expected X Y");
        if (!m_events) return;
        if (command == "click")
            m_events->onClick(values[0], values[1]);
        else
            m_events->onMouseMove(values[0], values[1]);
    } else if (command == "menu") {
        if (!parseInts(rest, 1, values)) return error("menu: expected a command code");
        if (m_events) m_events->onMenuCommand(values[0]);
    } else if (command == "type") {
        // Splits at the first space only: "2 3 + 4" types "3 + 4" into box 2, and a bare "2" types
        // an empty text.
        const std::string numberText = rest.substr(0, rest.find(' '));
        const std::string text = rest.size() > numberText.size() ? rest.substr(numberText.size() + 1) : std::string();
        if (!parseInts(numberText, 1, values) || !typeIntoBox(values[0], text))
            return error("type: no answer box " + numberText);
    } else if (command == "enter") {
        if (!parseInts(rest, 1, values) || !pressEnterInBox(values[0])) return error("enter: no answer box " + rest);
    } else if (command == "pointer") {
        note(std::string("pointer ") + (m_pointer == PointerShape::Hand ? "hand" : "arrow"));
    } else if (command == "boxes") {
        int number = 1;
        for (const EditBox* box : editBoxes()) {
            note("box " + std::to_string(number++) + " " + std::to_string(box->rect.left) + " " +
                 std::to_string(box->rect.top) + " " + std::to_string(box->rect.width()) + " " +
                 std::to_string(box->rect.height()) + " " + quoteText(fromQString(box->text)));
        }
    } else if (command == "texts") {
        // Reads the record without clearing it, so asking twice with no drawing in between gives
        // the same lines.
        for (const std::string& entry : m_drawn) note(entry);
    } else if (command == "shot") {
        if (rest.empty()) return error("shot: expected a file name");
        if (!shot().save(toQString(rest), "PNG")) return error("shot: cannot write " + rest);
    } else if (command == "close") {
        if (m_events) m_events->onClose();
    } else if (command == "click-during-wait") {
        if (rest.empty())
            values[0] = 1;
        else if (!parseInts(rest, 1, values) || values[0] < 1)
            return error("click-during-wait: expected a count");
        // A new command replaces a count still running; the two are not added.
        m_waitsBeforeClick = values[0];
    } else if (command == "set" || command == "check" || command == "select" || command == "press" ||
               command == "key") {
        error(command + ": no dialog is open");
    } else {
        error("unknown command " + quoteText(command));
    }
}

}  // namespace numira::testing
