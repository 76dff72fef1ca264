// A modal dialog laid out from its template in dialog units (with the dialog font's
// base units) and driven by the owning room's handler.
#pragma once

#include <QDialog>
#include <map>

#include "platform/dialog.h"

class QWidget;
class QMessageBox;

namespace numira {

class QtHost;

// The hand over a message box's buttons, as over every other button.
void showHandOverButtons(QMessageBox& box);

class QtDialog : public QDialog, public Dialog {
    Q_OBJECT
public:
    // Each control's widget carries its position in the template under this property
    // (the widgets' stacking order differs when a group box goes below the others).
    static constexpr const char* kTemplateIndexProperty = "numiraTemplateIndex";

    QtDialog(QtHost& host, const DialogTemplate& dialogTemplate, DialogHandler& handler, QWidget* owner);
    int run();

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
    // Selects exactly these rows (pictures of scripted dialogs).
    void tableSelectRows(int id, const std::vector<int>& rows);
    void end(int result) override;
    void messageBox(std::string_view caption, std::string_view text, MessageIcon icon) override;
    int runChildDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) override;

protected:
    void reject() override;  // Escape
    void closeEvent(QCloseEvent* event) override;
    // Dialogs have no minimise or maximise box: a window manager that offers them anyway
    // (and would hide the whole program with a minimised modal dialog) is undone.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;  // the frame of a dialog without caption

private:
    void build();
    QWidget* control(int id) const;
    void command(int id, ControlEvent event);
    void clickRadio(int id);

    QtHost& m_host;
    const DialogTemplate& m_template;
    DialogHandler& m_handler;
    std::map<int, QWidget*> m_controls;
    std::map<int, int> m_clickedColumns;
    bool m_ended = false;
};

}  // namespace numira
