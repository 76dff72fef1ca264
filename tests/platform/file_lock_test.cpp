// The DATA/ lock: exclusive between holders, also in one process; released when its
// holder lets go or dies; a holder that keeps it makes the others give up in time.
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace numira {
namespace {

using namespace std::chrono_literals;

class FileLock : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "numira-lock-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ::alarm(30);  // the deadline of every wait below
    }
    void TearDown() override {
        ::alarm(0);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(FileLock, OneHolderAtATimeInOneProcess) {
    std::optional<DataFolderLock> first = DataFolderLock::acquire(folder, 50ms);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(std::filesystem::exists(folder / ".lock"));
    EXPECT_FALSE(DataFolderLock::acquire(folder, 50ms).has_value());
    first.reset();
    EXPECT_TRUE(DataFolderLock::acquire(folder, 50ms).has_value());
}

TEST_F(FileLock, AMissingFolderGivesNoLock) {
    EXPECT_FALSE(DataFolderLock::acquire(folder / "DATA", 50ms).has_value());
}

// Another process takes the lock and is then killed: the system releases its lock.
TEST_F(FileLock, ReleasedWhenTheHoldingProcessIsKilled) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        std::optional<DataFolderLock> held = DataFolderLock::acquire(folder, 1000ms);
        const char state = held ? 'y' : 'n';
        if (::write(ready[1], &state, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(state, 'y');
    EXPECT_FALSE(DataFolderLock::acquire(folder, 100ms).has_value());
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(DataFolderLock::acquire(folder, 1000ms).has_value());
}

}  // namespace
}  // namespace numira
