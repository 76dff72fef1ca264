// Atomic replacement of data files: success replaces the contents, a failure between
// writing the temporary file and the rename leaves the old file whole, and no
// temporary file is left behind either way.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace numira {
namespace {

// Each test gets a fresh folder, so it can compare the complete list of files, and any temporary
// file left behind shows up in it.
class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so the string must be modifiable and
        // afterwards holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder / "users.dat";
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference, and those are gone by now, so
        // the hook has to be cleared.
        setAtomicWriteFault(nullptr);
        std::filesystem::remove_all(folder);
    }

    static std::string contentsOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Lists hidden names too, which matters because temporary files begin with a dot. The order of
    // the entries is unspecified, so compare only lists of at most one name.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path folder;
    std::filesystem::path path;
};

TEST_F(AtomicFile, CreatesAndReplacesTheFile) {
    ASSERT_EQ(writeFileAtomically(path, "first"), AtomicWriteResult::Written);
    EXPECT_EQ(contentsOf(path), "first");
    // The length is given because the text holds a zero byte: 6 + 1 + 4 + 1 + 5 = 17. Without it
    // the string would end after "second".
    ASSERT_EQ(writeFileAtomically(path, std::string("second\0with\nbytes", 17)), AtomicWriteResult::Written);
    EXPECT_EQ(contentsOf(path), std::string("second\0with\nbytes", 17));
    ASSERT_EQ(writeFileAtomically(path, ""), AtomicWriteResult::Written);
    EXPECT_EQ(contentsOf(path), "");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"users.dat"});
}

TEST_F(AtomicFile, FaultBeforeTheRenameKeepsTheOldFile) {
    ASSERT_EQ(writeFileAtomically(path, "old contents"), AtomicWriteResult::Written);

    std::filesystem::path seenTemporary;
    std::string temporaryContents;
    // The hook gets the path of the temporary file just before the rename. Returning true makes
    // the write fail at that point; returning false lets it go on.
    setAtomicWriteFault([&](const std::filesystem::path& temporary) {
        seenTemporary = temporary;
        // The contents must be read inside the hook, since the temporary file is gone once the
        // write returns.
        temporaryContents = contentsOf(temporary);
        return true;
    });
    EXPECT_EQ(writeFileAtomically(path, "new contents"), AtomicWriteResult::WriteFailed);

    // The fault came after the new contents were complete in a file beside the old one.
    EXPECT_EQ(seenTemporary.parent_path(), folder);
    EXPECT_NE(seenTemporary, path);
    EXPECT_EQ(temporaryContents, "new contents");
    EXPECT_EQ(contentsOf(path), "old contents");
    EXPECT_FALSE(std::filesystem::exists(seenTemporary));
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"users.dat"});
}

TEST_F(AtomicFile, FaultWhenNoFileExistedCreatesNothing) {
    setAtomicWriteFault([](const std::filesystem::path&) { return true; });
    EXPECT_EQ(writeFileAtomically(path, "new"), AtomicWriteResult::WriteFailed);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(AtomicFile, FaultThatLetsTheWriteGoOn) {
    ASSERT_EQ(writeFileAtomically(path, "old"), AtomicWriteResult::Written);
    int calls = 0;
    setAtomicWriteFault([&](const std::filesystem::path&) {
        ++calls;
        return false;
    });
    EXPECT_EQ(writeFileAtomically(path, "new"), AtomicWriteResult::Written);
    // One write calls the hook exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(contentsOf(path), "new");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"users.dat"});
}

TEST_F(AtomicFile, MissingFolderIsAnOpenFailure) {
    // The write does not create missing parent folders.
    EXPECT_EQ(writeFileAtomically(folder / "DATA" / "users.dat", "x"), AtomicWriteResult::OpenFailed);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(AtomicFile, RenameOntoAFolderFailsAndCleansUp) {
    // A folder stands where the file should go. The temporary file can still be written beside it,
    // so the failure comes only at the rename, which cannot put a file in place of a folder.
    std::filesystem::create_directory(path);
    std::ofstream(path / "inside") << "kept";
    EXPECT_EQ(writeFileAtomically(path, "x"), AtomicWriteResult::RenameFailed);
    EXPECT_EQ(contentsOf(path / "inside"), "kept");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"users.dat"});
}

