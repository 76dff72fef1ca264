// Window services the program uses: the real window (Qt) and the scripted test host
// both implement them.
//
// The screen is a persistent 800 x 600 image. `invalidate` adds to an update region;
// when the event loop next runs (also inside a message box or dialog), the current
// screen's paint runs clipped to that region. Drawing through `directCanvas` goes to
// the screen image at once and stays until a repaint covers it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/print_document.h"
#include "platform/verdict.h"

namespace numira {

inline constexpr EditBoxId kNoEditBox = 0;

enum class EditBorder { Bordered, Borderless };
// Where a box's text sits: from its left edge, or centred in it.
enum class EditAlign { Left, Centre };

// The mouse pointer's look: the hand over whatever reacts to a click, else the arrow.
enum class PointerShape { Arrow, Hand };

// Answer boxes read at most this many characters.
inline constexpr int kEditReadLimit = 11;

// What the window tells the program: the shell implements it.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void onPaint(Canvas& canvas) = 0;  // drawing is clipped to the update region
    virtual void onClick(int x, int y) = 0;
    virtual void onMouseMove(int x, int y) = 0;
    virtual void onMenuCommand(int code) = 0;
    // Enter pressed in an answer box.
    virtual void onEnterInBox(EditBoxId box) = 0;
    virtual void onClose() = 0;
    // The screen shown now (the drive transcript reports its changes).
    virtual std::uint32_t currentScreen() const = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual void setEventSink(WindowEvents* events) = 0;
    // Shows the window and paints it at once.
    virtual void showWindow() = 0;
    // Runs until `quit`; returns the exit code.
    virtual int runMessageLoop() = 0;

    // A modal message box owned by the main window (or by the innermost open dialog
    // when the caller is a dialog: see Dialog::messageBox).
    virtual void messageBox(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
    // Shows a check's verdict in place (see platform/verdict.h), replacing the one
    // shown before, until `clearVerdict` (the program calls it at the pupil's next
    // click, menu command or change of screen).
    virtual void showVerdict(const Verdict& verdict) = 0;
    virtual void clearVerdict() = 0;

    // The pointer's look over the screen from now on. A mouse move's handling sets it
    // (the arrow first, the hand where the point is on a target); the window shows the
    // last one set when the move has been handled.
    virtual void setPointer(PointerShape shape) = 0;

    // Queues a repaint of `area` (the whole client area when empty), erased to white
    // first when `erase` is set.
    virtual void invalidate(std::optional<Rect> area, bool erase) = 0;
    // The screen image for drawing outside a paint; shown at once.
    virtual Canvas& directCanvas() = 0;
    // Shows the screen image as it stands, then waits (animation steps).
    virtual void sleepAndShow(int milliseconds) = 0;
    // Like sleepAndShow, but a mouse press in the window ends the wait at once and is
    // used up (it never reaches the page); returns whether one did. Other input during
    // the wait is dropped, a request to close the window is kept for afterwards.
    virtual bool sleepUnlessClicked(int milliseconds) {
        sleepAndShow(milliseconds);
        return false;
    }

    // Boxes are created in any order; Tab goes through them in reading order (by rows
    // from the top, left to right in a row). Enter in a box calls onEnterInBox.
    // The box shows its text at the page font's size when it holds `longestText` so
    // (without one: as many digits as in the small answer font), else smaller.
    virtual EditBoxId createEditBox(const Rect& box, EditBorder border, std::string_view longestText = {},
                                    EditAlign align = EditAlign::Left) = 0;
    virtual void destroyEditBox(EditBoxId id) = 0;
    // At most the first kEditReadLimit characters of the box's text.
    virtual std::string editBoxText(EditBoxId id) const = 0;

    virtual void setTitle(std::string_view title) = 0;
    virtual std::string title() const = 0;

    // A modal dialog owned by the main window; returns its result. Returns 0 at once
    // when the program is quitting.
    virtual int runDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) = 0;

    // Ends the message loop with the exit code; open dialogs close.
    virtual void quit(int exitCode) = 0;
    virtual bool quitting() const = 0;

    virtual Size screenSize() const = 0;
    virtual std::int64_t clockSeconds() const = 0;

    // Reports that a data file was written and closed (the drive transcript shows it).
    virtual void noteFileWritten(std::string_view relativePath) { (void)relativePath; }

    // A PDF document at `file`; nullptr when it cannot be created.
    virtual std::unique_ptr<PrintDocument> openPdf(const std::filesystem::path& file, std::string_view title) = 0;

    // The data folder that holds DATA/.
    virtual const std::filesystem::path& workDir() const = 0;
    // The folder that holds bmp/: the data folder unless the pictures are elsewhere.
    virtual const std::filesystem::path& pictureFolder() const { return workDir(); }
};

}  // namespace numira
