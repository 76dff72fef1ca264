// The points overview (this session's exercise points beside the stored best points)
// and the About box.
#include <cstdint>
#include <string>

#include "exercises/results.h"
#include "resources/account_dialogs.h"
#include "users/session.h"

namespace numira {
namespace {

using namespace dialogs::ids;

class PointsOverviewHandler : public DialogHandler {
public:
    PointsOverviewHandler(const UsersState& users, const ExerciseResults& results)
        : m_users(users), m_results(results) {}

    // The controls of a column have consecutive ids while bestPoints counts from 0, so topic 3
    // reads bestPoints[2] and fills kFirstCurrentPoints + 2, kFirstBestPoints + 2 and
    // kFirstMaxPoints + 2. A gap in the ids would send numbers to the wrong controls.
    void onOpen(Dialog& dialog) override {
        // At least 64 bits, because the stored points are 32-bit numbers: five of 2,000,000,000
        // make 10,000,000,000.
        long long current = 0, best = 0, most = 0;
        for (int topic = 1; topic <= 5; ++topic) {
            const int now = topicPoints(m_results, topic);
            const std::int32_t stored = m_users.current.bestPoints[static_cast<std::size_t>(topic - 1)];
            dialog.setItemText(kFirstCurrentPoints + topic - 1, std::to_string(now));
            dialog.setItemText(kFirstBestPoints + topic - 1, std::to_string(stored));
            dialog.setItemText(kFirstMaxPoints + topic - 1, std::to_string(topicMaxPoints(topic)));
            current += now;
            best += stored;
            most += topicMaxPoints(topic);
        }
        dialog.setItemText(kTotalCurrentPoints, std::to_string(current));
        dialog.setItemText(kTotalBestPoints, std::to_string(best));
        dialog.setItemText(kTotalMaxPoints, std::to_string(most));
    }
    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        // Cancel is the one command that closes this dialog; it only shows numbers, so there is
        // nothing to confirm.
        if (id == kIdCancel) dialog.end(kIdCancel);
    }

private:
    // References, not copies: both objects have to outlive the handler.
    const UsersState& m_users;
    const ExerciseResults& m_results;
};

class AboutHandler : public DialogHandler {
public:
    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        // Closes on OK alone; any other command id is passed over.
        if (id == kIdOk) dialog.end(kIdOk);
    }
};

}  // namespace

void runPointsOverview(const UsersState& users, const ExerciseResults& results, Host& host) {
    PointsOverviewHandler handler(users, results);
    host.runDialog(dialogs::pointsOverviewDialog(), handler);
}

void runAboutBox(Host& host) {
    AboutHandler handler;
    host.runDialog(dialogs::aboutDialog(), handler);
}

}  // namespace numira
