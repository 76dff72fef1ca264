// Every screen painted with its text lines and shapes put back from memory, first from
// their pixels before and after and then from their sorted pixels, is, byte for byte,
// the screen painted with every glyph and shape drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <sstream>

#include "app/screen_table.h"
#include "platform/qt/kept_drawings.h"
#include "platform/scripted/test_host.h"
#include "support/every_screen.h"
#include "support/work_dir.h"

namespace numira {
namespace {

struct PaintedScreen {
    QImage image;
    bool hasText = false;
};

PaintedScreen paintedScreen(ScreenId code) {
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    std::ostringstream transcript;
    testing::TestHost host({folder.path()}, transcript);
    Program program;
    program.shell.screen = code;
    dispatchPaint(program, host, host.directCanvas());
    bool hasText = false;
    for (const std::string& entry : host.drawnSinceLastPaint()) hasText = hasText || entry.rfind("text ", 0) == 0;
    return {host.screenImage().copy(), hasText};
}

class ScreenLines : public ::testing::TestWithParam<ScreenId> {};

TEST_P(ScreenLines, APaintFromKeptLinesIsTheFreshPaint) {
    forgetKeptDrawings();
    const PaintedScreen fresh = paintedScreen(GetParam());
    const std::size_t replayed = replayedDrawingCount();
    EXPECT_TRUE(paintedScreen(GetParam()).image == fresh.image);
    if (fresh.hasText) {
        EXPECT_GT(replayedDrawingCount(), replayed) << "no line was kept";
    }
    const std::size_t sorted = replayedSortedCount();
    EXPECT_TRUE(paintedScreen(GetParam()).image == fresh.image) << "from sorted pixels";
    if (fresh.hasText) {
        EXPECT_GT(replayedSortedCount(), sorted) << "no line was sorted";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLines, ::testing::ValuesIn(testing::everyScreenCode()),
                         [](const auto& info) { return "screen" + std::to_string(info.param); });

}  // namespace
}  // namespace numira
