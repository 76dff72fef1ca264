/*
 * Runs a dialog without a window: each control's text, checks, entries and rows live in a
 * ControlState, and script lines take the place of the user. run() opens the handler, then has the
 * host execute line after line until the dialog ends or the host quits. A line handled by
 * execute() changes the state, moves the focus and calls the handler, which reads and writes the
 * same state through the Dialog methods. Mistakes in a script are noted in the transcript and the
 * dialog goes on, while running out of lines throws ScriptEnded. For pictures the state is copied
 * into a real Qt dialog.
 */
#include "platform/scripted/scripted_dialog.h"

#include <QApplication>
#include <algorithm>
#include <filesystem>

#include "platform/qt/edit_fit.h"
#include "platform/qt/window/qt_dialog.h"
#include "platform/qt/window/qt_host.h"
#include "platform/qt/utf8_qt.h"
#include "platform/scripted/test_host.h"
#include "platform/scripted/transcript.h"

namespace numira::testing {
namespace {

// Decides where the focus starts and where Tab may stop. Read-only edits are passed over like
// labels. Whether a control is enabled is state, not template, so tabTo checks that itself.
bool takesFocus(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::Edit: return !(control.flags & ControlFlag::kReadOnly);
        case ControlKind::Button:
        case ControlKind::DefaultButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
        case ControlKind::DropDownList:
        case ControlKind::Table: return true;
        default: return false;
    }
}

int parseId(const std::string& text, bool& ok) {
    try {
        std::size_t used = 0;
        int id = std::stoi(text, &used);
        // stoi stops at the first character that is no digit: "12x" returns 12 with one character
        // unused, so ok becomes false. Empty or too large numbers throw and end up below. Callers
        // must look at ok, not at the returned number.
        ok = used == text.size();
        return id;
    } catch (...) {
        ok = false;
        return 0;
    }
}

// Draws the dialog (its drawings by the real handler) and does nothing else.
class PictureOnly : public DialogHandler {
public:
    explicit PictureOnly(DialogHandler& drawer) : m_drawer(drawer) {}
    // Commands raised while the copy is being shown and filled stop here, so taking a picture does
    // not run the real handler's logic a second time.
    void onCommand(Dialog&, int, ControlEvent) override {}
    void onPaintItem(int id, Canvas& canvas, Size size) override { m_drawer.onPaintItem(id, canvas, size); }

private:
    DialogHandler& m_drawer;
};

}  // namespace

// Builds a real dialog from the template, copies the state into it control by control and grabs
// the result. The owner is created by the first call with that host's folders and is reused by
// later calls.
QImage ScriptedDialog::picture() const {
    // The real dialogs need a host window to belong to; one serves every picture.
    static QtHost* owner = new QtHost(m_host.workDir(), m_host.pictureFolder());
    PictureOnly handler(m_handler);
    QtDialog dialog(*owner, m_template, handler, nullptr);
    // Focus first: a field focused from outside selects its text, which is set below.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.setFocus(m_focus);
    // Lets the show and focus events run before the texts are set.
    QApplication::processEvents();
    for (const ControlTemplate& control : m_template.controls) {
        const ControlState* s = state(control.id);
        // Controls without an id have no state and keep what the template gave them.
        if (!s) continue;
        switch (control.kind) {
            case ControlKind::Edit:
            case ControlKind::Label:
            case ControlKind::CentredLabel: dialog.setItemText(control.id, s->text); break;
            case ControlKind::RadioButton:
            case ControlKind::CheckBox: dialog.setChecked(control.id, s->checked); break;
            case ControlKind::DropDownList:
                for (const std::string& entry : s->entries) dialog.listAdd(control.id, entry);
                // The selection is an index, so the entries have to be in the list first.
                dialog.listSelect(control.id, s->selection);
                break;
            case ControlKind::Table:
                dialog.tableSetColumns(control.id, s->columns);
                dialog.tableSetRows(control.id, s->rows);
                dialog.tableSelectRows(control.id, s->selectedRows);
                break;
            default: break;
        }
        dialog.enableItem(control.id, s->enabled);
    }
    // Comes after the loop because setting a field's text would drop the selection.
    if (isTextSelected(m_focus)) dialog.selectAllText(m_focus);
    QApplication::processEvents();
    QImage image = dialog.grab().toImage();
    dialog.hide();
    return image;
}

