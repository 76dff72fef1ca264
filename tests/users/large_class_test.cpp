// Twenty copies of a large class closing at once: each write holds the lock a while,
// so the last copy waits many times longer than one write may hold it; every copy
// still saves its pupil's points, because the holders keep making progress.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "support/work_dir.h"
#include "users/accounts_file.h"
#include "users/accounts_sync.h"

namespace numira {
namespace {

constexpr int kAccounts = 10000;
constexpr int kCopies = 20;

std::string loginOf(int index) {
    char login[16];
    std::snprintf(login, sizeof login, "ziak%05d", index);
    return login;
}

// One copy as it has run since its start: the file read, its pupil's points raised.
// It knows the file as it read it, as the program does, so each save looks whether the
// file is still that one.
struct Copy {
    UserList users;
    UserList baseline;
    std::optional<AccountsFileMark> mark;

    Copy(const std::filesystem::path& file, int pupil) {
        AccountsReadResult read = readAccountsFile(file);
        users = std::move(read.users);
        baseline = users;
        mark = std::move(read.mark);
        if (UserRecord* record = findUserByLogin(users, loginOf(pupil))) record->bestPoints[4] = 7;
    }
    // The close: saved under the lock.
    bool close(const std::filesystem::path& file) {
        return syncAccountsFile(file, users, baseline, mark).status == AccountsSyncStatus::Written;
    }
};

TEST(LargeClass, TwentyCopiesClosingAtOnceAllSave) {
    testing::WorkDir folder;
    UserList users;
    for (int index = 0; index < kAccounts; ++index)
        users.push_back({"Žiak", "Veľký", "6.B", loginOf(index), "heslo", {}});
    folder.writeFile("DATA/users.dat", formatAccountsFile(users).bytes);
    const std::filesystem::path file = folder.path() / "DATA/users.dat";

    // A holder may keep the lock eight times as long as one write takes here, less
    // than twenty writes one after another. The write measured reads the file again, as
    // every write but the first does below (the others wrote it since the copy read it).
    std::chrono::milliseconds oneWrite{0};
    for (int round = 0; round < 2; ++round) {
        Copy first(file, kAccounts - 1);
        Copy second(file, kAccounts - 2);
        ASSERT_TRUE(first.close(file));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(second.close(file));
        oneWrite = std::max(
            oneWrite, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    }
    setDataLockTimeout(std::max(std::chrono::milliseconds(200), 8 * oneWrite));

    int go[2];
    int ready[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            ::close(ready[0]);
            Copy running(file, copy);
            if (::write(ready[1], "r", 1) != 1) ::_exit(3);
            char signal = 0;
            if (::read(go[0], &signal, 1) != 0) ::_exit(3);  // all close when the pipe closes
            ::_exit(running.close(file) ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(ready[1]);
    char signal = 0;
    for (int copy = 0; copy < kCopies; ++copy) ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::close(go[1]);
    int saved = 0;
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        saved += WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    setDataLockTimeout(std::chrono::milliseconds(0));
    EXPECT_EQ(saved, kCopies);
    const UserList written = readAccountsFile(file).users;
    for (int copy = 0; copy < kCopies; ++copy) {
        const UserRecord* record = findUserByLogin(written, loginOf(copy));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->bestPoints[4], 7) << loginOf(copy);
    }
}

}  // namespace
}  // namespace numira
