// How long drawing a picture from its file takes (decoded once, then checked by the
// file's identity at every draw) against decoding and drawing the same bytes held in
// memory, and a whole paint of the title screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/bmp_writer.h"
#include "platform/dib.h"
#include "platform/qt/fonts.h"
#include "ui/bitmap_drawing.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "platform/scripted/test_host.h"
#include "screen_benchmarks.h"

namespace {

using numira::testing::TestHost;

// Three benchmarks draw on the direct canvas of a scripted host rooted in one temporary folder.
// The folder is built at the first call of folder() and keeps the generated picture both as a file
// and as the same bytes in memory, so the two picture benchmarks differ only in how they reach it.
// main prepares Qt and the fonts before it runs them.
struct BenchFolder {
    std::filesystem::path root;
    std::vector<std::uint8_t> pictureBytes;

    BenchFolder() {
        root = std::filesystem::temp_directory_path() / ("numira-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "bmp");
        numira::Image picture(800, 600);
        // Each pixel is opaque, with the low bytes of x, y and x ^ y as its colour parts. At (300,
        // 10) they are 44, 10 and 38, giving 0xFF2C0A26.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.at(x, y) = 0xFF000000u | (static_cast<std::uint32_t>(x & 0xFF) << 16) |
                                   (static_cast<std::uint32_t>(y & 0xFF) << 8) | ((x ^ y) & 0xFF);
        pictureBytes = *numira::encodeBmp(picture);
        std::ofstream(root / "bmp/picture.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(pictureBytes.data()), static_cast<std::streamsize>(pictureBytes.size()));
        // A link avoids copying the real picture, and remove_all later deletes the link without
        // touching its target.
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

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable while QApplication is constructed, so it must be set first; with it
    // no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    numira::loadProgramFonts();
    // Benchmarks registered here must be in place before RunSpecifiedBenchmarks picks the ones to
    // run.
    registerScreenBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
