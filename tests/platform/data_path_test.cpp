// Which links of a data folder are followed: only those nobody else can plant or
// change, leading to the running user's own file.
#include "platform/data_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace numira {
namespace {

// Only has to differ from the user running the test; chown takes the bare number, so no such
// account is needed.
constexpr uid_t kOtherUser = 65534;  // nobody

class DataPath : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-path-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // DATA gets mode 0755 explicitly below, so the rows that count it as private do not depend
        // on the umask.
        std::filesystem::create_directory(root / "DATA");
        std::filesystem::create_directory(root / "home");
        ::chmod((root / "DATA").c_str(), 0755);
        std::ofstream(root / "home" / "real.dat") << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(DataPath, FollowsOnlyLinksNobodyElseCanPlant) {
    struct Case {
        const char* what;
        // Receives the root as an argument because the loop makes a new one for each row.
        std::function<void(const std::filesystem::path& root)> arrange;
        bool needsRoot;  // changes the owner of a file
        bool followed;
    };
    // Builds a link that would be followed as it stands. Most refused rows start from it and
    // change one thing, so that one thing explains the refusal.
    const auto link = [](const std::filesystem::path& root) {
        std::filesystem::create_symlink(root / "home" / "real.dat", root / "DATA" / "users.dat");
    };
    // The two flags at the end of a row are needsRoot and followed. A missing file is accepted,
    // while a link to a missing file is not.
    const Case cases[] = {
        {"a plain file", [](const auto& r) { std::ofstream(r / "DATA" / "users.dat") << "x"; }, false, true},
        {"a missing file", [](const auto&) {}, false, true},
        {"a link in a private folder", link, false, true},
        {"a relative link through another link",
         [](const auto& r) {
             std::filesystem::create_symlink("../home/real.dat", r / "DATA" / "middle.dat");
             std::filesystem::create_symlink("middle.dat", r / "DATA" / "users.dat");
         },
         false, true},
        {"a link in a folder the group can write",
         [&](const auto& r) {
             link(r);
             ::chmod((r / "DATA").c_str(), 02775);
         },
         false, false},
        {"a link in a folder everybody can write",
         [&](const auto& r) {
             // The sticky bit stops users from removing each other's files, but anyone can still
             // add a name, so the folder counts as shared.
             link(r);
             ::chmod((r / "DATA").c_str(), 01777);
         },
         false, false},
        {"a link to nothing (it would create the file)",
         [](const auto& r) { std::filesystem::create_symlink(r / "home" / ".bash_profile", r / "DATA" / "users.dat"); },
         false, false},
        {"a chain whose second link lies in a shared folder",
         [](const auto& r) {
             // DATA keeps its mode 0755 here and the first link alone would pass; the folder of
             // every further link has to be checked too.
             std::filesystem::create_directory(r / "shared");
             ::chmod((r / "shared").c_str(), 0777);
             std::filesystem::create_symlink(r / "home" / "real.dat", r / "shared" / "users.dat");
             std::filesystem::create_symlink(r / "shared" / "users.dat", r / "DATA" / "users.dat");
         },
         false, false},
        {"a loop of links",
         [](const auto& r) {
             // The two links point at each other, so following them must stop by itself.
             std::filesystem::create_symlink("b.dat", r / "DATA" / "users.dat");
             std::filesystem::create_symlink("users.dat", r / "DATA" / "b.dat");
         },
         false, false},
        {"a link of another user",
         [&](const auto& r) {
             link(r);
             // lchown changes the link itself, where chown would follow it and change the target.
             ASSERT_EQ(::lchown((r / "DATA" / "users.dat").c_str(), kOtherUser, kOtherUser), 0);
         },
         true, false},
        {"a target of another user",
         [&](const auto& r) {
             link(r);
             ASSERT_EQ(::chown((r / "home" / "real.dat").c_str(), kOtherUser, kOtherUser), 0);
         },
         true, false},
        {"a folder of another user",
         [&](const auto& r) {
             link(r);
             // The mode stays 0755, so the owner alone decides this row.
             ASSERT_EQ(::chown((r / "DATA").c_str(), kOtherUser, kOtherUser), 0);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;  // only root can give a file away
        // All rows share one test body, so the fixture is rebuilt by hand. TearDown comes first
        // because SetUp overwrites root, and the old folder could then no longer be found and
        // removed.
        TearDown();
        SetUp();
        c.arrange(root);
        const DataFileLocation location = locateDataFile(root / "DATA" / "users.dat");
        EXPECT_EQ(location.trusted, c.followed);
        // A refused location carries no path, so a caller cannot go on to open it by mistake.
        if (!c.followed) {
            EXPECT_TRUE(location.file.empty());
        }
    }
}

TEST_F(DataPath, AFollowedLinkLeadsToItsTarget) {
    std::filesystem::create_symlink("../home/real.dat", root / "DATA" / "users.dat");
    const DataFileLocation location = locateDataFile(root / "DATA" / "users.dat");
    ASSERT_TRUE(location.trusted);
    // Compares the files themselves and not the spelling of their paths, so a result that still
    // contains ".." would also match.
    EXPECT_TRUE(std::filesystem::equivalent(location.file, root / "home" / "real.dat"));
}

}  // namespace
}  // namespace numira
