// Dialogs built from templates: each dialog is a table of controls (the role of a
// resource script) plus a handler in the room that owns the dialog. The handler talks
// to the open dialog only through `Dialog`, so the same handler runs in the real
// window and under the scripted test host.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace numira {

enum class ControlKind {
    Label,         // static text, left-aligned
    CentredLabel,  // static text, centred in its rectangle
    Edit,
    Button,
    DefaultButton,  // the button Enter presses
    GroupBox,
    RadioButton,
    CheckBox,
    DropDownList,  // not editable
    Icon,          // the program's icon; width and height are ignored
    Table,         // read-only rows under column headings; rows can be selected
    Drawing,       // an area the handler draws (DialogHandler::onPaintItem)
};

namespace ControlFlag {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kMasked = 1u << 0;  // password field
inline constexpr std::uint32_t kReadOnly = 1u << 1;
inline constexpr std::uint32_t kCentred = 1u << 2;      // edit text centred
inline constexpr std::uint32_t kSorted = 1u << 3;       // drop-down entries kept sorted
inline constexpr std::uint32_t kGroupStart = 1u << 4;   // first radio button of a group
inline constexpr std::uint32_t kBold = 1u << 5;         // heading text
inline constexpr std::uint32_t kDigitsOnly = 1u << 6;   // edit takes the digits 0-9 only
inline constexpr std::uint32_t kMultiSelect = 1u << 7;  // table: several rows can be selected
}  // namespace ControlFlag

inline constexpr int kNoId = -1;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct ControlTemplate {
    int id;  // kNoId for labels that are never addressed
    ControlKind kind;
    const char* text;         // UTF-8
    int x, y, width, height;  // dialog units
    std::uint32_t flags = ControlFlag::kNone;
    // An edit field's grey hint while it is empty (the word its label would repeat).
    const char* placeholder = nullptr;
};

struct DialogTemplate {
    const char* name;     // e.g. "ULogin"; the transcript names dialogs by it
    const char* caption;  // nullptr: no caption bar
    int width, height;    // dialog units
    bool hasCloseBox;     // system menu with a close box
    std::span<const ControlTemplate> controls;

    bool hasControl(int id) const {
        for (const auto& c : controls)
            if (c.id == id) return true;
        return false;
    }
    const ControlTemplate* control(int id) const {
        for (const auto& c : controls)
            if (c.id == id) return &c;
        return nullptr;
    }
    // The radio buttons of the group that holds `id`: from the group's first button
    // (marked kGroupStart, or the first of a run of radio buttons) up to the next
    // group's first button or the end of the run. Empty when `id` is no radio button.
    std::span<const ControlTemplate> radioGroup(int id) const {
        std::size_t at = 0;
        while (at < controls.size() && controls[at].id != id) ++at;
        if (at == controls.size() || controls[at].kind != ControlKind::RadioButton) return {};
        std::size_t first = at;
        while (first > 0 && !(controls[first].flags & ControlFlag::kGroupStart) &&
               controls[first - 1].kind == ControlKind::RadioButton)
            --first;
        std::size_t end = first + 1;
        while (end < controls.size() && controls[end].kind == ControlKind::RadioButton &&
               !(controls[end].flags & ControlFlag::kGroupStart))
            ++end;
        return controls.subspan(first, end - first);
    }
    // Escape and the close box send the cancel command only when the dialog has a
    // cancel button or a close box.
    bool cancelsOnEscape() const { return hasCloseBox || hasControl(kIdCancel); }
    // What Escape presses: the cancel command where the dialog can cancel, else the
    // only button of a dialog that just shows something (its OK or Zavrieť); kNoId
    // where Escape does nothing (a dialog that asks a question).
    int escapeCommand() const {
        if (cancelsOnEscape()) return kIdCancel;
        int onlyButton = kNoId;
        for (const auto& c : controls) {
            if (c.kind != ControlKind::Button && c.kind != ControlKind::DefaultButton) continue;
            if (onlyButton != kNoId) return kNoId;
            onlyButton = c.id;
        }
        return onlyButton;
    }
};

enum class MessageIcon { Information, Stop };

enum class ControlEvent {
    Clicked,           // button, radio button or check box
    SelectionChanged,  // drop-down list
    FocusLost,         // drop-down list or edit
    ColumnClicked,     // a table's column heading (tableClickedColumn names it)
};

enum class FileQuestion { Save, Open };

class DialogHandler;

// The open dialog as its handler sees it.
class Dialog {
public:
    virtual ~Dialog() = default;

    virtual std::string itemText(int id) const = 0;
    virtual void setItemText(int id, std::string_view text) = 0;
    virtual void setFocus(int id) = 0;
    virtual void selectAllText(int id) = 0;
    virtual bool isChecked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    // Checks `id` and unchecks the other buttons of first..last.
    virtual void checkRadio(int firstId, int lastId, int id) = 0;
    virtual void enableItem(int id, bool enabled) = 0;

    virtual void listAdd(int id, std::string_view text) = 0;
    // Adds the entries as listAdd would one by one; a sorted list is sorted once.
    virtual void listAddAll(int id, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) listAdd(id, text);
    }
    virtual void listClear(int id) = 0;
    virtual int listCount(int id) const = 0;
    virtual std::string listText(int id, int index) const = 0;
    virtual int listSelection(int id) const = 0;  // -1 when nothing is selected
    virtual void listSelect(int id, int index) = 0;

    // Tables: the headings, the rows (replacing all, selection cleared), the selected
    // rows in ascending order, and the column whose heading was clicked last.
    virtual void tableSetColumns(int id, const std::vector<std::string>& titles) = 0;
    virtual void tableSetRows(int id, std::vector<std::vector<std::string>> rows) = 0;
    virtual std::vector<int> tableSelection(int id) const = 0;
    virtual int tableClickedColumn(int id) const = 0;
    // Drawings: asks for onPaintItem again.
    virtual void redrawItem(int id) = 0;

    // Asks for a file to save to or to open; `suggested` is the proposed name of a file
    // to save, `filter` a description with patterns ("CSV (*.csv)"). Empty when the
    // question was cancelled.
    virtual std::string askFileName(FileQuestion question, std::string_view caption, std::string_view suggested,
                                    std::string_view filter) = 0;

    virtual void end(int result) = 0;

    // A message box owned by this dialog.
    virtual void messageBox(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
    // A dialog owned by this dialog; returns its result.
    virtual int runChildDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) = 0;
};

class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual void onOpen(Dialog&) {}
    virtual void onCommand(Dialog& dialog, int id, ControlEvent event) = 0;
    // Draws a Drawing control of `size` pixels; the canvas starts white.
    virtual void onPaintItem(int id, Canvas& canvas, Size size) { (void)id, (void)canvas, (void)size; }
};

}  // namespace numira
