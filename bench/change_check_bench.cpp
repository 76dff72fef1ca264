// The check every event makes before it may use a kept picture: are there notifications
// of changes to the picture folder's files or the mount table? Timed each on its own,
// on the same clock as the hovers, so it can be set beside their floors: a hover that
// changes one small picture cannot cost less than this check and that picture's copy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/change_watch.h"

namespace {

void BM_ChangeCheck(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("numira-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "picture.bmp") << "x";
    {
        numira::ChangeWatch watch;
        if (!watch.usable() || !watch.watchPath(std::filesystem::canonical(folder) / "picture.bmp")) {
            state.SkipWithError("this file system gives no notifications");
        } else {
            std::vector<numira::ChangeWatch::Key> touched;
            for (auto _ : state) {
                const auto start = std::chrono::steady_clock::now();
                const bool complete = watch.drain(touched);
                const auto end = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(complete);
                state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            }
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChangeCheck)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
