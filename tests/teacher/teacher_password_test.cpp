// The teacher's password file: missing, set, checked, refused when damaged; one line,
// owner-only, written under the DATA/ lock.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "platform/file_lock.h"
#include "support/work_dir.h"
#include "teacher/teacher_password.h"
#include "users/password_hash.h"

namespace numira {
namespace {

using testing::WorkDir;

// Writes, reads and checks the teacher's password against a real DATA/ucitel.dat in the test's own
// folder. Reading returns a value with a state, and matching takes that value instead of a path,
// so one reading can be tried with several passwords. SetUp sets the hash cost before anything is
// hashed and creates the default data files that the writing and the lock rely on.
class TeacherPasswordTest : public ::testing::Test {
protected:
    void SetUp() override {
        setPasswordHashCostForTests();
        folder.writeDefaultDataFiles();
    }
    WorkDir folder;
};

TEST_F(TeacherPasswordTest, MissingUntilSetThenOnlyThePasswordMatches) {
    EXPECT_EQ(readTeacherPassword(folder.path()).state, TeacherPasswordState::Missing);
    // A missing file must not act as an empty password.
    EXPECT_FALSE(teacherPasswordMatches(readTeacherPassword(folder.path()), ""));

    ASSERT_EQ(writeTeacherPassword(folder.path(), "Zborovňa 7"), TeacherPasswordWrite::Written);
    const TeacherPassword stored = readTeacherPassword(folder.path());
    ASSERT_EQ(stored.state, TeacherPasswordState::Set);
    EXPECT_TRUE(teacherPasswordMatches(stored, "Zborovňa 7"));
    EXPECT_FALSE(teacherPasswordMatches(stored, "zborovňa 7"));
    EXPECT_FALSE(teacherPasswordMatches(stored, ""));

    const std::string bytes = folder.readFile("DATA/ucitel.dat");
    EXPECT_TRUE(bytes.starts_with("$argon2id$")) << bytes;
    // The first line break is also the last byte, which proves both that it is there and that no
    // second line follows.
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1) << "one line";
    EXPECT_EQ(bytes.find("Zborovňa"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((folder.path() / "DATA/ucitel.dat").c_str(), &info), 0);
    // The mask drops the file type bits from the mode; 0600 leaves reading and writing to the
    // owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(TeacherPasswordTest, ASecondWriteReplacesThePassword) {
    ASSERT_EQ(writeTeacherPassword(folder.path(), "prve"), TeacherPasswordWrite::Written);
    // The second write must replace the line: a file with two hashes counts as damaged, as the
    // cases below show.
    ASSERT_EQ(writeTeacherPassword(folder.path(), "druhe"), TeacherPasswordWrite::Written);
    const TeacherPassword stored = readTeacherPassword(folder.path());
    EXPECT_TRUE(teacherPasswordMatches(stored, "druhe"));
    EXPECT_FALSE(teacherPasswordMatches(stored, "prve"));
}

TEST_F(TeacherPasswordTest, AnEmptyPasswordIsNotWritten) {
    // Refused before a file is created, so the state stays Missing and a password can still be
    // set.
    EXPECT_EQ(writeTeacherPassword(folder.path(), ""), TeacherPasswordWrite::Empty);
    EXPECT_FALSE(folder.exists("DATA/ucitel.dat"));
}

TEST_F(TeacherPasswordTest, AFileThatHoldsNoHashMatchesNothing) {
    // A real hash, so that the last two cases fail by their shape alone: one valid line too many,
    // and a line cut after 40 characters whose beginning is intact.
    const std::string plainHash = *hashPassword("x");
    const std::pair<const char*, std::string> cases[] = {
        {"plain text", "tajne\n"},
        {"empty", ""},
        {"Argon2i, not Argon2id", "$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNoaGFzaA\n"},
        {"two lines", plainHash + "\n" + plainHash + "\n"},
        {"cut hash", plainHash.substr(0, 40) + "\n"},
    };
    for (const auto& [what, bytes] : cases) {
        folder.writeFile("DATA/ucitel.dat", bytes);
        const TeacherPassword stored = readTeacherPassword(folder.path());
        EXPECT_EQ(stored.state, TeacherPasswordState::Damaged) << what;
        // "tajne" is exactly the text of the first case: a damaged file is not compared as plain
        // text.
        EXPECT_FALSE(teacherPasswordMatches(stored, "tajne")) << what;
    }
}

TEST_F(TeacherPasswordTest, AFolderInPlaceOfTheFileIsUnreadable) {
    // The name is taken but cannot be read as a file, which is reported apart from Missing and
    // Damaged.
    std::filesystem::create_directory(folder.path() / "DATA/ucitel.dat");
    EXPECT_EQ(readTeacherPassword(folder.path()).state, TeacherPasswordState::Unreadable);
}

TEST_F(TeacherPasswordTest, WaitsForTheDataLock) {
    // A short wait, so the locked attempt gives up quickly.
    setDataLockTimeout(std::chrono::milliseconds(50));
    {
        // The lock lives as long as this block; the write after it succeeds because leaving the
        // block has released it.
        const std::optional<DataFolderLock> held = DataFolderLock::acquire(folder.path() / "DATA");
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(writeTeacherPassword(folder.path(), "heslo"), TeacherPasswordWrite::Locked);
    }
    EXPECT_EQ(writeTeacherPassword(folder.path(), "heslo"), TeacherPasswordWrite::Written);
    // The timeout is not part of the fixture and outlasts the test, so it is set to 0 for those
    // that follow.
    setDataLockTimeout(std::chrono::milliseconds(0));
}

}  // namespace
}  // namespace numira
