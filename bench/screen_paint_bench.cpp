// The full paint of every screen through the real Qt canvas, beside its floors measured
// in the same run: BM_Paint/<screen> paints the screen again (as after a dialog closed),
// BM_PaintAnew/<screen> paints it with no frame kept from before (as when it is first
// shown); BM_PaintFloor/<screen> draws the pictures that screen's paint draws,
// already decoded, at the same places; BM_ScreenCopy copies the whole screen image.
// BM_HoverChange/<screen> moves the pointer in and out of a highlight (every move
// redraws it), BM_HoverNothing/<screen> moves it where nothing reacts, and
// BM_HoverFloor/<screen> copies, already decoded, the pictures those moves in and out
// change on the screen (the floor of BM_HoverChange).
#include <benchmark/benchmark.h>

#include <QImage>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/program.h"
#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "games/memory/best_score_file.h"
#include "ui/picture_cache.h"
#include "platform/qt/qt_canvas.h"
#include "platform/scripted/test_host.h"
#include "screen_benchmarks.h"

namespace {

using numira::testing::TestHost;

struct PaintFolder {
    std::filesystem::path root;
    PaintFolder() {
        root = std::filesystem::temp_directory_path() / ("numira-paint-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "DATA");
        std::filesystem::create_directory_symlink(NUMIRA_BMP_DIR, root / "bmp");
        std::ofstream(root / "DATA/users.dat", std::ios::binary);
        std::ofstream(root / "DATA/skore.dat", std::ios::binary) << numira::defaultBestScoreFileContents();
    }
    ~PaintFolder() { std::filesystem::remove_all(root); }
};

PaintFolder& paintFolder() {
    static PaintFolder instance;
    return instance;
}

// A QtCanvas that keeps a copy of every picture drawn, for the floor.
class PictureKeepingCanvas : public numira::QtCanvas {
public:
    struct Drawn {
        int x, y;
        numira::Image image;
    };
    using QtCanvas::QtCanvas;
    void drawImage(int x, int y, const numira::Image& image, std::string_view source) override {
        drawn.push_back({x, y, image});
        drawn.back().image.version = 0;  // the floor copies the pixels every time
        QtCanvas::drawImage(x, y, image, source);
    }
    void drawPicture(int x, int y, const std::shared_ptr<const numira::Image>& picture,
                     std::string_view source) override {
        drawn.push_back({x, y, *picture});
        drawn.back().image.version = 0;
        QtCanvas::drawPicture(x, y, picture, source);
    }
    std::vector<Drawn> drawn;
};

// The program on one screen in a state that shows its content: the games are running,
// the memory game with two cards turned up.
struct ScreenScene {
    std::ostringstream transcript;
    TestHost host{{paintFolder().root}, transcript};
    numira::Program program;
    numira::ShellEvents events{program, host};
    QImage image{numira::kClientWidth, numira::kClientHeight, QImage::Format_RGB32};

