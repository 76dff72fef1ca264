// A picture whose file, or any folder or link on the way to it, changes between two
// events is drawn from the new file at the second: with changes taken from the
// system's notifications and with every file looked at once per event.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/bmp_writer.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"
#include "ui/bitmap_drawing.h"
#include "ui/picture_cache.h"

namespace numira {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kOld = 0xFFFF0000u;
constexpr std::uint32_t kNew = 0xFF00FF00u;

std::string pictureBytes(std::uint32_t color) {
    auto bytes = encodeBmp(Image(4, 4, color));
    return std::string(bytes->begin(), bytes->end());
}

// The files as the installed pictures have them: written long ago.
const fs::file_time_type kLongAgo = fs::file_time_type::clock::now() - std::chrono::hours(3);

void writePicture(const fs::path& file, std::uint32_t color, fs::file_time_type written = kLongAgo) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << pictureBytes(color);
    fs::last_write_time(file, written);
}

// The same number of bytes written over the file's own, not a new file.
void writeInPlace(const fs::path& file, std::uint32_t color) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream << pictureBytes(color);
}

// Each case: the pictures' folder is reached through the link `pictures` -> `setA`;
// the picture `path` in it is drawn in an event, `change` is made, and the next event
// must draw the new file (or give the message when there is none).
struct ChangeCase {
    const char* name;
    const char* path;
    std::function<void(const fs::path& root)> change;
    bool removed = false;
};

const ChangeCase kChanges[] = {
    {"replaced by a rename, with the same time", "bmp/p.bmp",
     [](const fs::path& root) {
         writePicture(root / "setA/bmp/new.bmp", kNew, fs::last_write_time(root / "setA/bmp/p.bmp"));
         fs::rename(root / "setA/bmp/new.bmp", root / "setA/bmp/p.bmp");
     }},
    {"written in place with the same size", "bmp/p.bmp",
     [](const fs::path& root) {
         writeInPlace(root / "setA/bmp/p.bmp", kNew);
         fs::last_write_time(root / "setA/bmp/p.bmp", kLongAgo + std::chrono::hours(1));
     }},
    {"written in place and its time set back", "bmp/p.bmp",
     [](const fs::path& root) {
         const fs::file_time_type before = fs::last_write_time(root / "setA/bmp/p.bmp");
         writeInPlace(root / "setA/bmp/p.bmp", kNew);
         fs::last_write_time(root / "setA/bmp/p.bmp", before);
     }},
    {"written in place through another name of the same file, its time set back", "bmp/p.bmp",
     [](const fs::path& root) {
         fs::create_directory(root / "elsewhere");
         fs::create_hard_link(root / "setA/bmp/p.bmp", root / "elsewhere/same.bmp");
         const fs::file_time_type before = fs::last_write_time(root / "elsewhere/same.bmp");
         writeInPlace(root / "elsewhere/same.bmp", kNew);
         fs::last_write_time(root / "elsewhere/same.bmp", before);
     }},
    {"deleted", "bmp/p.bmp", [](const fs::path& root) { fs::remove(root / "setA/bmp/p.bmp"); }, true},
    {"its subfolder renamed away and another put in its place", "bmp/sub/p.bmp",
     [](const fs::path& root) {
         fs::rename(root / "setA/bmp/sub", root / "setA/bmp/gone");
         writePicture(root / "setA/bmp/sub/p.bmp", kNew, fs::last_write_time(root / "setA/bmp/gone/p.bmp"));
     }},
    {"the link to the folder pointed at another", "bmp/p.bmp",
     [](const fs::path& root) {
         writePicture(root / "setB/bmp/p.bmp", kNew, fs::last_write_time(root / "setA/bmp/p.bmp"));
         fs::create_directory_symlink("setB", root / "pictures.new");
         fs::rename(root / "pictures.new", root / "pictures");
     }},
    {"the folder renamed away and another put in its place", "bmp/p.bmp",
     [](const fs::path& root) {
         fs::rename(root / "setA", root / "setGone");
         writePicture(root / "setA/bmp/p.bmp", kNew, fs::last_write_time(root / "setGone/bmp/p.bmp"));
     }},
    {"a picture that is a link, pointed at another file", "bmp/link.bmp",
     [](const fs::path& root) {
         fs::remove(root / "setA/bmp/link.bmp");
         fs::create_symlink("other.bmp", root / "setA/bmp/link.bmp");
     }},
    {"the file a picture's link leads to replaced in its own folder", "bmp/far.bmp",
     [](const fs::path& root) {
         writePicture(root / "store/new.bmp", kNew, fs::last_write_time(root / "store/p.bmp"));
         fs::rename(root / "store/new.bmp", root / "store/p.bmp");
     }},
    {"a folder on the way to the file a link leads to replaced", "bmp/far.bmp",
     [](const fs::path& root) {
         fs::rename(root / "store", root / "storeGone");
         writePicture(root / "store/p.bmp", kNew, fs::last_write_time(root / "storeGone/p.bmp"));
     }},
};