ScriptedDialog::ScriptedDialog(TestHost& host, const DialogTemplate& dialogTemplate, DialogHandler& handler)
    : m_host(host), m_template(dialogTemplate), m_handler(handler) {
    for (const ControlTemplate& control : m_template.controls) {
        // Controls without an id cannot be told apart, so they get no state and cannot be reached
        // by a script.
        if (control.id == kNoId) continue;
        ControlState& s = m_controls[control.id];
        // Edit fields and drop-down lists start empty; the other kinds start with the template's
        // text.
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::DropDownList) s.text = control.text;
        // The first control in template order that can take the focus gets it.
        if (m_focus == kNoId && takesFocus(control)) m_focus = control.id;
    }
}

// Null for an unknown id. The Dialog methods below rely on this: writing to an unknown control
// does nothing, and reading from it gives an empty, false, zero or -1 value.
ScriptedDialog::ControlState* ScriptedDialog::state(int id) {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}
const ScriptedDialog::ControlState* ScriptedDialog::state(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : &it->second;
}

int ScriptedDialog::run() {
    m_host.note(std::string("dialog ") + m_template.name);
    m_host.pushDialog(this);
    // Takes the dialog off the host's stack on every way out, including the ScriptEnded exception.
    struct Pop {
        TestHost& host;
        ~Pop() { host.popDialog(); }
    } pop{m_host};
    if (m_host.quitting()) m_ended = true;
    // The handler may already call end() here, in which case the loop below reads no script line.
    if (!m_ended) m_handler.onOpen(*this);
    // The field that has the focus when the dialog opens shows its text selected.
    selectAllIfEdit(m_focus);
    m_host.flushPaint();
    while (!m_ended && !m_host.quitting()) {
        auto line = m_host.nextScriptLine();
        if (!line) throw ScriptEnded{};
        m_host.executeLine(*line);
        m_host.flushPaint();
    }
    // The loop was left because the host is quitting, not through end(), so the result is 0.
    if (!m_ended) m_result = 0;
    m_host.note(std::string("end ") + m_template.name + " " + std::to_string(m_result));
    return m_result;
}

int ScriptedDialog::defaultButton() const {
    for (const ControlTemplate& control : m_template.controls)
        if (control.kind == ControlKind::DefaultButton) return control.id;
    // Without a default button Enter stands for the OK id; if no such control exists, the "key
    // enter" branch finds no state and does nothing.
    return kIdOk;
}

void ScriptedDialog::moveFocus(int id) {
    if (id == m_focus) return;
    const int previous = m_focus;
    // The new focus is stored before the handler hears of the loss, so a setFocus call made by the
    // handler is not overwritten.
    m_focus = id;
    const ControlTemplate* left = m_template.control(previous);
    // Only drop-down lists and edit fields report losing the focus. The handler may end the dialog
    // during this call.
    if (left && (left->kind == ControlKind::DropDownList || left->kind == ControlKind::Edit))
        m_handler.onCommand(*this, previous, ControlEvent::FocusLost);
}

void ScriptedDialog::selectAllIfEdit(int id) {
    const ControlTemplate* control = m_template.control(id);
    ControlState* s = state(id);
    if (control && s && control->kind == ControlKind::Edit) s->allSelected = true;
}

void ScriptedDialog::tabTo(int step) {
    const auto& controls = m_template.controls;
    const int count = static_cast<int>(controls.size());
    int at = 0;
    while (at < count && controls[static_cast<std::size_t>(at)].id != m_focus) ++at;
    for (int tried = 1; tried <= count; ++tried) {
        // Adding count keeps the index in range when stepping backwards: with 5 controls, from
        // index 0 and step -1, (-1 % 5 + 5) % 5 is 4. The last try comes back to the starting
        // control, so a dialog with a single usable field keeps its focus.
        const ControlTemplate& next = controls[static_cast<std::size_t>(((at + step * tried) % count + count) % count)];
        const ControlState* s = state(next.id);
        if (next.id == kNoId || !takesFocus(next) || !s || !s->enabled) continue;
        moveFocus(next.id);
        selectAllIfEdit(next.id);
        return;
    }
}

