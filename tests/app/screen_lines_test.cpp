// Every screen painted with its text lines put back from memory is, byte for byte, the
// screen painted with every glyph drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <sstream>

#include "app/screen_table.h"
#include "platform/qt/rendered_lines.h"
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
    forgetRenderedLines();
    const PaintedScreen fresh = paintedScreen(GetParam());
    const std::size_t replayed = replayedLineCount();
    EXPECT_TRUE(paintedScreen(GetParam()).image == fresh.image);
    if (fresh.hasText) {
        EXPECT_GT(replayedLineCount(), replayed) << "no line was kept";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLines, ::testing::ValuesIn(testing::everyScreenCode()),
                         [](const auto& info) { return "screen" + std::to_string(info.param); });

}  // namespace
}  // namespace numira