enum class Changes { Notified, LookedAtEveryEvent };

class PictureChangeTest : public ::testing::TestWithParam<Changes> {
protected:
    void SetUp() override {
        testing::ensureQtApplication();
        pictureCache().useNotifications(GetParam() == Changes::Notified);
    }
    void TearDown() override { pictureCache().useNotifications(true); }

    // setA/bmp/{p,other}.bmp, setA/bmp/sub/p.bmp, store/p.bmp, links setA/bmp/link.bmp
    // -> p.bmp, setA/bmp/far.bmp -> ../../store/p.bmp and pictures -> setA.
    static fs::path makeFolder(const testing::WorkDir& work) {
        const fs::path root = work.path() / "pictures-case";
        writePicture(root / "setA/bmp/p.bmp", kOld);
        writePicture(root / "setA/bmp/other.bmp", kNew);
        writePicture(root / "setA/bmp/sub/p.bmp", kOld);
        writePicture(root / "store/p.bmp", kOld);
        fs::create_symlink("p.bmp", root / "setA/bmp/link.bmp");
        fs::create_symlink("../../store/p.bmp", root / "setA/bmp/far.bmp");
        fs::create_directory_symlink("setA", root / "pictures");
        return root;
    }

    // Whether the notifications are in use where the case asks for them: a machine
    // whose temporary folder does not report every change looks at every file.
    bool watchingAsAsked() const { return GetParam() != Changes::Notified || pictureCache().watchesFolder(); }

    // Draws a picture at the corner in an event of its own.
    static int drawInOwnEvent(testing::TestHost& host, std::string_view path) {
        const PictureCache::EventScope event(pictureCache());
        return drawBitmapFile(host, host.directCanvas(), 0, 0, path);
    }
};

TEST_P(PictureChangeTest, APictureChangedBetweenEventsIsDrawnNewAtTheNext) {
    for (const ChangeCase& change : kChanges) {
        SCOPED_TRACE(change.name);
        testing::WorkDir work;
        const fs::path root = makeFolder(work);
        std::ostringstream transcript;
        testing::TestHost host{{root / "pictures"}, transcript};
        auto draw = [&] { return drawInOwnEvent(host, change.path); };
        ASSERT_EQ(draw(), 1);
        ASSERT_EQ(draw(), 1);  // kept: the next events use the decoded picture
        if (!watchingAsAsked()) GTEST_SKIP() << "no notifications for the temporary folder here";
        EXPECT_EQ(host.screenImage().pixel(1, 1) | 0xFF000000u, kOld);

        change.change(root);
        transcript.str("");
        if (change.removed) {
            EXPECT_EQ(draw(), 0);
            EXPECT_NE(transcript.str().find("message"), std::string::npos);
        } else {
            EXPECT_EQ(draw(), 1);
            EXPECT_EQ(host.screenImage().pixel(1, 1) | 0xFF000000u, kNew);
            EXPECT_EQ(transcript.str().find("message"), std::string::npos);
        }
    }
}

