// New data files, the lock and temporary files take their folder's sharing: owner only
// in a private folder; group read and write, and the folder's group, in a group-shared
// set-group-id folder (whatever the umask). Files that exist keep their mode.
#include "platform/folder_sharing.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/new_data_file.h"

namespace numira {
namespace {

// Checks the mode and group that the lock, an atomically written file and a newly created data
// file take from their folder. The fixture gives each test its own temporary folder and a known
// umask, then restores the old one, since a umask belongs to the whole process. One test tries
// folder modes under two umasks; the other starts from existing files and expects their modes to
// survive.
constexpr gid_t kOtherGroup = 65534;  // nogroup

class FolderModes : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-share-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        oldMask = ::umask(022);
    }
    void TearDown() override {
        ::umask(oldMask);
        std::filesystem::remove_all(folder);
    }

    static struct stat statOf(const std::filesystem::path& path) {
        struct stat info {};
        // lstat looks at a link itself, not its target. On failure the test is marked failed and a
        // zeroed struct goes back.
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info;
    }

    std::filesystem::path folder;
    mode_t oldMask = 022;
};

TEST_F(FolderModes, NewFilesTakeTheFoldersSharing) {
    struct Case {
        const char* what;
        mode_t folderMode;
        bool groupShared;
    };
    const Case cases[] = {
        {"a private folder", 0700, false},
        {"a folder others may read", 0755, false},
        {"a group-writable folder that does not hand its group down", 0770, false},
        {"a class folder: group-writable, set-group-id", 02770, true},
    };
    // Only root may hand a folder to a group it is not in; other users take their own effective
    // group, which chown accepts.
    const gid_t group = ::geteuid() == 0 ? kOtherGroup : ::getegid();
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        ::umask(mask);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", umask " + std::to_string(mask));
            const std::filesystem::path data = folder / "DATA";
            std::filesystem::remove_all(data);
            std::filesystem::create_directory(data);
            // The group comes before the mode: for an unprivileged caller outside the folder's
            // group, chmod would drop the set-group-id bit.
            ASSERT_EQ(::chown(data.c_str(), static_cast<uid_t>(-1), group), 0);
            ASSERT_EQ(::chmod(data.c_str(), c.folderMode), 0);
            const FolderSharing sharing = folderSharing(data);
            EXPECT_EQ(sharing.fileMode, c.groupShared ? 0660u : 0600u);

            // The temporary lock is let go at the end of this statement, but its file stays for
            // the checks below.
            ASSERT_TRUE(DataFolderLock::acquire(data).has_value());
            ASSERT_EQ(writeFileAtomically(data / "users.dat", "accounts"), AtomicWriteResult::Written);
            ASSERT_EQ(createDataFile(data / "skore.dat", "scores"), CreateDataFileResult::Created);
            for (const char* name : {".lock", "users.dat", "skore.dat"}) {
                SCOPED_TRACE(name);
                const struct stat info = statOf(data / name);
                // Umask 077 alone would cut 0660 down to 0600, so finding 0660 shows that the
                // umask did not decide.
                EXPECT_EQ(info.st_mode & 07777, c.groupShared ? 0660u : 0600u);
                if (c.groupShared) {
                    EXPECT_EQ(info.st_gid, group);
                }
            }
        }
    }
}

TEST_F(FolderModes, FilesThatExistKeepTheirMode) {
    const std::filesystem::path data = folder / "DATA";
    std::filesystem::create_directory(data);
    ASSERT_EQ(::chmod(data.c_str(), 02770), 0);
    std::ofstream(data / "users.dat") << "old";
    std::ofstream(data / ".lock") << "";
    ASSERT_EQ(::chmod((data / "users.dat").c_str(), 0640), 0);
    // Neither 0640 nor 0666 is the 0660 a new file gets in this folder, so a mode taken from it
    // would show.
    ASSERT_EQ(::chmod((data / ".lock").c_str(), 0666), 0);
    ASSERT_TRUE(DataFolderLock::acquire(data).has_value());
    ASSERT_EQ(writeFileAtomically(data / "users.dat", "new"), AtomicWriteResult::Written);
    EXPECT_EQ(statOf(data / "users.dat").st_mode & 07777, 0640u);
    EXPECT_EQ(statOf(data / ".lock").st_mode & 07777, 0666u);
    EXPECT_EQ(createDataFile(data / "users.dat", "other"), CreateDataFileResult::Exists);
    std::ifstream in(data / "users.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
}

}  // namespace
}  // namespace numira