    ~ScreenScene() { host.setEventSink(nullptr); }
    explicit ScreenScene(numira::ScreenId code) {
        program.shell.screen = code;
        if (code == numira::kMemoryGameScreen) {
            numira::pexesoNewGame(program.memory, program.random, 0);
            program.memory.gameRunning = true;
            numira::pickCard(program.memory, {0, 0});
            numira::pickCard(program.memory, {3, 5});
        }
        if (code == numira::kNimGameScreen) numira::nimNewGame(program.nim, program.random, 0);
        host.setEventSink(&events);
        host.showWindow();
        host.flushPaint();  // answer boxes are made at the first paint
    }
};

// `anew`: no frame is kept from the paint before, as when the screen is first shown;
// otherwise the screen is painted again, as after a dialog over it closed.
void paintScreen(benchmark::State& state, numira::ScreenId code, bool anew) {
    ScreenScene scene(code);
    numira::QtCanvas canvas(scene.image);
    for (auto _ : state) {
        if (anew) canvas.forgetFrames();
        canvas.resetState();
        canvas.beginFrame();
        numira::dispatchPaint(scene.program, scene.host, canvas);
        canvas.endFrame();
        benchmark::ClobberMemory();
    }
}

void paintFloor(benchmark::State& state, numira::ScreenId code) {
    ScreenScene scene(code);
    PictureKeepingCanvas keeper(scene.image);
    numira::dispatchPaint(scene.program, scene.host, keeper);
    numira::QtCanvas canvas(scene.image);
    for (auto _ : state) {
        for (const auto& drawn : keeper.drawn) canvas.drawImage(drawn.x, drawn.y, drawn.image, {});
        benchmark::ClobberMemory();
    }
    state.counters["pictures"] = static_cast<double>(keeper.drawn.size());
}

void screenCopy(benchmark::State& state) {
    QImage source(numira::kClientWidth, numira::kVisibleClientHeight, QImage::Format_RGB32);
    source.fill(Qt::white);
    QImage target(source.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        for (int row = 0; row < source.height(); ++row)
            std::memcpy(target.scanLine(row), source.constScanLine(row),
                        static_cast<std::size_t>(source.bytesPerLine()));
        benchmark::ClobberMemory();
    }
}

// Two points of the screen: one where moving the pointer in changes what the screen
// shows (after it rested on the other, where a small move changes nothing). Found by
// trying a grid and comparing the screen image.
struct HoverPoints {
    numira::Point inside, outside;
};

bool moveChangesScreen(ScreenScene& scene, numira::Point from, numira::Point to) {
    numira::dispatchMouseMove(scene.program, scene.host, from.x, from.y);
    scene.host.flushPaint();
    const QImage before = scene.host.screenImage().copy();
    numira::dispatchMouseMove(scene.program, scene.host, to.x, to.y);
    scene.host.flushPaint();
    return scene.host.screenImage() != before;
}

std::optional<HoverPoints> findHoverPoints(ScreenScene& scene) {
    std::optional<numira::Point> quiet;
    for (int y = 25; y < numira::kVisibleClientHeight && !quiet; y += 20)
        for (int x = 25; x < numira::kClientWidth && !quiet; x += 20)
            if (!moveChangesScreen(scene, {x, y}, {x + 1, y}) && !moveChangesScreen(scene, {x + 1, y}, {x, y}))
                quiet = numira::Point{x, y};
    if (!quiet) return std::nullopt;
    for (int y = 3; y < numira::kVisibleClientHeight; y += 6)
        for (int x = 3; x < numira::kClientWidth; x += 6)
            if (moveChangesScreen(scene, *quiet, {x, y}) && moveChangesScreen(scene, {x, y}, *quiet))
                return HoverPoints{{x, y}, *quiet};
    return std::nullopt;
}

// Each move is timed alone on a clock read without a system call (the paint a move
// asks for is not part of it): pausing the benchmark's own timer costs more than a
// move. The program draws straight to the screen's canvas, as in the window.
template <typename Step, typename Untimed>
void timeEach(benchmark::State& state, Step step, Untimed untimed) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        step();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        untimed();
    }
}

void hover(benchmark::State& state, numira::ScreenId code, bool changing) {
    ScreenScene scene(code);
    const std::optional<HoverPoints> points = findHoverPoints(scene);
    if (!points) {
        state.SkipWithError("no highlight found on this screen");
        return;
    }
    const numira::Point first = changing ? points->inside : points->outside;
    const numira::Point second = changing ? points->outside : numira::Point{points->outside.x + 1, points->outside.y};
    scene.host.recordDrawing(false);
    bool atFirst = false;
    timeEach(state, [&] {
        const numira::Point to = atFirst ? second : first;
        numira::dispatchMouseMove(scene.program, scene.host, to.x, to.y);
        atFirst = !atFirst;
    }, [&] { scene.host.flushPaint(); });
}

