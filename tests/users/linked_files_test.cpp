// Computers of a classroom whose own DATA/ folders link to one shared accounts file:
// every copy locks the lock beside the shared file, so their writes never interleave,
// and a copy's start-up sweep never removes the temporary file of a write in progress.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "support/work_dir.h"
#include "users/account_flows.h"
#include "users/accounts_sync.h"

namespace numira {
namespace {

using testing::jano;
using testing::WorkDir;

class LinkedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        setDataLockTimeout(std::chrono::milliseconds(100));
        shared = folder.path() / "shared";
        std::filesystem::create_directories(shared);
        const AccountsFormatResult formatted = formatAccountsFile({jano()});
        folder.writeFile("shared/users.dat", formatted.bytes);
        for (const char* computer : {"pc1", "pc2"}) {
            std::filesystem::create_directories(folder.path() / computer / "DATA");
            std::filesystem::create_symlink(shared / "users.dat", folder.path() / computer / "DATA" / "users.dat");
        }
    }
    void TearDown() override { setDataLockTimeout(std::chrono::milliseconds(0)); }

    std::filesystem::path accountsOf(const char* computer) const { return folder.path() / computer / "DATA/users.dat"; }

    WorkDir folder;
    std::filesystem::path shared;
};

TEST_F(LinkedFiles, AWriteWaitsForTheLockBesideTheSharedFile) {
    UserList users = readAccountsFile(accountsOf("pc2")).users;
    UserList baseline = users;
    users[0].bestPoints[0] = 5;
    {
        // The copy on pc1 is writing the shared file.
        const std::optional<DataFolderLock> writing = DataFolderLock::acquire(shared);
        ASSERT_TRUE(writing.has_value());
        EXPECT_EQ(syncAccountsFile(accountsOf("pc2"), users, baseline).status, AccountsSyncStatus::Locked);
        EXPECT_EQ(readAccountsFile(shared / "users.dat").users[0].bestPoints[0], 0);
    }
    EXPECT_EQ(syncAccountsFile(accountsOf("pc2"), users, baseline).status, AccountsSyncStatus::Written);
    EXPECT_EQ(readAccountsFile(shared / "users.dat").users[0].bestPoints[0], 5);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pc2" / "DATA" / ".lock"));
    EXPECT_TRUE(std::filesystem::is_symlink(accountsOf("pc2")));
}

TEST_F(LinkedFiles, TheSweepLeavesTheTemporaryFileOfAWriteInProgress) {
    const std::filesystem::path inProgress = shared / ".users.dat.Wr1t3s";
    folder.writeFile("shared/.users.dat.Wr1t3s", "half");
    {
        const std::optional<DataFolderLock> writing = DataFolderLock::acquire(shared);
        ASSERT_TRUE(writing.has_value());
        EXPECT_EQ(removeLeftoverTemporaryFiles({accountsOf("pc2")}), 0);
        EXPECT_TRUE(std::filesystem::exists(inProgress));
    }
    // Its writer is gone (the lock is free): the next start removes it.
    EXPECT_EQ(removeLeftoverTemporaryFiles({accountsOf("pc2")}), 1);
    EXPECT_FALSE(std::filesystem::exists(inProgress));
}

}  // namespace
}  // namespace numira
