#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "platform/bmp_writer.h"
#include "ui/bitmap_drawing.h"
#include "ui/picture_cache.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

namespace numira {
namespace {

// Every case runs with changes taken from the system's notifications and with every
// file looked at once per event (as where notifications cannot be trusted).
enum class Changes { Notified, LookedAtEveryEvent };

class DrawBitmapFileTest : public ::testing::TestWithParam<Changes> {
protected:
    void SetUp() override {
        testing::ensureQtApplication();
        pictureCache().useNotifications(GetParam() == Changes::Notified);
        // Pictures of these tests go into a folder of their own, not into the
        // generated pictures the working folder links to.
        std::filesystem::remove(folder.path() / "bmp");
        std::filesystem::create_directory(folder.path() / "bmp");
    }
    void TearDown() override { pictureCache().useNotifications(true); }

    void writePicture(const std::string& path, int width, int height, std::uint32_t color) {
        auto bytes = encodeBmp(Image(width, height, color));
        folder.writeFile(path, std::string(bytes->begin(), bytes->end()));
    }
    // Gives the file a modification time long past, as the installed pictures have.
    void age(const std::string& path, std::chrono::hours by) {
        const auto file = folder.path() / path;
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - by);
    }
    // Sets the alpha bits, so that a pixel compares equal to an opaque colour whatever alpha the
    // screen image stores.
    std::uint32_t pixel(int x, int y) const { return host.screenImage().pixel(x, y) | 0xFF000000u; }

    // Declared before the host, which takes the folder's path and the transcript when it is
    // constructed.
    testing::WorkDir folder;
    std::ostringstream transcript;
    testing::TestHost host{{folder.path()}, transcript};
};

TEST_P(DrawBitmapFileTest, DrawsAtThePointUnscaled) {
    writePicture("bmp/red.bmp", 3, 2, 0xFFFF0000u);
    EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 5, 7, "bmp/red.bmp"), 1);
    EXPECT_EQ(pixel(5, 7), 0xFFFF0000u);
    EXPECT_EQ(pixel(7, 8), 0xFFFF0000u);
    EXPECT_EQ(pixel(8, 8), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(7, 9), 0xFFFFFFFFu);
    EXPECT_EQ(transcript.str().find("message"), std::string::npos);
}

// The picture's file is the picture folder joined with its path however the folder is
// written: with or without a closing slash, or as a relative path.
TEST_P(DrawBitmapFileTest, FindsThePictureWhicheverWayTheFolderIsWritten) {
    writePicture("bmp/green.bmp", 2, 2, 0xFF00FF00u);
    const std::filesystem::path absolute = folder.path();
    const std::filesystem::path relative = std::filesystem::relative(absolute);
    const std::filesystem::path folders[] = {absolute, absolute.string() + "/", absolute / ".", relative,
                                             relative.string() + "/"};
    for (const std::filesystem::path& written : folders) {
        SCOPED_TRACE(written.string());
        std::ostringstream lines;
        testing::TestHost other{{written}, lines};
        EXPECT_EQ(drawBitmapFile(other, other.directCanvas(), 1, 1, "bmp/green.bmp"), 1);
        EXPECT_EQ(other.screenImage().pixel(2, 2) | 0xFF000000u, 0xFF00FF00u);
        EXPECT_EQ(lines.str().find("message"), std::string::npos);
    }
}

TEST_P(DrawBitmapFileTest, RefusedFilesGiveTheMessageAndTheOthersAreStillDrawn) {
    writePicture("bmp/blue.bmp", 2, 2, 0xFF0000FFu);
    folder.writeFile("bmp/cut.bmp", "BM\x36\x00\x00\x00");
    folder.writeFile("bmp/empty.bmp", "");
    std::filesystem::create_directories(folder.path() / "bmp/folder.bmp");
    for (const char* path : {"bmp/missing.bmp", "bmp/cut.bmp", "bmp/empty.bmp", "bmp/folder.bmp"}) {
        SCOPED_TRACE(path);
        transcript.str("");
        EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 0, 0, path), 0);
        EXPECT_EQ(transcript.str(), "message \"Numira, v1.0\" stop \"Chyba pri načítavaní dát zo súboru.\"\n");
    }
    EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 10, 10, "bmp/blue.bmp"), 1);
    EXPECT_EQ(pixel(11, 11), 0xFF0000FFu);
    EXPECT_EQ(pixel(0, 0), 0xFFFFFFFFu);
}

TEST_P(DrawBitmapFileTest, DrawsAPictureWrittenAgainInTheSameTickAnew) {
    writePicture("bmp/changing.bmp", 1, 1, 0xFFFF0000u);
    drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/changing.bmp");
    writePicture("bmp/changing.bmp", 1, 1, 0xFF00FF00u);
    drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/changing.bmp");
    EXPECT_EQ(pixel(0, 0), 0xFF00FF00u);
}

