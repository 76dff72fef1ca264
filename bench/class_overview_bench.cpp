// The class overview with 10,000 accounts in DATA/users.dat: opening it (the file read
// under the lock, the overview built, the table and the averages filled in the real Qt
// dialog), re-sorting it by a column, and the CSV export; the plain read of the file is
// the floor they stand on.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/atomic_file.h"
#include "platform/qt/window/qt_dialog.h"
#include "platform/qt/window/qt_host.h"
#include "platform/scripted/qt_test_environment.h"
#include "resources/teacher_dialogs.h"
#include "teacher/accounts_snapshot.h"
#include "teacher/class_overview.h"
#include "teacher/overview_csv.h"
#include "teacher/overview_dialog.h"
#include "users/accounts_file.h"
#include "users/password_hash.h"

namespace {

// Four benchmarks share one generated school in a temporary folder, made when folder() is first
// called and deleted at normal exit. The read and the CSV export need only that folder; opening
// and sorting also use one Qt host kept for the whole process. Opening builds a new dialog each
// time, while sorting and exporting prepare once and repeat the last step.
constexpr int kAccounts = 10000;

struct ClassesFolder {
    std::filesystem::path root;

    ClassesFolder() {
        root = std::filesystem::temp_directory_path() / ("numira-classes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "DATA");
        const char* surnames[] = {"Novák",  "Šťastný",  "Čierna", "Ďurica", "Horváth", "Chovan",
                                  "Ľupták", "Žilinská", "Cibuľa", "Adamec", "Zeman",   "Šimko"};
        // Lowering the cost first and hashing once keeps the fixture quick to build; no benchmark
        // here logs in.
        numira::setPasswordHashCostForTests();
        const std::string hash = *numira::hashPassword("heslo");
        std::mt19937 random(2026);
        numira::UserList users;
        for (int i = 0; i < kAccounts; ++i) {
            const int points = static_cast<int>(random() % 11);
            // The index picks the class: i % 5 gives the year, 5 to 9, and i / 5 % 8 the letter, A
            // to H. For i = 7 that makes "7.B". The 40 classes repeat every 40 accounts, so each
            // holds 250.
            users.push_back({"Žiak " + std::to_string(i),
                             surnames[random() % 12] + std::to_string(random() % 500),
                             std::to_string(5 + i % 5) + "." + char('A' + (i / 5) % 8),
                             "ziak" + std::to_string(i),
                             hash,
                             {points, points / 2, static_cast<int>(random() % 13), 4, 1}});
        }
        std::ofstream(root / "DATA/users.dat", std::ios::binary) << numira::formatAccountsFile(users).bytes;
    }
    ~ClassesFolder() { std::filesystem::remove_all(root); }
};

ClassesFolder& folder() {
    static ClassesFolder instance;
    return instance;
}

numira::QtHost& host() {
    // The Qt application is set up before the host is built. The host is never deleted, so its
    // destructor cannot run during static destruction.
    numira::testing::ensureQtApplication();
    static numira::QtHost* instance = new numira::QtHost(folder().root);
    return *instance;
}

void BM_ReadAccountsFile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(numira::readAccountsFile(folder().root / numira::kAccountsFilePath));
}
BENCHMARK(BM_ReadAccountsFile)->Unit(benchmark::kMillisecond);

void BM_OverviewOpen(benchmark::State& state) {
    numira::QtHost& window = host();
    for (auto _ : state) {
        // The handler is declared before the dialog that receives it, so it is destroyed after it.
        // Both are new in each pass, so their construction is timed too.
        numira::OverviewHandler handler(window, std::nullopt);
        numira::QtDialog dialog(window, numira::dialogs::classOverviewDialog(), handler, nullptr);
        handler.onOpen(dialog);
        // Fewer than two entries in the class list count as a failed open, which must not pass for
        // a fast one.
        if (dialog.listCount(numira::dialogs::ids::kOverviewClass) < 2) state.SkipWithError("nothing shown");
    }
}
BENCHMARK(BM_OverviewOpen)->Unit(benchmark::kMillisecond);

// A click on a column heading: the rows ordered anew and the table refilled.
void BM_OverviewSort(benchmark::State& state) {
    numira::QtHost& window = host();
    numira::OverviewHandler handler(window, std::nullopt);
    numira::QtDialog dialog(window, numira::dialogs::classOverviewDialog(), handler, nullptr);
    handler.onOpen(dialog);
    int column = 0;
    for (auto _ : state) {
        // Starting from 0, the column goes 1, 9, 1, 9, so each pass asks for a different order
        // from the one before.
        column = column == 1 ? 9 : 1;  // surname, then total
        // The event carries no column number, so the selection has to be set before the handler is
        // called.
        dialog.listSelect(numira::dialogs::ids::kOverviewSort, column);
        handler.onCommand(dialog, numira::dialogs::ids::kOverviewSort, numira::ControlEvent::SelectionChanged);
    }
}
BENCHMARK(BM_OverviewSort)->Unit(benchmark::kMillisecond);

void BM_OverviewCsvExport(benchmark::State& state) {
    // The snapshot, the overview and the row order are made once; the timed loop covers just the
    // CSV text and the atomic write.
    const numira::AccountsSnapshot snapshot = numira::readAccountsSnapshot(folder().root);
    const numira::ClassOverview overview = numira::buildClassOverview(snapshot.read.users);
    const std::vector<std::size_t> order = numira::overviewOrder(overview, numira::OverviewColumn::SchoolClass);
    const std::filesystem::path file = folder().root / "export.csv";
    for (auto _ : state)
        if (numira::writeFileAtomically(file, numira::overviewCsv(overview, order)) !=
            numira::AtomicWriteResult::Written)
            state.SkipWithError("not written");
}
BENCHMARK(BM_OverviewCsvExport)->Unit(benchmark::kMillisecond);

}  // namespace