bool ScriptedDialog::typeIntoFocus(const std::string& text) {
    const ControlTemplate* control = m_template.control(m_focus);
    ControlState* s = state(m_focus);
    if (!control || !s || control->kind != ControlKind::Edit || !takesFocus(*control)) return false;
    // Typing replaces a selected text; otherwise it goes on at the end.
    QString typed = s->allSelected ? QString() : toQString(s->text);
    // Goes by whole code points so that a character made of two UTF-16 units is not split. Each is
    // tested together with the text so far, and a refused one is dropped while the rest goes on: a
    // field that took only digits would turn "1a2" into "12".
    for (char32_t c : toQString(text).toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (isTypeableText(typed + character, control->flags)) typed += character;
    }
    s->text = fromQString(typed);
    s->allSelected = false;
    return true;
}

void ScriptedDialog::command(int id, ControlEvent event) { m_handler.onCommand(*this, id, event); }

// Handles `table`, `sort` and `select` for table controls. It returns true even after an error,
// because the command was recognised; `return fail(...), true` notes the error and returns true in
// one statement.
bool ScriptedDialog::executeTableCommand(const std::string& command, const std::string& rest) {
    auto fail = [&](const std::string& why) { m_host.note("error " + command + ": " + why); };
    const std::string idText = rest.substr(0, rest.find(' '));
    // Everything after the first space is the argument, spaces included: "3 North Sea" gives id 3
    // and "North Sea".
    const std::string argument = rest.size() > idText.size() ? rest.substr(idText.size() + 1) : std::string();
    bool ok = false;
    const int id = parseId(idText, ok);
    const ControlTemplate* control = ok ? m_template.control(id) : nullptr;
    ControlState* s = control ? state(id) : nullptr;
    if (!s || control->kind != ControlKind::Table) return fail("no table " + idText + " in " + m_template.name), true;
    if (command == "table") {
        std::string headings = "table " + idText;
        for (const std::string& title : s->columns) headings += " " + quoteText(title);
        m_host.note(headings);
        for (std::size_t row = 0; row < s->rows.size(); ++row) {
            // The binary search needs selectedRows in ascending order, which the insertion further
            // down preserves.
            const bool selected = std::binary_search(s->selectedRows.begin(), s->selectedRows.end(), int(row));
            std::string line = selected ? "row*" : "row";
            for (const std::string& cell : s->rows[row]) line += " " + quoteText(cell);
            m_host.note(line);
        }
        return true;
    }
    // Placed after `table`, so a disabled table can still be listed but not sorted or selected in.
    if (!s->enabled) return fail("control " + idText + " is disabled"), true;
    if (command == "sort") {
        // A heading is named by its whole text or by its first line.
        const auto found = std::find_if(s->columns.begin(), s->columns.end(), [&](const std::string& title) {
            // A heading "Name\nClass" is found by "Name" too. Without a line break, find returns
            // npos and substr yields the whole title.
            return title == argument || title.substr(0, title.find('\n')) == argument;
        });
        if (found == s->columns.end()) return fail("no column " + quoteText(argument)), true;
        moveFocus(id);
        // Stored before the command is sent, because the handler learns the column through
        // tableClickedColumn.
        s->clickedColumn = static_cast<int>(found - s->columns.begin());
        this->command(id, ControlEvent::ColumnClicked);
        return true;
    }
    // select: the first row with a cell equal to the text joins the selection (or
    // becomes it, in a table of single selection); an empty text clears it.
    moveFocus(id);
    if (argument.empty()) {
        s->selectedRows.clear();
        return true;
    }
    for (std::size_t row = 0; row < s->rows.size(); ++row) {
        if (std::find(s->rows[row].begin(), s->rows[row].end(), argument) == s->rows[row].end()) continue;
        // Cleared only once a matching row is found, so a failed select leaves the earlier
        // selection as it was.
        if (!(control->flags & ControlFlag::kMultiSelect)) s->selectedRows.clear();
        const int index = static_cast<int>(row);
        // Inserts in order and without duplicates: 3 added to {1, 4} gives {1, 3, 4}, and adding 4
        // changes nothing.
        const auto at = std::lower_bound(s->selectedRows.begin(), s->selectedRows.end(), index);
        if (at == s->selectedRows.end() || *at != index) s->selectedRows.insert(at, index);
        return true;
    }
    return fail("no row with " + quoteText(argument)), true;
}

