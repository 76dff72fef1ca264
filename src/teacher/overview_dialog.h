// The class overview dialog: the table of every account, the class filter and the
// order, the class averages with their chart, and the exports and class changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "teacher/account_changes.h"
#include "teacher/class_overview.h"
#include "users/user_record.h"

namespace numira {

class OverviewHandler : public DialogHandler {
public:
    // `loggedInLogin`: this copy's pupil, whom no change may delete or move.
    OverviewHandler(Host& host, std::optional<std::string> loggedInLogin);

    void onOpen(Dialog& dialog) override;
    void onCommand(Dialog& dialog, int id, ControlEvent event) override;
    void onPaintItem(int id, Canvas& canvas, Size size) override;

    // Whether the accounts file was changed from the dialog.
    bool changedAccounts() const { return m_changedAccounts; }

private:
    // Reads the accounts file under the lock; false (message shown) when it cannot.
    bool load(Dialog& dialog);
    void fillClassList(Dialog& dialog);
    void showRows(Dialog& dialog);
    void exportCsv(Dialog& dialog);
    void exportPdf(Dialog& dialog);
    void importClassList(Dialog& dialog);
    void resetPupilPassword(Dialog& dialog);
    void renameShownClass(Dialog& dialog);
    void deleteSelected(Dialog& dialog);
    // The logins of the selected rows.
    std::vector<std::string> selectedLogins(const Dialog& dialog) const;
    // After a change: its messages, and the overview of the list as written.
    bool finishChange(Dialog& dialog, const AccountsChange& change);

    Host& m_host;
    std::optional<std::string> m_loggedInLogin;
    UserList m_onFile;  // the accounts as last read or written
    ClassOverview m_overview;
    std::optional<std::string> m_class;  // the filter; none: every class
    OverviewColumn m_column = OverviewColumn::SchoolClass;
    std::vector<std::size_t> m_order;  // the rows shown, as indices into m_overview.rows
    std::vector<ClassSummary> m_summaries;
    bool m_changedAccounts = false;
};

}  // namespace numira
