// The account list dialog UOtvorit in the real Qt window layer (offscreen): filled with
// a school's log-in names and shown, for 100, 10,000 and 100,000 accounts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/qt/window/qt_dialog.h"
#include "platform/qt/window/qt_host.h"
#include "resources/account_dialogs.h"

namespace {

struct NoHandler : numira::DialogHandler {
    void onCommand(numira::Dialog&, int, numira::ControlEvent) override {}
};

void BM_AccountListInWindow(benchmark::State& state) {
    std::vector<std::string> logins;
    for (int i = 0; i < state.range(0); ++i) {
        char login[16];
        std::snprintf(login, sizeof login, "ziak%06d", (i * 7919) % 1000003);
        logins.push_back(login);
    }
    numira::QtHost host(".");
    NoHandler handler;
    for (auto _ : state) {
        numira::QtDialog dialog(host, numira::dialogs::openUserDialog(), handler, nullptr);
        dialog.listAddAll(numira::dialogs::ids::kOpenLogins, logins);
        dialog.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.listCount(numira::dialogs::ids::kOpenLogins));
    }
}
BENCHMARK(BM_AccountListInWindow)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
