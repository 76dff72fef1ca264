// Atomic replacement of data files: success replaces the contents, a failure between
// writing the temporary file and the rename leaves the old file whole, and no
// temporary file is left behind either way.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace numira {
namespace {

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder / "users.dat";
    }
    void TearDown() override {
        setAtomicWriteFault(nullptr);
        std::filesystem::remove_all(folder);
    }

    static std::string contentsOf(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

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
    setAtomicWriteFault([&](const std::filesystem::path& temporary) {
        seenTemporary = temporary;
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
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(contentsOf(path), "new");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"users.dat"});
}

TEST_F(AtomicFile, MissingFolderIsAnOpenFailure) {
    EXPECT_EQ(writeFileAtomically(folder / "DATA" / "users.dat", "x"), AtomicWriteResult::OpenFailed);
    EXPECT_TRUE(filesInFolder().empty());
}

TEST_F(AtomicFile, RenameOntoAFolderFailsAndCleansUp) {
    std::filesystem::create_directory(path);
    std::ofstream(path / "inside") << "kept";
    EXPECT_EQ(writeFileAtomically(path, "x"), AtomicWriteResult::RenameFailed);
    EXPECT_EQ(contentsOf(path / "inside"), "kept");
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{"users.dat"});
}

}  // namespace
}  // namespace numira
