#include "launch/picture_folder.h"

#include <gtest/gtest.h>

#include "support/work_dir.h"

namespace numira {
namespace {

namespace fs = std::filesystem;

// An installed tree (bin/ beside share/numira/bmp), a build tree (bmp/ beside the
// program) and a data folder with or without bmp/.
TEST(PictureFolder, InstalledThenBuildTreeThenBesideTheData) {
    testing::WorkDir scratch;
    const fs::path root = scratch.path();
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "usr/share/numira/bmp");
    fs::create_directories(root / "build/bmp");
    fs::create_directories(root / "old/bmp");
    fs::create_directories(root / "data");
    struct Case {
        const char* name;
        fs::path executableFolder, dataFolder;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"installed", root / "usr/bin", root / "old", root / "usr/share/numira"},
        {"build tree", root / "build", root / "old", root / "build"},
        {"beside the data", root / "elsewhere", root / "old", root / "old"},
        {"none", root / "elsewhere", root / "data", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findPictureFolder(c.executableFolder, c.dataFolder), c.expected);
    }
}

}  // namespace
}  // namespace numira