TEST_P(DrawBitmapFileTest, AnUnchangedPictureIsDecodedOnceAndAChangedOneAtOnce) {
    writePicture("bmp/kept.bmp", 4, 4, 0xFFFF0000u);
    age("bmp/kept.bmp", std::chrono::hours(2));
    const std::size_t readsBefore = pictureCache().reads();
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/kept.bmp"), 1);
    EXPECT_EQ(pictureCache().reads(), readsBefore + 1);

    // Written again in place with the same size: only the modification time differs.
    writePicture("bmp/kept.bmp", 4, 4, 0xFF00FF00u);
    age("bmp/kept.bmp", std::chrono::hours(1));
    drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/kept.bmp");
    EXPECT_EQ(pixel(1, 1), 0xFF00FF00u);

    // Replaced by another file with the same times: the inode differs.
    writePicture("bmp/other.bmp", 4, 4, 0xFF0000FFu);
    std::filesystem::last_write_time(folder.path() / "bmp/other.bmp",
                                     std::filesystem::last_write_time(folder.path() / "bmp/kept.bmp"));
    std::filesystem::rename(folder.path() / "bmp/other.bmp", folder.path() / "bmp/kept.bmp");
    drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/kept.bmp");
    EXPECT_EQ(pixel(1, 1), 0xFF0000FFu);

    // Removed: the message, not the picture kept from before.
    std::filesystem::remove(folder.path() / "bmp/kept.bmp");
    transcript.str("");
    EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/kept.bmp"), 0);
    EXPECT_NE(transcript.str().find("message"), std::string::npos);
}

TEST_P(DrawBitmapFileTest, APictureReplacedBetweenTwoEventsIsDrawnNewAtTheSecond) {
    writePicture("bmp/event.bmp", 2, 2, 0xFFFF0000u);
    age("bmp/event.bmp", std::chrono::hours(2));
    {
        const PictureCache::EventScope event(pictureCache());
        drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/event.bmp");
        drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/event.bmp");
    }
    writePicture("bmp/event.bmp", 2, 2, 0xFF00FF00u);
    age("bmp/event.bmp", std::chrono::hours(1));
    const PictureCache::EventScope event(pictureCache());
    drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/event.bmp");
    EXPECT_EQ(pixel(1, 1), 0xFF00FF00u);
}

// A pointer move leaves a picture the screen shows at the same place without a look
// at its file; whatever it draws over other pixels comes from the file as it is now,
// and so does every paint.
TEST_P(DrawBitmapFileTest, APointerMoveLooksOnlyAtThePicturesItChanges) {
    writePicture("bmp/normal.bmp", 4, 4, 0xFFFF0000u);
    writePicture("bmp/lit.bmp", 4, 4, 0xFF0000FFu);
    age("bmp/normal.bmp", std::chrono::hours(3));
    age("bmp/lit.bmp", std::chrono::hours(3));
    auto move = [&](int x, const char* path) {
        const PictureCache::EventScope event(pictureCache(), PictureCache::Event::PointerMove);
        EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), x, 0, path), 1);
    };
    {
        const PictureCache::EventScope paint(pictureCache());
        drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/normal.bmp");
    }
    std::size_t looks = pictureCache().looks();
    move(0, "bmp/normal.bmp");
    EXPECT_EQ(pictureCache().looks(), looks);
    EXPECT_NE(host.drawnSinceLastPaint().back().find("bmp/normal.bmp"), std::string::npos);

    writePicture("bmp/normal.bmp", 4, 4, 0xFF00FF00u);
    age("bmp/normal.bmp", std::chrono::hours(2));
    move(10, "bmp/normal.bmp");  // not shown there yet
    EXPECT_EQ(pixel(11, 1), 0xFF00FF00u);
    move(0, "bmp/lit.bmp");
    EXPECT_EQ(pixel(1, 1), 0xFF0000FFu);
    looks = pictureCache().looks();
    move(0, "bmp/normal.bmp");  // drawn over by the highlight: drawn new
    // (with notifications the file needs no look: it was looked at after its change)
    if (GetParam() == Changes::LookedAtEveryEvent) {
        EXPECT_GT(pictureCache().looks(), looks);
    }
    EXPECT_EQ(pixel(1, 1), 0xFF00FF00u);

    writePicture("bmp/normal.bmp", 4, 4, 0xFFFFFF00u);
    age("bmp/normal.bmp", std::chrono::hours(1));
    const PictureCache::EventScope paint(pictureCache());
    drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/normal.bmp");
    EXPECT_EQ(pixel(1, 1), 0xFFFFFF00u);
}

TEST_P(DrawBitmapFileTest, PicturesLargerThanTheWindowAreRefused) {
    writePicture("bmp/wide.bmp", 801, 2, 0xFFFF0000u);
    writePicture("bmp/tall.bmp", 2, 601, 0xFFFF0000u);
    writePicture("bmp/window.bmp", 800, 600, 0xFFFF0000u);
    for (const char* path : {"bmp/wide.bmp", "bmp/tall.bmp"}) {
        SCOPED_TRACE(path);
        transcript.str("");
        EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 0, 0, path), 0);
        EXPECT_EQ(transcript.str(), "message \"Numira, v1.0\" stop \"Chyba pri načítavaní dát zo súboru.\"\n");
    }
    EXPECT_EQ(drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/window.bmp"), 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, DrawBitmapFileTest, ::testing::Values(Changes::Notified, Changes::LookedAtEveryEvent),
                         [](const auto& info) { return info.param == Changes::Notified ? "Notified" : "EveryEvent"; });

}  // namespace
}  // namespace numira
