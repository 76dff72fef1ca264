// How long drawing a picture from its file takes (decoded once, then checked by the
// file's identity at every draw) against decoding and drawing the same bytes held in
// memory, and a whole paint of the title screen. One check of a picture's identity:
// a look by its full path, a look relative to the open folder, the notifications
// taken once per event, a lookup in the cache in an event of its own with and without
// notifications, and the floor: the identity of a file already open.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "platform/bmp_writer.h"
#include "platform/change_watch.h"
#include "platform/file_identity.h"
#include "platform/open_folder.h"
#include "ui/picture_cache.h"
#include "platform/dib.h"
#include "platform/qt/fonts.h"
#include "ui/bitmap_drawing.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "platform/scripted/test_host.h"
#include "screen_benchmarks.h"

namespace {

using numira::testing::TestHost;

struct BenchFolder {
    std::filesystem::path root;
    std::vector<std::uint8_t> pictureBytes;

    BenchFolder() {
        root = std::filesystem::temp_directory_path() / ("numira-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "bmp");
        numira::Image picture(800, 600);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.at(x, y) = 0xFF000000u | (static_cast<std::uint32_t>(x & 0xFF) << 16) |
                                   (static_cast<std::uint32_t>(y & 0xFF) << 8) | ((x ^ y) & 0xFF);
        pictureBytes = *numira::encodeBmp(picture);
        std::ofstream(root / "bmp/picture.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(pictureBytes.data()), static_cast<std::streamsize>(pictureBytes.size()));
        // Written long ago, as the installed pictures are: a file written in the last
        // moments is read again at every draw.
        std::filesystem::last_write_time(root / "bmp/picture.bmp",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        std::filesystem::create_symlink(std::filesystem::path(NUMIRA_BMP_DIR) / "numira.bmp", root / "bmp/numira.bmp");
    }
    ~BenchFolder() { std::filesystem::remove_all(root); }
};

BenchFolder& folder() {
    static BenchFolder instance;
    return instance;
}

void BM_DrawBitmapFile800x600(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({folder().root}, transcript);
    for (auto _ : state) benchmark::DoNotOptimize(numira::drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/picture.bmp"));
}
BENCHMARK(BM_DrawBitmapFile800x600)->Unit(benchmark::kMicrosecond);

void BM_DrawBitmapFromMemory800x600(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({folder().root}, transcript);
    const auto& bytes = folder().pictureBytes;
    for (auto _ : state) {
        // Decoding stays inside the loop because it is part of the cost compared with the file
        // draw.
        auto picture = numira::decodeBmp(bytes);
        host.directCanvas().drawImage(0, 0, *picture, "bmp/picture.bmp");
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_DrawBitmapFromMemory800x600)->Unit(benchmark::kMicrosecond);

void BM_PaintSplashScreen(benchmark::State& state) {
    std::ostringstream transcript;
    TestHost host({folder().root}, transcript);
    numira::Program program;
    for (auto _ : state) numira::dispatchPaint(program, host, host.directCanvas());
}
BENCHMARK(BM_PaintSplashScreen)->Unit(benchmark::kMicrosecond);

void BM_PictureIdentityByPath(benchmark::State& state) {
    const std::filesystem::path file = folder().root / "bmp/picture.bmp";
    for (auto _ : state) benchmark::DoNotOptimize(numira::fileIdentity(file));
}
BENCHMARK(BM_PictureIdentityByPath);

void BM_PictureIdentityInOpenFolder(benchmark::State& state) {
    const numira::OpenFolder pictures(folder().root);
    const std::string relative = "bmp/picture.bmp";
    for (auto _ : state) benchmark::DoNotOptimize(pictures.identityAt(relative));
}
BENCHMARK(BM_PictureIdentityInOpenFolder);

void BM_PictureNotificationsTaken(benchmark::State& state) {
    numira::ChangeWatch watch;
    if (!watch.watchPath(std::filesystem::absolute(folder().root / "bmp/picture.bmp"))) {
        state.SkipWithError("no notifications for the temporary folder here");
        return;
    }
    std::vector<numira::ChangeWatch::Key> touched;
    for (auto _ : state) {
        touched.clear();
        benchmark::DoNotOptimize(watch.drain(touched));
    }
}
BENCHMARK(BM_PictureNotificationsTaken);

void pictureLookup(benchmark::State& state, bool notified) {
    numira::PictureCache& cache = numira::pictureCache();
    const bool before = cache.usesNotifications();
    cache.useNotifications(notified);
    const std::filesystem::path root = folder().root;
    for (auto _ : state) {
        const numira::PictureCache::EventScope event(cache);
        benchmark::DoNotOptimize(cache.picture(root, "bmp/picture.bmp"));
    }
    cache.useNotifications(before);
}
BENCHMARK_CAPTURE(pictureLookup, BM_PictureLookupNotified, true)->Name("BM_PictureLookupNotified");
BENCHMARK_CAPTURE(pictureLookup, BM_PictureLookupEveryEvent, false)->Name("BM_PictureLookupEveryEvent");

void BM_PictureIdentityOfOpenFile(benchmark::State& state) {
    const int fd = ::open((folder().root / "bmp/picture.bmp").c_str(), O_RDONLY | O_CLOEXEC);
    for (auto _ : state) benchmark::DoNotOptimize(numira::fileIdentityOfOpen(fd));
    ::close(fd);
}
BENCHMARK(BM_PictureIdentityOfOpenFile);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    numira::loadProgramFonts();
    // NUMIRA_BENCH_LOOK_EVERY_EVENT=1: every picture is looked at once per event, as
    // where the system's change notifications cannot be trusted.
    if (const char* every = std::getenv("NUMIRA_BENCH_LOOK_EVERY_EVENT"); every && std::string(every) == "1")
        numira::pictureCache().useNotifications(false);
    registerScreenBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
