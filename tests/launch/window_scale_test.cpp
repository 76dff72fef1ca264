// The window at a scale factor: the factor that fits a screen, and the real program's
// first screen at 2 and 3, whose every block of N x N device pixels is the colour of
// the one pixel at scale 1.
#include "platform/qt/window_scale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "support/work_dir.h"

namespace numira {
namespace {

TEST(WindowScale, TheLargestWholeFactorThatFits) {
    struct Case {
        int width, height, scale;
    };
    // The rows match the smaller of width / 800 and height / 600, rounded down and never below 1.
    // For 3840 x 2160 that is 4 and 3, so 3; 640 x 480 would give 0 and is raised to 1. The pairs
    // around 1600 x 1200 show that one missing pixel on either side costs a whole factor.
    const Case cases[] = {
        {640, 480, 1},   {800, 600, 1},   {1024, 768, 1},  {1599, 1200, 1}, {1600, 1199, 1},
        {1600, 1200, 2}, {1920, 1080, 1}, {1920, 1200, 2}, {2560, 1440, 2}, {2400, 1800, 3},
        {3840, 2160, 3}, {5120, 2880, 4}, {7680, 4320, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittingWindowScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

// Runs the real program in a shell and loads the picture it saves. The scale argument is part of
// the file name, so pictures of different scales do not overwrite each other. An inherited
// NUMIRA_SCALE is removed first.
QImage firstScreen(const testing::WorkDir& folder, const std::string& scaleArgument) {
    const std::string picture = (folder.path() / ("first" + scaleArgument + ".png")).string();
    const std::string command = "cd / && env -u NUMIRA_SCALE QT_QPA_PLATFORM=offscreen '" NUMIRA_PROGRAM "' --data '" +
                                folder.path().string() + "' " + scaleArgument + " --save-first-screen '" + picture +
                                "' >/dev/null 2>&1";
    // A failed run does not stop the test here; without a picture the returned image is null, and
    // the caller's size check ends the test.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return QImage(QString::fromStdString(picture)).convertToFormat(QImage::Format_RGB32);
}

TEST(WindowScale, PicturesAreCrispBlocksOfTheUnscaledPixels) {
    testing::WorkDir folder;
    folder.writeDefaultDataFiles();
    const QImage unscaled = firstScreen(folder, "--scale=1");
    ASSERT_EQ(unscaled.size(), QSize(800, 560));
    for (int scale : {2, 3}) {
        SCOPED_TRACE(scale);
        const QImage scaled = firstScreen(folder, "--scale=" + std::to_string(scale));
        ASSERT_EQ(scaled.size(), QSize(800 * scale, 560 * scale));
        // Counts wrong pixels to keep the log short. The limit is tested between blocks, not
        // inside one, so at scale 3 up to 4 + 9 = 13 failures can appear.
        int wrong = 0;
        // The first screen is one picture: every block is one colour, the unscaled pixel's.
        for (int y = 0; y < 560 && wrong < 5; ++y)
            for (int x = 0; x < 800 && wrong < 5; ++x)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        if (scaled.pixel(x * scale + dx, y * scale + dy) != unscaled.pixel(x, y)) {
                            ADD_FAILURE() << "block (" << x << ", " << y << ") pixel (" << dx << ", " << dy << ")";
                            ++wrong;
                        }
    }
}

TEST(WindowScale, NumiraScaleIsTheDefaultAndScaleOverridesIt) {
    testing::WorkDir folder;
    folder.writeDefaultDataFiles();
    const std::string picture = (folder.path() / "first.png").string();
    // The environment text goes into the command unquoted, so it can be an assignment or an option
    // of env such as -u. All calls save to the same picture, each replacing the one before.
    auto size = [&](const std::string& environment, const std::string& arguments) {
        const std::string command = "cd / && env " + environment + " QT_QPA_PLATFORM=offscreen" +
                                    " '" NUMIRA_PROGRAM "' --data '" + folder.path().string() + "' " + arguments +
                                    " --save-first-screen '" + picture + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return QImage(QString::fromStdString(picture)).size();
    };
    EXPECT_EQ(size("NUMIRA_SCALE=2", ""), QSize(1600, 1120));
    // The value follows as a separate word here, while the tests above use --scale=N; both forms
    // must work.
    EXPECT_EQ(size("NUMIRA_SCALE=2", "--scale 1"), QSize(800, 560));
    // The offscreen screen (800 x 800) holds the window once.
    EXPECT_EQ(size("-u NUMIRA_SCALE", ""), QSize(800, 560));
    // A value that is no number gives the size of an unset variable, and the program still exits
    // with 0.
    EXPECT_EQ(size("NUMIRA_SCALE=x", ""), QSize(800, 560));
}

}  // namespace
}  // namespace numira
