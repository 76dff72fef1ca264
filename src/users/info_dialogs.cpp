// The points overview (this session's exercise points beside the stored best points)
// and the About box.
#include <string>

#include "exercises/results.h"
#include "resources/account_dialogs.h"
#include "users/session.h"

namespace numira {
namespace {

using namespace dialogs::ids;

class PointsOverviewHandler : public DialogHandler {
public:
    explicit PointsOverviewHandler(const Program& program) : m_program(program) {}

    void onOpen(Dialog& dialog) override {
        for (int topic = 1; topic <= 5; ++topic) {
            dialog.setItemText(kFirstCurrentPoints + topic - 1,
                               std::to_string(topicPoints(m_program.exercises.results, topic)));
            dialog.setItemText(kFirstBestPoints + topic - 1,
                               std::to_string(m_program.users.current.bestPoints[static_cast<std::size_t>(topic - 1)]));
        }
    }
    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdCancel) dialog.end(kIdCancel);
    }

private:
    const Program& m_program;
};

class AboutHandler : public DialogHandler {
public:
    void onCommand(Dialog& dialog, int id, ControlEvent) override {
        if (id == kIdOk) dialog.end(kIdOk);
    }
};

}  // namespace

void runPointsOverview(Program& program, Host& host) {
    PointsOverviewHandler handler(program);
    host.runDialog(dialogs::pointsOverviewDialog(), handler);
}

void runAboutBox(Program&, Host& host) {
    AboutHandler handler;
    host.runDialog(dialogs::aboutDialog(), handler);
}

}  // namespace numira
