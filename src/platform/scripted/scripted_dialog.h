// A dialog run from its template under the test host: the handler is the real one,
// the input comes from script lines (set, check, select, press, type, key, sort, table).
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace numira::testing {

class TestHost;

class ScriptedDialog : public Dialog {
public:
    ScriptedDialog(TestHost& host, const DialogTemplate& dialogTemplate, DialogHandler& handler);

    // Opens the dialog and takes script lines until it ends; returns its result.
    int run();
    // One dialog script line; false when the command is not a dialog command.
    bool execute(const std::string& command, const std::string& rest);

    std::string itemText(int id) const override;
    void setItemText(int id, std::string_view text) override;
    void setFocus(int id) override;
    void selectAllText(int id) override;
    bool isChecked(int id) const override;
    void setChecked(int id, bool checked) override;
    void checkRadio(int firstId, int lastId, int id) override;
    void enableItem(int id, bool enabled) override;
    void listAdd(int id, std::string_view text) override;
    void listAddAll(int id, const std::vector<std::string>& texts) override;
    void listClear(int id) override;
    int listCount(int id) const override;
    std::string listText(int id, int index) const override;
    int listSelection(int id) const override;
    void listSelect(int id, int index) override;
    void tableSetColumns(int id, const std::vector<std::string>& titles) override;
    void tableSetRows(int id, std::vector<std::vector<std::string>> rows) override;
    std::vector<int> tableSelection(int id) const override;
    int tableClickedColumn(int id) const override;
    void redrawItem(int id) override;
    std::string askFileName(FileQuestion question, std::string_view caption, std::string_view suggested,
                            std::string_view filter) override;
    void end(int result) override;
    void messageBox(std::string_view caption, std::string_view text, MessageIcon icon) override;
    int runChildDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) override;

    const DialogTemplate& dialogTemplate() const { return m_template; }
    // The dialog as the real window shows it with this state (texts, checks, lists,
    // the focused field with its selection).
    QImage picture() const;
    int focusedId() const { return m_focus; }
    bool isTextSelected(int id) const;

private:
    struct ControlState {
        std::string text;
        bool checked = false;
        bool enabled = true;
        bool allSelected = false;
        std::vector<std::string> entries;
        int selection = -1;
        // Tables.
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> rows;
        std::vector<int> selectedRows;  // ascending
        int clickedColumn = -1;
    };
    bool executeTableCommand(const std::string& command, const std::string& rest);
    ControlState* state(int id);
    const ControlState* state(int id) const;
    void moveFocus(int id);
    void selectAllIfEdit(int id);
    void tabTo(int step);  // +1: Tab, -1: Shift+Tab
    // Typed keys go to the focused field; false when the focus is not on one.
    bool typeIntoFocus(const std::string& text);
    void command(int id, ControlEvent event);
    int defaultButton() const;

    TestHost& m_host;
    const DialogTemplate& m_template;
    DialogHandler& m_handler;
    std::map<int, ControlState> m_controls;
    int m_focus = kNoId;
    bool m_ended = false;
    int m_result = 0;
};

}  // namespace numira::testing
