// The data-file lock: exclusive between holders, also in one process; released when its
// holder lets go or dies; a holder that keeps it makes the others give up in time,
// while holders that come and go keep the others waiting; its failures say what they
// are.
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>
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

// A holder that takes the lock again and again for a while (as twenty copies closing at
// once would): the waiting copy waits far longer than the stuck-holder limit and gets
// the lock, and says that it waits after a second.
TEST_F(FileLock, WaitsAsLongAsTheHoldersMakeProgress) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        const auto end = std::chrono::steady_clock::now() + 1500ms;
        bool told = false;
        while (std::chrono::steady_clock::now() < end) {
            std::optional<DataFolderLock> held = DataFolderLock::acquire(folder, 5000ms);
            if (!held) ::_exit(2);
            if (!told && ::write(ready[1], "y", 1) != 1) ::_exit(2);
            told = true;
            std::this_thread::sleep_for(150ms);
            held.reset();  // and at once again: the waiting copy hardly ever slips in
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    std::vector<bool> notices;
    LockWaitNotice notice([&notices](bool waiting) { notices.push_back(waiting); });
    const auto start = std::chrono::steady_clock::now();
    // Each holder keeps it 150 ms, less than the 400 ms a stuck holder is given, but the
    // holder keeps coming back for 1.5 s.
    LockAttempt attempt = DataFolderLock::tryAcquire(folder, 400ms);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(attempt.failure, LockFailure::None);
    EXPECT_TRUE(attempt.lock.has_value());
    attempt.lock.reset();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    if (waited >= kVisibleLockWait + 100ms) {
        EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    }
}

TEST_F(FileLock, AStuckHolderMakesTheOthersGiveUp) {
    std::optional<DataFolderLock> stuck = DataFolderLock::acquire(folder, 50ms);
    ASSERT_TRUE(stuck.has_value());
    const LockAttempt attempt = DataFolderLock::tryAcquire(folder, 100ms);
    EXPECT_EQ(attempt.failure, LockFailure::Busy);
    EXPECT_FALSE(attempt.lock.has_value());
}

TEST_F(FileLock, ALockThatIsNoFileIsNeverFollowed) {
    const std::filesystem::path lock = folder / ".lock";
    const std::filesystem::path target = folder / "target";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a link to a file",
         [&] {
             std::ofstream(target) << "kept";
             std::filesystem::create_symlink(target, lock);
         }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(target, lock); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(lock);
        std::filesystem::remove(target);
        c.plant();
        const LockAttempt attempt = DataFolderLock::tryAcquire(folder, 50ms);
        EXPECT_EQ(attempt.failure, LockFailure::NotAFile);
        EXPECT_FALSE(attempt.lock.has_value());
        // A link's target is neither created nor written.
        if (std::string(c.what) == "a link to a file") {
            EXPECT_EQ(std::filesystem::file_size(target), 4u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
    }
    std::filesystem::remove_all(lock);
    EXPECT_EQ(DataFolderLock::tryAcquire(folder / "missing", 50ms).failure, LockFailure::CannotCreate);
}

}  // namespace
}  // namespace numira