// The pictures a move draws over pixels that differ from them: what the move changes.
std::vector<PictureKeepingCanvas::Drawn> picturesChangedBy(ScreenScene& scene, numira::Point to) {
    scene.host.flushPaint();
    const QImage before = scene.host.screenImage().copy();
    const std::size_t first = scene.host.drawnSinceLastPaint().size();
    numira::dispatchMouseMove(scene.program, scene.host, to.x, to.y);
    const std::vector<std::string> drawn(scene.host.drawnSinceLastPaint().begin() + static_cast<std::ptrdiff_t>(first),
                                         scene.host.drawnSinceLastPaint().end());
    std::vector<PictureKeepingCanvas::Drawn> changed;
    for (const std::string& entry : drawn) {
        std::istringstream words(entry);
        std::string kind, path;
        int x = 0, y = 0;
        if (!(words >> kind >> x >> y >> path) || kind != "bitmap") continue;
        const numira::PictureLookup lookup =
            numira::pictureCache().picture(scene.host.pictureFolder(), path);
        if (!lookup.picture) continue;
        const numira::Image& picture = *lookup.picture;
        const double scale = before.devicePixelRatio();
        bool differs = false;
        for (int row = 0; row < picture.height && !differs; ++row)
            for (int column = 0; column < picture.width && !differs; ++column) {
                const QPoint at(static_cast<int>((x + column) * scale), static_cast<int>((y + row) * scale));
                differs = before.rect().contains(at) &&
                          (before.pixel(at) | 0xFF000000u) != (picture.at(column, row) | 0xFF000000u);
            }
        if (differs) {
            changed.push_back({x, y, picture});
            changed.back().image.version = 0;
        }
    }
    return changed;
}

void hoverFloor(benchmark::State& state, numira::ScreenId code) {
    ScreenScene scene(code);
    const std::optional<HoverPoints> points = findHoverPoints(scene);
    if (!points) {
        state.SkipWithError("no highlight found on this screen");
        return;
    }
    numira::dispatchMouseMove(scene.program, scene.host, points->outside.x, points->outside.y);
    const auto in = picturesChangedBy(scene, points->inside);
    const auto out = picturesChangedBy(scene, points->outside);
    QImage image = scene.host.screenImage().copy();
    numira::QtCanvas canvas(image);
    bool inside = false;
    timeEach(state, [&] {
        inside = !inside;
        for (const auto& drawn : inside ? in : out) canvas.drawImage(drawn.x, drawn.y, drawn.image, {});
        benchmark::ClobberMemory();
    }, [] {});
    state.counters["pictures"] = static_cast<double>(in.size() + out.size()) / 2;
}

}  // namespace

void registerScreenBenchmarks() {
    for (const numira::ScreenEntry& entry : numira::screenTable()) {
        const numira::ScreenId code = entry.code;
        const std::string suffix = "/" + std::to_string(code);
        benchmark::RegisterBenchmark(("BM_Paint" + suffix).c_str(), paintScreen, code, false)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_PaintAnew" + suffix).c_str(), paintScreen, code, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_PaintFloor" + suffix).c_str(), paintFloor, code)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_ScreenCopy", screenCopy)->Unit(benchmark::kMicrosecond);

    std::vector<numira::ScreenId> hovered = {numira::kMainMenu, numira::kTopicMenu, numira::kGamesMenu,
                                             numira::kMemoryGameScreen, numira::kNimGameScreen};
    for (const numira::ScreenEntry& entry : numira::screenTable()) {
        const numira::LessonPage* page = numira::findLessonPage(entry.code);
        if (page && !page->clickWords.empty()) {
            hovered.push_back(entry.code);
            break;
        }
    }
    for (numira::ScreenId code : hovered) {
        const std::string suffix = "/" + std::to_string(code);
        benchmark::RegisterBenchmark(("BM_HoverChange" + suffix).c_str(), hover, code, true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_HoverNothing" + suffix).c_str(), hover, code, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_HoverFloor" + suffix).c_str(), hoverFloor, code)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}