// Returns false only for a command that is not a dialog command. A known command that fails notes
// an error and still returns true, so the caller need not report it again.
bool ScriptedDialog::execute(const std::string& command, const std::string& rest) {
    auto fail = [&](const std::string& why) { m_host.note("error " + command + ": " + why); };
    if (command == "table" || command == "sort") return executeTableCommand(command, rest);
    if (command == "item") {
        bool ok = false;
        const int id = parseId(rest, ok);
        const ControlState* s = ok ? state(id) : nullptr;
        if (!s) return fail("no control " + rest + " in " + m_template.name), true;
        m_host.note("item " + rest + " " + quoteText(s->text));
        return true;
    }
    if (command == "select") {
        const std::string idText = rest.substr(0, rest.find(' '));
        bool ok = false;
        const ControlTemplate* control = m_template.control(parseId(idText, ok));
        // Only a valid table id is passed on; other selects continue to the drop-down list
        // handling below.
        if (ok && control && control->kind == ControlKind::Table) return executeTableCommand(command, rest);
    }
    if (command == "key") {
        if (rest == "escape") {
            const int pressed = m_template.escapeCommand();
            // The template names the command for Escape; kNoId means the key does nothing.
            if (pressed != kNoId) this->command(pressed, ControlEvent::Clicked);
        } else if (rest == "tab" || rest == "backtab") {
            tabTo(rest == "tab" ? 1 : -1);
        } else if (rest == "enter") {
            int id = defaultButton();
            const ControlState* s = state(id);
            // A missing or disabled default button ignores Enter. The focus stays where it is, so
            // no FocusLost is sent, unlike with `press`.
            if (s && s->enabled) this->command(id, ControlEvent::Clicked);
        } else {
            fail("unknown key " + rest);
        }
        return true;
    }
    if (command == "type") {
        if (!typeIntoFocus(rest)) fail("the focus is not on an edit field");
        return true;
    }
    if (command != "set" && command != "check" && command != "select" && command != "press") return false;
    std::string idText = rest.substr(0, rest.find(' '));
    std::string argument = rest.size() > idText.size() ? rest.substr(idText.size() + 1) : std::string();
    bool ok = false;
    int id = parseId(idText, ok);
    const ControlTemplate* control = ok ? m_template.control(id) : nullptr;
    ControlState* s = control ? state(id) : nullptr;
    if (!s) {
        fail("no control " + idText + " in " + m_template.name);
        return true;
    }
    if (!s->enabled) {
        fail("control " + idText + " is disabled");
        return true;
    }
    if (command == "set") {
        if (control->kind != ControlKind::Edit) return fail("control " + idText + " is not an edit field"), true;
        if (control->flags & ControlFlag::kReadOnly) return fail("control " + idText + " is read-only"), true;
        // The whole text is refused if it holds one bad character, whereas `type` drops just the
        // characters that do not fit.
        if (!isTypeableText(toQString(argument), control->flags))
            return fail("text holds a character the field refuses"), true;
        // Moved first, so the field being left reports its FocusLost before this text changes.
        moveFocus(id);
        s->text = argument;
        s->allSelected = false;
    } else if (command == "check") {
        if (control->kind == ControlKind::RadioButton) {
            // Every button of the group is rewritten, which leaves exactly the named one checked.
            for (const ControlTemplate& button : m_template.radioGroup(id)) state(button.id)->checked = button.id == id;
        } else if (control->kind == ControlKind::CheckBox) {
            // A toggle, as a click would be: checking the same box twice restores it.
            s->checked = !s->checked;
        } else {
            return fail("control " + idText + " is not a radio button or check box"), true;
        }
        // The check is already in the state, so the handler sees it both in FocusLost and in the
        // Clicked that follows.
        moveFocus(id);
        this->command(id, ControlEvent::Clicked);
    } else if (command == "select") {
        if (control->kind != ControlKind::DropDownList) return fail("control " + idText + " is not a list"), true;
        auto it = std::find(s->entries.begin(), s->entries.end(), argument);
        if (it == s->entries.end()) return fail("no entry " + quoteText(argument)), true;
        moveFocus(id);
        s->selection = static_cast<int>(it - s->entries.begin());
        this->command(id, ControlEvent::SelectionChanged);
    } else {  // press
        if (control->kind != ControlKind::Button && control->kind != ControlKind::DefaultButton)
            return fail("control " + idText + " is not a button"), true;
        moveFocus(id);
        // The FocusLost sent by moveFocus may have ended the dialog; the click is then dropped.
        if (!m_ended) this->command(id, ControlEvent::Clicked);
    }
    return true;
}

