// The scripted host: runs the whole program with no window, on an off-screen screen
// image, taking mouse, menu, typing and dialog input from script lines and writing a
// transcript of what the program showed. numira-drive and the tests use it.
#pragma once

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/qt/qt_canvas.h"
#include "platform/scripted/recording_canvas.h"

namespace numira::testing {

class ScriptedDialog;

struct TestHostOptions {
    TestHostOptions() = default;
    TestHostOptions(std::filesystem::path folder) : workDir(std::move(folder)) {}

    std::filesystem::path workDir = ".";
    Size screen{1024, 768};
    std::optional<std::int64_t> clockSeconds;  // nullopt: the real clock
    int scale = 1;  // device pixels per program pixel of the screen image and the shots
};

// Thrown to unwind the program when the script has no more lines.
struct ScriptEnded {};

class TestHost : public Host {
public:
    TestHost(TestHostOptions options, std::ostream& transcript);
    ~TestHost() override;

    // Where script lines come from; nullopt ends the script.
    void setScriptSource(std::function<std::optional<std::string>()> nextLine);
    // Convenience for tests: lines are taken from this queue first.
    void queueLines(const std::vector<std::string>& lines);
    // Runs one script line now (outside or inside a dialog).
    void executeLine(const std::string& line);

    // Window services.
    void setEventSink(WindowEvents* events) override { m_events = events; }
    void showWindow() override;
    int runMessageLoop() override;
    void messageBox(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void showVerdict(const Verdict& verdict) override;
    void clearVerdict() override;
    void setPointer(PointerShape shape) override { m_pointer = shape; }
    void invalidate(std::optional<Rect> area, bool erase) override;
    Canvas& directCanvas() override {
        return m_recordsDrawing ? static_cast<Canvas&>(m_directRecording) : m_directCanvas;
    }
    void sleepAndShow(int) override {}
    // Waits are skipped; the one `click-during-wait [N]` names (the N-th from then on,
    // 1 by default) ends with a click.
    bool sleepUnlessClicked(int) override;
    EditBoxId createEditBox(const Rect& box, EditBorder border, std::string_view longestText = {},
                            EditAlign align = EditAlign::Left) override;
    void destroyEditBox(EditBoxId id) override;
    std::string editBoxText(EditBoxId id) const override;
    void setTitle(std::string_view title) override;
    std::string title() const override { return m_title; }
    int runDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) override;
    void quit(int exitCode) override;
    bool quitting() const override { return m_quitting; }
    int exitCode() const { return m_exitCode; }
    Size screenSize() const override { return m_options.screen; }
    std::int64_t clockSeconds() const override;
    void noteFileWritten(std::string_view relativePath) override;
    const std::filesystem::path& workDir() const override { return m_options.workDir; }
    std::unique_ptr<PrintDocument> openPdf(const std::filesystem::path& file, std::string_view title) override;

    // What tests look at.
    const QImage& screenImage() const { return m_screen; }
    QImage shot() const;  // the rows the window shows, with the answer boxes on top
    const std::vector<std::string>& drawnSinceLastPaint() const { return m_drawn; }
    // Without the record, drawing goes straight to the screen's canvas, as in the window
    // (the benchmarks time the program, not the record).
    void recordDrawing(bool record) { m_recordsDrawing = record; }
    struct EditBox {
        Rect rect;
        EditBorder border;
        QString text;
        QFont font;
        EditAlign align = EditAlign::Left;
    };
    std::vector<const EditBox*> editBoxes() const;          // in creation order
    bool typeIntoBox(int number, const std::string& text);  // 1-based; false when there is no such box
    // Enter in box `number` (1-based, creation order); false when there is no such box.
    bool pressEnterInBox(int number);
    // The boxes' numbers (1-based, creation order) in the order Tab visits them.
    std::vector<int> tabOrder() const;
    // The pointer's look the program last asked for.
    PointerShape pointer() const { return m_pointer; }
    int paintCount() const { return m_paintCount; }
    // Runs the paints the update region asks for, as the event loop would.
    void flushPaint();
    void note(const std::string& line);  // a transcript line
    std::optional<std::string> nextScriptLine();
    ScriptedDialog* innermostDialog() const { return m_dialogs.empty() ? nullptr : m_dialogs.back(); }
    void pushDialog(ScriptedDialog* dialog) { m_dialogs.push_back(dialog); }
    void popDialog() { m_dialogs.pop_back(); }
    void checkScreen();
    // The verdict on screen, if any.
    const std::optional<Verdict>& verdict() const { return m_verdict; }

private:
    std::vector<QRect> wrongBoxRects() const;
    void executeMainLine(const std::string& command, const std::string& rest);
    void error(const std::string& text);

    TestHostOptions m_options;
    std::ostream& m_transcript;
    WindowEvents* m_events = nullptr;
    QImage m_screen;
    ScreenPainter m_screenPainter{m_screen};
    QtCanvas m_paintCanvas;
    QtCanvas m_directCanvas;
    std::vector<std::string> m_drawn;
    RecordingCanvas m_paintRecording;
    RecordingCanvas m_directRecording;
    bool m_recordsDrawing = true;
    QRegion m_pending;
    QRegion m_pendingErase;
    int m_paintCount = 0;
    std::map<EditBoxId, EditBox> m_boxes;
    EditBoxId m_nextBoxId = 1;
    std::string m_title;
    bool m_quitting = false;
    int m_waitsBeforeClick = 0;  // armed by `click-during-wait`: the waits left, 0 unarmed
    int m_exitCode = 0;
    bool m_shown = false;
    bool m_painting = false;
    std::optional<std::uint32_t> m_reportedScreen;
    std::deque<std::string> m_queued;
    std::function<std::optional<std::string>()> m_source;
    std::vector<ScriptedDialog*> m_dialogs;
    std::optional<Verdict> m_verdict;
    PointerShape m_pointer = PointerShape::Arrow;
};

}  // namespace numira::testing
