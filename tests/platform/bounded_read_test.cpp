// Bounded reading of data files and pictures: regular files only, up to a limit, and
// never a wait on a FIFO or an endless device.
#include "platform/bounded_read.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace numira {
namespace {

// Gives each test a fresh temporary folder and a 20-second alarm, and takes both away afterwards.
// The tests fill the folder through write() or with FIFOs and links, hand the paths to the bounded
// readers, and compare the error and the bytes that come back.
class BoundedRead : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, so the pattern must be a writable string, and
        // folder can be set only after the call.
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
    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
    std::filesystem::path folder;
};

TEST_F(BoundedRead, ReadsARegularFileUpToTheLimit) {
    // The explicit length keeps the bytes after the NUL: 5 for "line\n", 1 for \0, 1 for \xFF and
    // 4 for " end" make 11.
    const std::string bytes("line\n\0\xFF end", 11);
    const BoundedReadResult read = readFileBounded(write("a.dat", bytes), bytes.size());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(readFileBounded(write("empty.dat", ""), 0).bytes, "");
    // The limit is inclusive: 11 bytes pass with a limit of 11 and an empty file with 0, but a
    // limit of 10 refuses them.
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
    const Case cases[] = {
        {"FIFO without a writer", folder / "fifo", BoundedReadError::NotRegularFile},
        {"link to /dev/zero", folder / "zero", BoundedReadError::NotRegularFile},
        {"folder", folder, BoundedReadError::NotRegularFile},
        {"missing file", folder / "missing", BoundedReadError::OpenFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One MiB is far more than these paths need, so a refusal comes from the kind of file.
        const BoundedReadResult read = readFileBounded(c.path, 1u << 20);
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(read.bytes.empty());
    }
}

TEST_F(BoundedRead, FollowsALinkToARegularFile) {
    write("target.dat", "contents");
    // A relative target is resolved from the link's own folder, not from the working directory.
    std::filesystem::create_symlink("target.dat", folder / "link.dat");
    EXPECT_EQ(readFileBounded(folder / "link.dat", 100).bytes, "contents");
}

// A data file handed over piece by piece: the pieces are the file's bytes in order, none
// longer than a piece, and what readDataFileBounded refuses is refused the same way.
TEST_F(BoundedRead, InPiecesReadsAndRefusesWhatAWholeReadDoes) {
    std::string large;
    // The values run 0, 131, 9, 140 and repeat only after 253 bytes, so lost or swapped pieces
    // show up unless the piece size is a multiple of 253.
    for (std::size_t index = 0; index < kReadPieceBytes * 3 + kReadPieceBytes / 2; ++index)
        large += static_cast<char>(index * 131 % 253);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::filesystem::path path;
        std::uint64_t limit;
        BoundedReadError error;
    };
    const Case cases[] = {
        {"three and a half pieces", write("large.dat", large), large.size(), BoundedReadError::None},
        {"one byte", write("one.dat", "x"), 1, BoundedReadError::None},
        {"an empty file", write("empty.dat", ""), 0, BoundedReadError::None},
        {"a byte above the limit", write("over.dat", large), large.size() - 1, BoundedReadError::TooLarge},
        {"FIFO without a writer", folder / "fifo", 100, BoundedReadError::NotRegularFile},
        {"folder", folder, 100, BoundedReadError::NotRegularFile},
        {"missing file", folder / "missing", 100, BoundedReadError::OpenFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pieces;
        std::size_t longest = 0;
        const BoundedReadResult read = readDataFileInPieces(c.path, c.limit, true, [&](std::string_view piece) {
            pieces += piece;
            longest = std::max(longest, piece.size());
        });
        const BoundedReadResult whole = readDataFileBounded(c.path, c.limit, true);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(whole.error, c.error);
        // Even a successful read leaves bytes empty, because the contents went to the callback.
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_LE(longest, kReadPieceBytes);
        // For a refused file, nothing is demanded of pieces that may have arrived before the
        // refusal.
        if (c.error != BoundedReadError::None) continue;
        EXPECT_EQ(pieces, whole.bytes);
        // Without this check, two absent identities would compare equal below.
        ASSERT_TRUE(read.identity.has_value());
        EXPECT_EQ(read.identity, whole.identity);
        ASSERT_NE(read.held, nullptr);
        EXPECT_EQ(read.held->identity(), whole.identity);
    }
}

}  // namespace
}  // namespace numira