TEST_F(AtomicFile, KeepsTheModeOfTheOldFileAndCreatesNewFilesOwnerOnly) {
    // With a mask of 0 no bits are taken away, so the 0600 found below comes from the write itself
    // and 0664 can survive.
    const mode_t oldMask = ::umask(0);
    ASSERT_EQ(writeFileAtomically(path, "new"), AtomicWriteResult::Written);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Even a read-only file (0444) is replaced, because a rename needs write permission on the
    // folder and not on the old file.
    for (const mode_t mode : {0600, 0444, 0640, 0664}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // The text changes with each mode, written in decimal (0600 gives "again 384"), so
        // contents left from the round before cannot pass.
        ASSERT_EQ(writeFileAtomically(path, "again " + std::to_string(mode)), AtomicWriteResult::Written);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(contentsOf(path), "again " + std::to_string(mode));
    }
    ::umask(oldMask);
}

// A data file that is a link is written through to its target, in the target's
// folder; the link stays a link.
TEST_F(AtomicFile, WritesThroughSymbolicLinks) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::ofstream(elsewhere / "real.dat") << "old";
    ::chmod((elsewhere / "real.dat").c_str(), 0600);
    // A relative link is resolved from the folder it lies in. The chain is users.dat, then
    // middle.dat by an absolute path, then elsewhere/real.dat by a relative one.
    std::filesystem::create_symlink("elsewhere/real.dat", folder / "middle.dat");
    std::filesystem::create_symlink(folder / "middle.dat", path);

    std::filesystem::path seenTemporary;
    setAtomicWriteFault([&](const std::filesystem::path& temporary) {
        seenTemporary = temporary;
        return false;
    });
    ASSERT_EQ(writeFileAtomically(path, "new"), AtomicWriteResult::Written);
    // The temporary file must lie beside the final target: a rename works only within one file
    // system, and renaming onto users.dat would replace the link itself.
    EXPECT_EQ(seenTemporary.parent_path(), elsewhere);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "middle.dat"));
    EXPECT_EQ(contentsOf(elsewhere / "real.dat"), "new");
    EXPECT_EQ(contentsOf(path), "new");
    EXPECT_EQ(std::filesystem::status(elsewhere / "real.dat").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// What a killed write leaves behind is removed; other files that only look alike stay,
// and so do files beside a link (a write goes to the link's target, never beside it).
TEST_F(AtomicFile, LeftoverTemporaryFilesAreRemoved) {
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::ofstream(elsewhere / "skore.dat") << "scores";
    std::filesystem::create_symlink(elsewhere / "skore.dat", folder / "skore.dat");
    std::ofstream(path) << "accounts";
    // The shape that is removed is a dot, the data file's name, another dot and exactly six
    // characters.
    const char* leftovers[] = {".users.dat.Ab12Cd", ".users.dat.XXXXXX", "elsewhere/.skore.dat.q1w2e3"};
    // Each near miss breaks one part of that shape: eight or five characters at the end, no
    // leading dot, or no dot after the name. The last one, .skore.dat.zzzzzz, has the right shape
    // but lies beside the link instead of beside its target.
    const char* kept[] = {"users.dat",         ".users.dat.toolong7", ".users.dat.short",   "users.dat.Ab12Cd",
                          ".lock",             ".users.datAb12Cd1",   "elsewhere/skore.dat", ".skore.dat.zzzzzz"};
    for (const char* name : leftovers) std::ofstream(folder / name) << "copy";
    // The two real data files are in this list as well and already exist; opening them again would
    // empty them.
    for (const char* name : kept)
        if (!std::filesystem::exists(folder / name)) std::ofstream(folder / name) << "keep";

    // Two leftovers lie beside users.dat and one beside the target of the skore.dat link, which
    // makes 3.
    EXPECT_EQ(removeLeftoverTemporaryFiles({path, folder / "skore.dat"}), 3);
    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(contentsOf(path), "accounts");
}

}  // namespace
}  // namespace numira
