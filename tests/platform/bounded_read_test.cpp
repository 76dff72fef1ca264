// Bounded reading of data files and pictures: regular files only, up to a limit, and
// never a wait on a FIFO or an endless device.
#include "platform/bounded_read.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace numira {
namespace {

class BoundedRead : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-read-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // A read that waits on the FIFO would hang the test: the alarm ends it instead.
        ::alarm(20);
    }
    void TearDown() override {
        ::alarm(0);
        std::filesystem::remove_all(folder);
    }
    // The temporary stream is closed at the end of its statement, so the bytes are in the file
    // before the path is returned.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    std::filesystem::path folder;
};

TEST_F(BoundedRead, ReadsARegularFileUpToTheLimit) {
    // Eleven bytes, with a zero and a non-ASCII byte among them. The space after \xFF ends the
    // escape; an "e" directly behind it would be read as another hex digit.
    const std::string bytes("line\n\0\xFF end", 11);
    // The limit is inclusive: 11 bytes pass with a limit of 11. With a limit of 10 the result is
    // an error, not the first 10 bytes.
    const BoundedReadResult read = readFileBounded(write("a.dat", bytes), bytes.size());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(readFileBounded(write("empty.dat", ""), 0).bytes, "");
    EXPECT_EQ(readFileBounded(write("b.dat", bytes), bytes.size() - 1).error, BoundedReadError::TooLarge);
}

TEST_F(BoundedRead, RefusesWhatIsNoRegularFile) {
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    struct Case {
        const char* what;
        std::filesystem::path path;
        BoundedReadError error;
    };
    // The kind of the link's target counts, so /dev/zero is refused for what it is and not as
    // TooLarge. An ordinary blocking open of the FIFO would wait for a writer.
    const Case cases[] = {
        {"FIFO without a writer", folder / "fifo", BoundedReadError::NotRegularFile},
        {"link to /dev/zero", folder / "zero", BoundedReadError::NotRegularFile},
        {"folder", folder, BoundedReadError::NotRegularFile},
        {"missing file", folder / "missing", BoundedReadError::OpenFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BoundedReadResult read = readFileBounded(c.path, 1u << 20);
        EXPECT_EQ(read.error, c.error);
        // A failed read hands back no partial bytes.
        EXPECT_TRUE(read.bytes.empty());
    }
}

TEST_F(BoundedRead, FollowsALinkToARegularFile) {
    write("target.dat", "contents");
    // Together with the /dev/zero row this shows that a link as such is no reason for refusal.
    std::filesystem::create_symlink("target.dat", folder / "link.dat");
    EXPECT_EQ(readFileBounded(folder / "link.dat", 100).bytes, "contents");
}

}  // namespace
}  // namespace numira
