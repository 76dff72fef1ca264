/*
 * Shows the overview in a dialog and carries out the teacher's exports and account changes. load
 * fills m_onFile from the accounts file and builds m_overview from it; showRows then derives the
 * visible order and the summaries from m_overview, m_column and m_class. Commands either change
 * the column or class and call showRows again, or change accounts and pass the result to
 * finishChange, which rebuilds the view. The table selection has meaning only through m_order, so
 * the table and m_order have to be renewed together.
 */
#include "teacher/overview_dialog.h"

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "users/accounts_file.h"
#include "resources/teacher_dialogs.h"
#include "teacher/accounts_snapshot.h"
#include "teacher/change_dialogs.h"
#include "teacher/class_chart.h"
#include "teacher/class_list_import.h"
#include "teacher/class_report.h"
#include "teacher/overview_csv.h"
#include "teacher/teacher_messages.h"
#include "ui/captions.h"

namespace numira {
namespace {

using namespace dialogs::ids;

constexpr const char* kEveryClass = "Všetky triedy";

// The table's heading of a column: the points columns name their maximum on a second
// line.
std::string tableHeading(OverviewColumn column) {
    std::string title = overviewColumnTitle(column);
    // Total comes after the topics in the enum and would pass the next test as well, so it is
    // handled first. For Topic3 the subtraction below gives 3, and the second line reads "z 12".
    if (column == OverviewColumn::Total) return title + "\nz " + std::to_string(totalMaximum());
    if (column >= OverviewColumn::Topic1) {
        const int topic = static_cast<int>(column) - static_cast<int>(OverviewColumn::Topic1) + 1;
        return title + "\nz " + std::to_string(topicMaximum(topic));
    }
    return title;
}

// Gives eight headings: class, pupils, five topics and the total. summaryRow must deliver its
// cells in the same order and number.
std::vector<std::string> summaryHeadings() {
    std::vector<std::string> headings = {"Trieda", "Žiakov"};
    for (int topic = 1; topic <= kTopicCount; ++topic) headings.push_back("Téma " + std::to_string(topic));
    headings.push_back("Spolu");
    return headings;
}

std::vector<std::string> summaryRow(const ClassSummary& summary) {
    std::vector<std::string> row = {summary.schoolClass, std::to_string(summary.pupils)};
    for (double average : summary.averages) row.push_back(formatAverage(average));
    row.push_back(formatAverage(summary.totalAverage));
    return row;
}

}  // namespace

OverviewHandler::OverviewHandler(Host& host, std::optional<std::string> loggedInLogin)
    : m_host(host), m_loggedInLogin(std::move(loggedInLogin)) {}

// On failure the message has already been shown and the members keep their earlier values. On
// success m_onFile stays as the list that later account changes are given to work on.
bool OverviewHandler::load(Dialog& dialog) {
    const AccountsSnapshot snapshot = readAccountsSnapshot(m_host.workDir());
    if (!snapshot.ok()) {
        dialog.messageBox(kMessageCaption, snapshotMessage(snapshot), MessageIcon::Stop);
        return false;
    }
    m_onFile = snapshot.read.users;
    m_overview = buildClassOverview(m_onFile);
    return true;
}

void OverviewHandler::onOpen(Dialog& dialog) {
    if (!load(dialog)) return dialog.end(kIdCancel);
    std::vector<std::string> headings;
    for (int column = 0; column < kOverviewColumnCount; ++column) {
        headings.push_back(tableHeading(static_cast<OverviewColumn>(column)));
        // The sort list is filled in enum order, so an entry's index is also its column number;
        // onCommand relies on this in both directions.
        dialog.listAdd(kOverviewSort, overviewColumnTitle(static_cast<OverviewColumn>(column)));
    }
    dialog.tableSetColumns(kOverviewTable, headings);
    dialog.tableSetColumns(kOverviewSummary, summaryHeadings());
    dialog.listSelect(kOverviewSort, 0);
    // The class list comes first because it may clear m_class, which showRows uses as its filter.
    fillClassList(dialog);
    showRows(dialog);
    dialog.setFocus(kOverviewTable);
}

void OverviewHandler::fillClassList(Dialog& dialog) {
    // A class that is gone (renamed, its pupils deleted) shows every class.
    std::vector<std::string> entries = {kEveryClass};
    entries.insert(entries.end(), m_overview.classes.begin(), m_overview.classes.end());
    if (m_class &&
        std::find(m_overview.classes.begin(), m_overview.classes.end(), *m_class) == m_overview.classes.end())
        m_class.reset();
    dialog.listClear(kOverviewClass);
    dialog.listAddAll(kOverviewClass, entries);
    int selected = 0;
    if (m_class)
        for (int index = 0; index < static_cast<int>(entries.size()); ++index)
            if (entries[static_cast<std::size_t>(index)] == *m_class) selected = index;
    dialog.listSelect(kOverviewClass, selected);
}

void OverviewHandler::showRows(Dialog& dialog) {
    // m_order holds, for each visible table line, the index of its row in m_overview.rows. The CSV
    // export writes this same order, and selectedLogins uses it to find the pupils behind the
    // selected lines.
    m_order = overviewOrder(m_overview, m_column, m_class);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(m_order.size());
    for (std::size_t index : m_order) {
        std::vector<std::string> cells;
        cells.reserve(kOverviewColumnCount);
        for (int column = 0; column < kOverviewColumnCount; ++column)
            cells.push_back(overviewCell(m_overview.rows[index], static_cast<OverviewColumn>(column)));
        rows.push_back(std::move(cells));
    }
    dialog.tableSetRows(kOverviewTable, std::move(rows));
    // The summaries are kept in a member because the chart is drawn later, in onPaintItem. They
    // must be replaced before the redraw is requested, or the chart would show the previous
    // filter.
    m_summaries = classSummaries(m_overview, m_class);
    std::vector<std::vector<std::string>> summaries;
    for (const ClassSummary& summary : m_summaries) summaries.push_back(summaryRow(summary));
    dialog.tableSetRows(kOverviewSummary, std::move(summaries));
    dialog.redrawItem(kOverviewChart);
}

void OverviewHandler::onCommand(Dialog& dialog, int id, ControlEvent event) {
    if (id == kOverviewClass && event == ControlEvent::SelectionChanged) {
        const int selected = dialog.listSelection(kOverviewClass);
        // A missing selection (a negative index) is treated like the first entry and shows every
        // class.
        if (selected <= 0)
            m_class.reset();
        else
            m_class = dialog.listText(kOverviewClass, selected);
        return showRows(dialog);
    }
    if (id == kOverviewSort && event == ControlEvent::SelectionChanged) {
        const int selected = dialog.listSelection(kOverviewSort);
        // An index outside the columns leaves the previous sort column in force.
        if (selected >= 0 && selected < kOverviewColumnCount) m_column = static_cast<OverviewColumn>(selected);
        return showRows(dialog);
    }
    if (id == kOverviewTable && event == ControlEvent::ColumnClicked) {
        const int column = dialog.tableClickedColumn(kOverviewTable);
        if (column < 0 || column >= kOverviewColumnCount) return;
        m_column = static_cast<OverviewColumn>(column);
        // Keeps the sort list in step with a column chosen by clicking its heading.
        dialog.listSelect(kOverviewSort, column);
        return showRows(dialog);
    }
    // Selection changes and heading clicks have been dealt with above; the buttons below react to
    // a plain click only.
    if (event != ControlEvent::Clicked) return;
    switch (id) {
        case kIdCancel: return dialog.end(kIdCancel);
        case kOverviewCsv: return exportCsv(dialog);
        case kOverviewPdf: return exportPdf(dialog);
        case kOverviewImport: return importClassList(dialog);
        case kOverviewResetPassword: return resetPupilPassword(dialog);
        case kOverviewRenameClass: return renameShownClass(dialog);
        case kOverviewDelete: return deleteSelected(dialog);
        default: return;
    }
}

void OverviewHandler::onPaintItem(int id, Canvas& canvas, Size size) {
    if (id == kOverviewChart) drawClassChart(canvas, Rect::fromSize(0, 0, size.width, size.height), m_summaries);
}

// Exports what the table shows, with its class filter and its sort order, from the data in memory.
// The accounts file is not read again. An empty file name ends the export without a message.
void OverviewHandler::exportCsv(Dialog& dialog) {
    const std::string suggested = defaultExportFileName(m_class, m_host.clockSeconds(), "csv");
    const std::string file = dialog.askFileName(FileQuestion::Save, "Export do CSV", suggested, "CSV (*.csv)");
    if (file.empty()) return;
    if (writeFileAtomically(file, overviewCsv(m_overview, m_order)) != AtomicWriteResult::Written)
        return dialog.messageBox(kMessageCaption, exportWriteMessage(file), MessageIcon::Stop);
    dialog.messageBox(kMessageCaption, exportDoneMessage(file), MessageIcon::Information);
}

void OverviewHandler::exportPdf(Dialog& dialog) {
    const std::string suggested = defaultExportFileName(m_class, m_host.clockSeconds(), "pdf");
    const std::string file = dialog.askFileName(FileQuestion::Save, "Export do PDF", suggested, "PDF (*.pdf)");
    if (file.empty()) return;
    Host& host = m_host;
    // The report gets the class filter but not the sort column: its pupils are listed by surname
    // whatever order the table has. The lambda adapts the host's openPdf to the factory that
    // writeClassReport expects.
    const bool written = writeClassReport(
        file, m_overview, m_class, m_host.clockSeconds(),
        [&host](const std::filesystem::path& path, std::string_view title) { return host.openPdf(path, title); });
    if (!written) return dialog.messageBox(kMessageCaption, exportWriteMessage(file), MessageIcon::Stop);
    dialog.messageBox(kMessageCaption, exportDoneMessage(file), MessageIcon::Information);
}

std::vector<std::string> OverviewHandler::selectedLogins(const Dialog& dialog) const {
    std::vector<std::string> logins;
    for (int row : dialog.tableSelection(kOverviewTable))
        if (row >= 0 && static_cast<std::size_t>(row) < m_order.size())
            logins.push_back(m_overview.rows[m_order[static_cast<std::size_t>(row)]].login);
    return logins;
}

// The common end of every account change. A change that was not written leaves the view alone and
// returns false. A written one is reported to the host, its conflicts are shown one by one, and
// the view is rebuilt from m_onFile. The result is true even when there were conflicts, so callers
// that announce success must take them into account themselves.
bool OverviewHandler::finishChange(Dialog& dialog, const AccountsChange& change) {
    if (!change.written()) {
        dialog.messageBox(kMessageCaption, changeFailedMessage(change), MessageIcon::Stop);
        return false;
    }
    m_host.noteFileWritten(kAccountsFilePath);
    m_changedAccounts = true;
    for (const AccountConflict& conflict : change.conflicts)
        dialog.messageBox(kMessageCaption, conflictText(conflict), MessageIcon::Stop);
    m_overview = buildClassOverview(m_onFile);
    fillClassList(dialog);
    showRows(dialog);
    return true;
}

void OverviewHandler::importClassList(Dialog& dialog) {
    const std::string file = dialog.askFileName(FileQuestion::Open, "Import žiakov", "", "CSV (*.csv *.txt)");
    if (file.empty()) return;
    const BoundedReadResult read = readFileBounded(file, kMaxAccountsFileBytes);
    if (!read.ok())
        return dialog.messageBox(kMessageCaption, "Chyba pri otváraní súboru: " + file + " !", MessageIcon::Stop);
    const ImportPreview preview = previewClassList(read.bytes, m_onFile);
    if (!confirmImport(dialog, preview)) return;
    // All records are made before createAccounts is called. If one cannot be made, the import
    // stops here and none of the listed pupils is added.
    std::vector<UserRecord> accounts;
    for (const ImportedPupil& pupil : preview.created) {
        std::optional<UserRecord> record =
            makeUserRecord(pupil.name, pupil.surname, pupil.schoolClass, pupil.login, pupil.password);
        if (!record) return (void)finishChange(dialog, AccountsChange{AccountsSyncStatus::Written, 0, {}, true});
        accounts.push_back(std::move(*record));
    }
    const AccountsChange change = createAccounts(m_host.workDir() / kAccountsFilePath, m_onFile, accounts);
    if (finishChange(dialog, change))
        dialog.messageBox(kMessageCaption, importDoneMessage(accounts.size() - change.conflicts.size()),
                          MessageIcon::Information);
}

void OverviewHandler::resetPupilPassword(Dialog& dialog) {
    const std::vector<std::string> logins = selectedLogins(dialog);
    if (logins.size() != 1) return dialog.messageBox(kMessageCaption, kSelectOnePupil, MessageIcon::Stop);
    // Points into m_overview.rows, so it may be used only until finishChange replaces the
    // overview. The later call takes the log-in name from logins instead.
    const OverviewRow* pupil = nullptr;
    for (const OverviewRow& row : m_overview.rows)
        if (row.login == logins[0]) pupil = &row;
    if (!pupil) return;
    const std::optional<std::string> password = askPupilPassword(dialog, *pupil);
    if (!password) return;
    const AccountsChange change =
        setPupilPassword(m_host.workDir() / kAccountsFilePath, m_onFile, logins[0], *password);
    // With a conflict finishChange still returns true after showing it, so the success message
    // needs the second test.
    if (finishChange(dialog, change) && change.conflicts.empty())
        dialog.messageBox(kMessageCaption, kPupilPasswordSet, MessageIcon::Information);
}

// Renames the class chosen in the filter, not the classes of selected pupils. One pass counts the
// pupils for the question and refuses the whole rename if the logged-in pupil is among them.
void OverviewHandler::renameShownClass(Dialog& dialog) {
    if (!m_class) return dialog.messageBox(kMessageCaption, kSelectClassToRename, MessageIcon::Stop);
    // A copy, because m_class is overwritten below while the old name is still needed.
    const std::string oldName = *m_class;
    std::size_t pupils = 0;
    for (const OverviewRow& row : m_overview.rows) {
        if (row.schoolClass != oldName) continue;
        ++pupils;
        if (m_loggedInLogin && row.login == *m_loggedInLogin)
            return dialog.messageBox(kMessageCaption, loggedInPupilRenameMessage(row.login), MessageIcon::Stop);
    }
    const std::optional<std::string> newName = askNewClassName(dialog, oldName);
    if (!newName || *newName == oldName) return;
    if (!confirmChange(dialog, renameQuestion(oldName, *newName, pupils))) return;
    const AccountsChange change = renameClass(m_host.workDir() / kAccountsFilePath, m_onFile, oldName, *newName);
    // The filter must move to the new name before finishChange runs: fillClassList clears a class
    // it cannot find, and the old name would send the view back to every class.
    if (change.written()) m_class = *newName;
    finishChange(dialog, change);
}

void OverviewHandler::deleteSelected(Dialog& dialog) {
    const std::vector<std::string> logins = selectedLogins(dialog);
    if (logins.empty()) return dialog.messageBox(kMessageCaption, kSelectPupilsToDelete, MessageIcon::Stop);
    // One logged-in pupil in the selection stops the whole deletion; the others are not deleted
    // either. The test comes before the question, so the teacher is not asked to confirm something
    // that will be refused.
    for (const std::string& login : logins)
        if (m_loggedInLogin && login == *m_loggedInLogin)
            return dialog.messageBox(kMessageCaption, loggedInPupilDeleteMessage(login), MessageIcon::Stop);
    if (!confirmChange(dialog, deleteQuestion(logins.size()))) return;
    finishChange(dialog, deleteAccounts(m_host.workDir() / kAccountsFilePath, m_onFile, logins));
}

}  // namespace numira