std::string ScriptedDialog::itemText(int id) const {
    const ControlState* s = state(id);
    return s ? s->text : std::string();
}

void ScriptedDialog::setItemText(int id, std::string_view text) {
    if (ControlState* s = state(id)) {
        s->text = std::string(text);
        // New text from the program is not selected, so typing afterwards appends to it instead of
        // replacing it.
        s->allSelected = false;
    }
}

// Moves the focus for the program, not the user: unlike moveFocus it sends no FocusLost. An
// unknown id leaves the focus alone.
void ScriptedDialog::setFocus(int id) {
    if (!state(id)) return;
    m_focus = id;
    // A field that gets the focus other than by a click shows its text selected.
    selectAllIfEdit(id);
}

void ScriptedDialog::selectAllText(int id) {
    if (ControlState* s = state(id)) s->allSelected = true;
}

bool ScriptedDialog::isTextSelected(int id) const {
    const ControlState* s = state(id);
    return s && s->allSelected;
}

bool ScriptedDialog::isChecked(int id) const {
    const ControlState* s = state(id);
    return s && s->checked;
}

void ScriptedDialog::setChecked(int id, bool checked) {
    if (ControlState* s = state(id)) s->checked = checked;
}

// Works on the numeric id range, not on the template's groups: checkRadio(10, 12, 11) sets 11 and
// clears 10 and 12. An id outside the range clears them all.
void ScriptedDialog::checkRadio(int firstId, int lastId, int id) {
    for (auto& [controlId, s] : m_controls)
        if (controlId >= firstId && controlId <= lastId) s.checked = controlId == id;
}

void ScriptedDialog::enableItem(int id, bool enabled) {
    if (ControlState* s = state(id)) s->enabled = enabled;
}

void ScriptedDialog::listAdd(int id, std::string_view text) {
    ControlState* s = state(id);
    if (!s) return;
    const ControlTemplate* control = m_template.control(id);
    auto position = s->entries.end();
    if (control && (control->flags & ControlFlag::kSorted)) {
        const QString entry = toQString(text);
        // Finds the first entry the new one sorts before, so an entry equal to existing ones goes
        // in after them. This relies on the list being in order already.
        position = std::find_if(s->entries.begin(), s->entries.end(),
                                [&](const std::string& e) { return listEntryBefore(entry, toQString(e)); });
    }
    s->entries.insert(position, std::string(text));
}

void ScriptedDialog::listAddAll(int id, const std::vector<std::string>& texts) {
    ControlState* s = state(id);
    if (!s) return;
    const ControlTemplate* control = m_template.control(id);
    // Appends everything and then sorts the whole list once, earlier entries included, instead of
    // searching a place for each text.
    s->entries.insert(s->entries.end(), texts.begin(), texts.end());
    if (!control || !(control->flags & ControlFlag::kSorted)) return;
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(s->entries.size()));
    for (const std::string& entry : s->entries) entries.push_back(toQString(entry));
    s->entries.clear();
    for (const QString& entry : sortedListEntries(entries)) s->entries.push_back(fromQString(entry));
}