// What the notifications are for: an unchanged picture is not looked at again, while
// one next to it that changed is.
TEST_P(PictureChangeTest, OnlyAChangedPictureIsLookedAtAgain) {
    testing::WorkDir work;
    const fs::path root = makeFolder(work);
    std::ostringstream transcript;
    testing::TestHost host{{root / "pictures"}, transcript};
    auto drawBoth = [&] {
        const PictureCache::EventScope event(pictureCache());
        drawBitmapFile(host, host.directCanvas(), 0, 0, "bmp/p.bmp");
        drawBitmapFile(host, host.directCanvas(), 10, 0, "bmp/sub/p.bmp");
    };
    drawBoth();
    if (!watchingAsAsked()) GTEST_SKIP() << "no notifications for the temporary folder here";
    std::size_t looks = pictureCache().looks();
    drawBoth();
    EXPECT_EQ(pictureCache().looks() - looks, GetParam() == Changes::Notified ? 0u : 2u);

    writeInPlace(root / "setA/bmp/sub/p.bmp", kNew);
    looks = pictureCache().looks();
    drawBoth();
    EXPECT_EQ(pictureCache().looks() - looks, GetParam() == Changes::Notified ? 1u : 2u);
    EXPECT_EQ(host.screenImage().pixel(11, 1) | 0xFF000000u, kNew);
    EXPECT_EQ(host.screenImage().pixel(1, 1) | 0xFF000000u, kOld);
}

// More notifications than the system keeps: the change that was lost is still seen,
// since every picture is looked at again after the loss.
TEST_P(PictureChangeTest, AChangeLostInAFullQueueIsStillDrawn) {
    std::ifstream limitFile("/proc/sys/fs/inotify/max_queued_events");
    long limit = 0;
    if (!(limitFile >> limit) || limit > 200'000) GTEST_SKIP() << "the queue's limit is not known or too large";
    testing::WorkDir work;
    const fs::path root = makeFolder(work);
    std::ostringstream transcript;
    testing::TestHost host{{root / "pictures"}, transcript};
    auto draw = [&] { return drawInOwnEvent(host, "bmp/p.bmp"); };
    draw();
    if (!watchingAsAsked()) GTEST_SKIP() << "no notifications for the temporary folder here";
    // Two files touched in turn: the system merges only repeats of the last notification.
    const fs::path first = root / "setA/bmp/one", second = root / "setA/bmp/two";
    std::ofstream(first).put('1');
    std::ofstream(second).put('2');
    for (long touch = 0; touch <= limit / 2 + 1; ++touch) {
        fs::last_write_time(first, kLongAgo);
        fs::last_write_time(second, kLongAgo);
    }
    const fs::file_time_type before = fs::last_write_time(root / "setA/bmp/p.bmp");
    writeInPlace(root / "setA/bmp/p.bmp", kNew);
    fs::last_write_time(root / "setA/bmp/p.bmp", before);
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(host.screenImage().pixel(1, 1) | 0xFF000000u, kNew);
}

// A file system mounted over a folder on the way gives no notification of the files
// it hides: the change of the mounts makes every picture be looked at again. Mounted
// in a mount table of this test's own, which nothing else sees.
TEST_P(PictureChangeTest, AFileSystemMountedOnTheWayIsSeen) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount table of its own for this test";
    // The notifications are set up anew within this mount table.
    pictureCache().useNotifications(GetParam() == Changes::Notified);
    testing::WorkDir work;
    const fs::path root = makeFolder(work);
    std::ostringstream transcript;
    testing::TestHost host{{root / "pictures"}, transcript};
    auto draw = [&] { return drawInOwnEvent(host, "bmp/sub/p.bmp"); };
    draw();
    draw();
    if (!watchingAsAsked()) GTEST_SKIP() << "no notifications for the temporary folder here";
    const fs::path sub = root / "setA/bmp/sub";
    const fs::file_time_type before = fs::last_write_time(sub / "p.bmp");
    ASSERT_EQ(::mount("numira-test", sub.c_str(), "tmpfs", 0, "size=1m"), 0);
    writePicture(sub / "p.bmp", kNew, before);
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(host.screenImage().pixel(1, 1) | 0xFF000000u, kNew);
    ::umount2(sub.c_str(), MNT_DETACH);
}

INSTANTIATE_TEST_SUITE_P(Changes, PictureChangeTest, ::testing::Values(Changes::Notified, Changes::LookedAtEveryEvent),
                         [](const auto& info) { return info.param == Changes::Notified ? "Notified" : "EveryEvent"; });

}  // namespace
}  // namespace numira
