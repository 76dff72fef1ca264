// A school of 10,000 and one of 100,000 accounts in DATA/users.dat (the argument of
// each benchmark): the start up to the log-in dialog, a log-in, opening the account
// list UOtvorit and a save of the accounts (under the DATA/ lock: look at the file,
// merge, write, sync), also with an account created since the last save, all on the
// scripted host.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "app/lifecycle.h"
#include "app/program.h"
#include "games/memory/best_score_file.h"
#include "platform/scripted/test_host.h"
#include "users/accounts_file.h"
#include "app/account_sessions.h"
#include "users/password_hash.h"

namespace {

using numira::testing::ScriptEnded;
using numira::testing::TestHost;

constexpr const char* kPupil = "ziak005000";

struct SchoolFolder {
    std::filesystem::path root;

    explicit SchoolFolder(int accounts) {
        root = std::filesystem::temp_directory_path() /
               ("numira-school-" + std::to_string(accounts) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "DATA");
        std::filesystem::create_directory_symlink(NUMIRA_BMP_DIR, root / "bmp");
        const char* surnames[] = {"Novák", "Šťastný", "Čierna", "Ďurica", "Horváth", "Chovan", "Ľupták", "Žilinská"};
        numira::setPasswordHashCostForTests();
        const std::string cheapHash = *numira::hashPassword("heslo");
        numira::setPasswordHashCost(numira::interactivePasswordHashCost());
        const std::string pupilHash = *numira::hashPassword("heslo");
        std::vector<int> order(static_cast<std::size_t>(accounts));
        for (int i = 0; i < accounts; ++i) order[static_cast<std::size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(2026));
        numira::UserList users;
        for (int i : order) {
            char login[16];
            std::snprintf(login, sizeof login, "ziak%06d", i);
            users.push_back({"Žiak " + std::to_string(i),
                             surnames[i % 8],
                             std::to_string(5 + i % 5) + ".A",
                             login,
                             login == std::string(kPupil) ? pupilHash : cheapHash,
                             {i % 10, 0, i % 7, 0, 1}});
        }
        std::ofstream(root / "DATA/users.dat", std::ios::binary) << numira::formatAccountsFile(users).bytes;
        std::ofstream(root / "DATA/skore.dat", std::ios::binary) << numira::defaultBestScoreFileContents();
    }
    ~SchoolFolder() { std::filesystem::remove_all(root); }
};

SchoolFolder& school(const benchmark::State& state) {
    static std::map<std::int64_t, std::unique_ptr<SchoolFolder>> schools;
    std::unique_ptr<SchoolFolder>& folder = schools[state.range(0)];
    if (!folder) folder = std::make_unique<SchoolFolder>(static_cast<int>(state.range(0)));
    return *folder;
}

// The scripted host answering with `lines`, then ending the script.
void feed(TestHost& host, std::vector<std::string> lines) {
    // The closure owns the lines and its position in them, so each call of feed() starts a new
    // script from its first line.
    host.setScriptSource([lines = std::move(lines), next = std::size_t{0}]() mutable -> std::optional<std::string> {
        if (next >= lines.size()) return std::nullopt;
        return lines[next++];
    });
}

// The process's peak resident memory in MiB since resetPeakMemory (Linux), which first
// hands the memory freed so far back to the system.
void resetPeakMemory() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Also gives `peak_MiB`: the peak resident memory over the runs, the benchmark's own
// memory included. The process keeps some memory of the benchmarks run before (and Qt's
// once a window benchmark ran), so the figure is clean only for a benchmark run alone
// (--benchmark_filter=BM_StartToLogInDialog/100000).
void BM_StartToLogInDialog(benchmark::State& state) {
    school(state);
    resetPeakMemory();
    for (auto _ : state) {
        std::ostringstream transcript;
        TestHost host({school(state).root}, transcript);
        feed(host, {});
        try {
            numira::runNumira(host);
        } catch (const ScriptEnded&) {
            // The log-in dialog asked for its first line.
        }
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_StartToLogInDialog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reading the accounts, without the host's start.
void BM_ReadAccounts(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({school(state).root}, transcript);
    for (auto _ : state) {
        numira::Program program;
        benchmark::DoNotOptimize(numira::readAccounts(program, host));
    }
}
BENCHMARK(BM_ReadAccounts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The pupil's hash has the interactive cost, as every account the program makes.
void BM_LogIn(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({school(state).root}, transcript);
    numira::Program program;
    numira::readAccounts(program, host);
    for (auto _ : state) {
        feed(host, {"set 1029 " + std::string(kPupil), "set 1030 heslo", "press 1"});
        numira::runLoginDialog(program, host);
    }
    if (!program.users.currentIsAccount) state.SkipWithError("the log-in failed");
}
BENCHMARK(BM_LogIn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor of a log-in: checking the typed password against a hash of the interactive
// cost, nothing else.
void BM_LogInFloor(benchmark::State& state) {
    const std::string hash = *numira::hashPassword("heslo");
    for (auto _ : state) benchmark::DoNotOptimize(numira::passwordMatches(hash, "heslo"));
}
BENCHMARK(BM_LogInFloor)->Unit(benchmark::kMillisecond);

void BM_OpenAccountList(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({school(state).root}, transcript);
    numira::Program program;
    numira::readAccounts(program, host);
    for (auto _ : state) {
        feed(host, {"press 2"});
        numira::runAccountDialog(program, host, false);
    }
}
BENCHMARK(BM_OpenAccountList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveAccounts(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({school(state).root}, transcript);
    numira::Program program;
    numira::readAccounts(program, host);
    feed(host, {"set 1029 " + std::string(kPupil), "set 1030 heslo", "press 1"});
    numira::runLoginDialog(program, host);
    int points = 0;
    resetPeakMemory();
    for (auto _ : state) {
        program.users.current.bestPoints[1] = ++points;  // a change to merge each time
        if (numira::writeAccounts(program, host) != numira::AccountsSave::Written) state.SkipWithError("not written");
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_SaveAccounts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A save with an account created since the last one: the file grows past the memory of
// the one it replaces, and the merge looks the new log-in name up among all others.
void BM_SaveNewAccount(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({school(state).root}, transcript);
    numira::Program program;
    numira::readAccounts(program, host);
    const std::string hash = program.users.users.front().password;
    int created = 0;
    resetPeakMemory();
    for (auto _ : state) {
        char login[16];
        std::snprintf(login, sizeof login, "novy%06d", ++created);
        numira::insertAtHead(program.users.users, {"Nový", "Žiak", "5.A", login, hash, {}});
        if (numira::writeAccounts(program, host) != numira::AccountsSave::Written) state.SkipWithError("not written");
    }
    state.counters["peak_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_SaveNewAccount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