void ScriptedDialog::listClear(int id) {
    if (ControlState* s = state(id)) {
        s->entries.clear();
        s->selection = -1;
    }
}

int ScriptedDialog::listCount(int id) const {
    const ControlState* s = state(id);
    return s ? static_cast<int>(s->entries.size()) : 0;
}

std::string ScriptedDialog::listText(int id, int index) const {
    const ControlState* s = state(id);
    // An index outside the list gives an empty text.
    if (!s || index < 0 || index >= static_cast<int>(s->entries.size())) return {};
    return s->entries[static_cast<std::size_t>(index)];
}

int ScriptedDialog::listSelection(int id) const {
    const ControlState* s = state(id);
    return s ? s->selection : -1;
}

void ScriptedDialog::listSelect(int id, int index) {
    ControlState* s = state(id);
    if (!s) return;
    // Anything out of range means no selection: with 3 entries, index 3 or -5 is stored as -1. The
    // control's text then stays as it was.
    s->selection = (index >= 0 && index < static_cast<int>(s->entries.size())) ? index : -1;
    if (s->selection >= 0) s->text = s->entries[static_cast<std::size_t>(s->selection)];
}

void ScriptedDialog::tableSetColumns(int id, const std::vector<std::string>& titles) {
    if (ControlState* s = state(id)) s->columns = titles;
}

void ScriptedDialog::tableSetRows(int id, std::vector<std::vector<std::string>> rows) {
    if (ControlState* s = state(id)) {
        s->rows = std::move(rows);
        // The selection holds row indexes, which would point at unrelated rows after the exchange.
        s->selectedRows.clear();
    }
}

std::vector<int> ScriptedDialog::tableSelection(int id) const {
    const ControlState* s = state(id);
    return s ? s->selectedRows : std::vector<int>{};
}

int ScriptedDialog::tableClickedColumn(int id) const {
    const ControlState* s = state(id);
    return s ? s->clickedColumn : -1;
}

// Nothing is drawn here, so there is nothing to refresh; picture() asks the handler to draw
// afresh.
void ScriptedDialog::redrawItem(int) {}

// Reads its answer straight from the script, so that line does not pass through execute(). An
// empty result means cancelled.
std::string ScriptedDialog::askFileName(FileQuestion question, std::string_view caption, std::string_view suggested,
                                        std::string_view) {
    // The next script line answers: "file PATH" (relative to the working folder) or
    // "file cancel".
    m_host.note(std::string(question == FileQuestion::Save ? "save-file " : "open-file ") + quoteText(caption) + " " +
                quoteText(suggested));
    for (;;) {
        auto line = m_host.nextScriptLine();
        if (!line) throw ScriptEnded{};
        // Blank lines and lines starting with '#' are skipped while waiting for the answer.
        if (line->empty() || (*line)[0] == '#') continue;
        if (!line->starts_with("file ")) {
            m_host.note("error expected file PATH or file cancel, not " + quoteText(*line));
            // The unexpected line has been used up and is not run as a command; the question
            // counts as cancelled.
            return {};
        }
        const std::string answer = line->substr(5);
        if (answer == "cancel") return {};
        const std::filesystem::path path(answer);
        // With "file out/a.pdf" the result is out/a.pdf below the working folder; an absolute path
        // is taken as it is.
        return (path.is_absolute() ? path : m_host.workDir() / path).string();
    }
}

// Only records the result. The handler that called it runs on to its end, and run() leaves its
// loop when it next tests m_ended.
void ScriptedDialog::end(int result) {
    m_ended = true;
    m_result = result;
}

void ScriptedDialog::messageBox(std::string_view caption, std::string_view text, MessageIcon icon) {
    m_host.messageBox(caption, text, icon);
}

int ScriptedDialog::runChildDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) {
    return m_host.runDialog(dialogTemplate, handler);
}

}  // namespace numira::testing
