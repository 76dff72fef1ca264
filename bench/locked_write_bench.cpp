// A school of 100,000 accounts (the largest file the program accepts is about that):
// the time a write holds the lock (read the file again, merge this copy's change,
// format, write and sync), beside the floor of writing and syncing the same bytes and
// the parts of the locked write one by one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/atomic_file.h"
#include "users/accounts_file.h"
#include "users/accounts_merge.h"
#include "users/accounts_sync.h"

namespace {

constexpr int kAccounts = 100000;

// A hash of the interactive form, as every account the program makes holds.
constexpr const char* kHash =
    "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$Cx2e9Vh0ZQ1nZbKxS2W5Zy4uHfK8Yc5q4t0N3QX2xVw";

struct LargeSchool {
    std::filesystem::path folder;
    std::filesystem::path file;
    numira::UserList users;

    LargeSchool() {
        folder = std::filesystem::temp_directory_path() / ("numira-100k-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "users.dat";
        const char* surnames[] = {"Novák", "Šťastný", "Čierna", "Ďurica", "Horváth", "Chovan", "Ľupták", "Žilinská"};
        for (int i = 0; i < kAccounts; ++i) {
            char login[16];
            std::snprintf(login, sizeof login, "ziak%06d", i);
            users.push_back({"Žiak " + std::to_string(i),
                             surnames[i % 8],
                             std::to_string(5 + i % 5) + ".A",
                             login,
                             kHash,
                             {i % 10, 0, i % 7, 0, 1}});
        }
        std::ofstream(file, std::ios::binary) << numira::formatAccountsFile(users).bytes;
    }
    ~LargeSchool() { std::filesystem::remove_all(folder); }
};

LargeSchool& school() {
    static LargeSchool instance;
    return instance;
}

// The whole locked write of one changed best point, as a log-out does it, in three
// cases of what this copy knows of the file:
// - Reread: nothing (another copy wrote it since): the file is read and parsed;
// - Known: this copy wrote it just now: its bytes are read and compared by hash;
// - Settled: this copy found it unchanged after its times had settled (a save minutes
//   after the last one): its identity alone is looked at.
enum class Knowledge { Reread, Known, Settled };

void lockedWrite(benchmark::State& state, Knowledge knowledge) {
    numira::AccountsReadResult read = numira::readAccountsFile(school().file);
    numira::UserList users = read.users;
    numira::UserList baseline = users;
    std::optional<numira::AccountsFileMark> mark;
    std::int32_t points = 100;
    for (auto _ : state) {
        users[users.size() / 2].bestPoints[3] = ++points;
        if (knowledge == Knowledge::Reread) mark.reset();
        if (numira::syncAccountsFile(school().file, users, baseline, mark).status !=
            numira::AccountsSyncStatus::Written)
            state.SkipWithError("not written");
        if (knowledge == Knowledge::Settled && mark) mark->settled = true;
    }
}
void BM_LockedWrite100k_Reread(benchmark::State& state) { lockedWrite(state, Knowledge::Reread); }
void BM_LockedWrite100k_Known(benchmark::State& state) { lockedWrite(state, Knowledge::Known); }
void BM_LockedWrite100k_Settled(benchmark::State& state) { lockedWrite(state, Knowledge::Settled); }
BENCHMARK(BM_LockedWrite100k_Reread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockedWrite100k_Known)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockedWrite100k_Settled)->Unit(benchmark::kMillisecond);

// The floor: writing and syncing the same bytes, nothing read or merged.
void BM_WriteAndSyncOnly100k(benchmark::State& state) {
    const std::string bytes = numira::formatAccountsFile(school().users).bytes;
    const std::filesystem::path file = school().folder / "floor.dat";
    for (auto _ : state) {
        if (numira::writeFileAtomically(file, bytes) != numira::AtomicWriteResult::Written)
            state.SkipWithError("not written");
    }
}
BENCHMARK(BM_WriteAndSyncOnly100k)->Unit(benchmark::kMillisecond);

void BM_Read100k(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(numira::readAccountsFile(school().file));
}
BENCHMARK(BM_Read100k)->Unit(benchmark::kMillisecond);

void BM_Merge100k(benchmark::State& state) {
    const numira::UserList& baseline = school().users;
    numira::UserList mine = baseline;
    mine[kAccounts / 2].bestPoints[3] = 99;
    for (auto _ : state) benchmark::DoNotOptimize(numira::mergeAccounts(baseline, mine, baseline));
}
BENCHMARK(BM_Merge100k)->Unit(benchmark::kMillisecond);

// What a known file costs to look at instead of parsing: its bytes read and hashed.
void BM_ReadAndHash100k(benchmark::State& state) {
    const std::optional<numira::AccountsFileMark> mark = numira::readAccountsFile(school().file).mark;
    for (auto _ : state)
        if (!numira::accountsFileUnchanged(school().file, *mark)) state.SkipWithError("changed");
}
BENCHMARK(BM_ReadAndHash100k)->Unit(benchmark::kMillisecond);

void BM_Format100k(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(numira::formatAccountsFile(school().users));
}
BENCHMARK(BM_Format100k)->Unit(benchmark::kMillisecond);

}  // namespace
