// A save that does not read the accounts file again because this copy knows it: it must
// never lose what another copy or a hand edit wrote meanwhile, even when the file system's
// clock gives the new file the old modification time and the size stays the same.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "support/work_dir.h"
#include "users/account_flows.h"
#include "users/accounts_file.h"
#include "users/accounts_sync.h"

namespace numira {
namespace {

using testing::WorkDir;

UserRecord account(std::string login) { return {"Ján", "Novák", "6.B", std::move(login), "tajne", {1, 1, 1, 1, 1}}; }

// One copy of the program: the list it read and what it knows of the file, its baseline
// kept as the file's bytes (as the program keeps it) or as a list (as the teacher's room).
struct Copy {
    bool asBytes;
    UserList users;
    UserList baseline;
    AccountsBaseline bytes;
    std::optional<AccountsFileMark> mark;

    Copy(const std::filesystem::path& file, bool keptAsBytes) : asBytes(keptAsBytes) {
        AccountsReadResult read = readAccountsFile(file);
        EXPECT_TRUE(read.ok());
        users = std::move(read.users);
        if (asBytes)
            bytes = std::move(read.baseline);
        else
            baseline = users;
        mark = std::move(read.mark);
    }
    AccountsSyncResult sync(const std::filesystem::path& file) {
        return asBytes ? syncAccountsFile(file, users, bytes, mark) : syncAccountsFile(file, users, baseline, mark);
    }
    // Sets one topic's points (one digit, so the file keeps its size) and saves.
    void save(const std::filesystem::path& file, const std::string& login, std::size_t topic, int points) {
        findUserByLogin(users, login)->bestPoints[topic] = points;
        ASSERT_EQ(sync(file).status, AccountsSyncStatus::Written);
    }
};

// The file's modification time set to `nanoseconds`, as a coarse clock would have left it.
void setModified(const std::filesystem::path& file, std::int64_t nanoseconds) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(KnownAccountsFile, AWriteMeanwhileIsNeverLost) {
    enum class Before { Read, OwnWrite };
    enum class Meanwhile { OtherCopy, EditInPlace };
    struct Case {
        const char* what;
        Before before;          // what this copy last did with the file
        Meanwhile meanwhile;    // how the file changed since
        bool sameTime;          // the change left the modification time this copy knows
        bool settled;           // this copy had found the file settled
        bool large;             // a file of several pieces of reading, changed in its last
    };
    const Case cases[] = {
        {"another copy wrote after this copy's read", Before::Read, Meanwhile::OtherCopy, false, false, false},
        {"another copy wrote after this copy's write", Before::OwnWrite, Meanwhile::OtherCopy, false, false, false},
        {"another copy wrote within the clock's tick", Before::OwnWrite, Meanwhile::OtherCopy, true, false, false},
        {"another copy wrote within the tick of a settled file", Before::OwnWrite, Meanwhile::OtherCopy, true, true,
         false},
        {"an edit in place within the tick", Before::Read, Meanwhile::EditInPlace, true, false, false},
        {"an edit in place within the tick of a settled file", Before::OwnWrite, Meanwhile::EditInPlace, true, true,
         false},
        {"another copy wrote a large file within the tick", Before::OwnWrite, Meanwhile::OtherCopy, true, false, true},
        {"an edit in place at the end of a large file", Before::OwnWrite, Meanwhile::EditInPlace, true, false, true},
    };
    for (const Case& c : cases) for (const bool asBytes : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (asBytes ? ", baseline as bytes" : ", baseline as a list"));
        WorkDir folder;
        UserList accounts;
        for (int index = 0; c.large && index < 4000; ++index) accounts.push_back(account("z" + std::to_string(index)));
        accounts.push_back(account("jano"));
        accounts.push_back(account("eva"));
        folder.writeFile("DATA/users.dat", formatAccountsFile(accounts).bytes);
        const std::filesystem::path file = folder.path() / "DATA/users.dat";
        Copy mine(file, asBytes);
        if (c.before == Before::OwnWrite) mine.save(file, "eva", 2, 3);
        ASSERT_TRUE(mine.mark.has_value());
        const std::int64_t knownTime = mine.mark->identity.modifiedNanoseconds;
        if (c.settled) mine.mark->settled = true;

        if (c.meanwhile == Meanwhile::OtherCopy) {
            Copy other(file, asBytes);
            other.save(file, "jano", 0, 5);
        } else {
            // The same bytes but one digit, written into the same file.
            std::string bytes = folder.readFile("DATA/users.dat");
            const std::size_t janoFirstPoints = bytes.find("tajne\n", bytes.find("jano")) + 6;
            bytes[janoFirstPoints] = '5';
            std::FILE* stream = std::fopen(file.c_str(), "r+b");
            ASSERT_NE(stream, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), stream);
            std::fclose(stream);
        }
        ASSERT_EQ(std::filesystem::file_size(file), mine.mark->size);
        if (c.sameTime) setModified(file, knownTime);

        mine.save(file, "eva", 3, 4);
        const UserList onFile = readAccountsFile(file).users;
        ASSERT_NE(findUserByLogin(onFile, "jano"), nullptr);
        ASSERT_NE(findUserByLogin(onFile, "eva"), nullptr);
        EXPECT_EQ(findUserByLogin(onFile, "jano")->bestPoints[0], 5);
        EXPECT_EQ(findUserByLogin(onFile, "eva")->bestPoints[3], 4);
        EXPECT_EQ(findUserByLogin(mine.users, "jano")->bestPoints[0], 5);
    }
}

// Saves one after another from what this copy knows keep every change, and the teacher's
// room's deletion (its own locked write) is seen by the next save.
TEST(KnownAccountsFile, SavesInARowAndADeletionBetween) {
  for (const bool asBytes : {false, true}) {
    SCOPED_TRACE(asBytes ? "baseline as bytes" : "baseline as a list");
    WorkDir folder;
    folder.writeFile("DATA/users.dat",
                     formatAccountsFile(UserList{account("jano"), account("eva"), account("ivo")}).bytes);
    const std::filesystem::path file = folder.path() / "DATA/users.dat";
    Copy mine(file, asBytes);
    for (int points = 2; points <= 6; ++points) {
        mine.save(file, "eva", 1, points);
        if (points == 4) mine.mark->settled = true;
    }
    EXPECT_EQ(findUserByLogin(readAccountsFile(file).users, "eva")->bestPoints[1], 6);

    {
        LockedAccounts locked = lockAndReadAccounts(file, std::nullopt);
        ASSERT_TRUE(locked.ok());
        UserList kept;
        for (const UserRecord& record : locked.users)
            if (record.login != "ivo") kept.push_back(record);
        ASSERT_EQ(writeLockedAccounts(locked, kept), AccountsSyncStatus::Written);
    }

    mine.save(file, "jano", 4, 9);
    const UserList onFile = readAccountsFile(file).users;
    EXPECT_EQ(onFile.size(), 2u);
    EXPECT_EQ(findUserByLogin(onFile, "ivo"), nullptr);
    EXPECT_EQ(findUserByLogin(onFile, "jano")->bestPoints[4], 9);
    EXPECT_EQ(findUserByLogin(onFile, "eva")->bestPoints[1], 6);
  }
}

// A write onto the file this copy knows that fails leaves the list in memory and what
// this copy knows of the file as they were, so the next write makes every change: new
// accounts (one of a log-in name the file has), a rename and raised points.
TEST(KnownAccountsFile, AFailedWriteKeepsEveryChangeForTheNext) {
    for (const bool asBytes : {false, true}) {
        SCOPED_TRACE(asBytes ? "baseline as bytes" : "baseline as a list");
        WorkDir folder;
        const UserList written{account("jano"), account("eva"), account("ivo")};
        folder.writeFile("DATA/users.dat", formatAccountsFile(written).bytes);
        const std::filesystem::path file = folder.path() / "DATA/users.dat";
        const std::string bytesBefore = folder.readFile("DATA/users.dat");
        Copy mine(file, asBytes);
        const UserList read = mine.users;
        insertAtHead(mine.users, account("zuza"));
        insertAtHead(mine.users, account("eva"));
        findUserByLogin(mine.users, "ivo")->login = "ivan";
        findUserByLogin(mine.users, "jano")->bestPoints[2] = 7;
        const UserList changed = mine.users;
        {
            testing::FailingWrites failing("users.dat");
            EXPECT_EQ(mine.sync(file).status, AccountsSyncStatus::WriteFailed);
        }
        EXPECT_EQ(mine.users, changed);
        EXPECT_EQ(asBytes ? mine.bytes.records() : mine.baseline, read);
        EXPECT_EQ(folder.readFile("DATA/users.dat"), bytesBefore);

        const AccountsSyncResult saved = mine.sync(file);
        ASSERT_EQ(saved.status, AccountsSyncStatus::Written);
        ASSERT_EQ(saved.conflicts.size(), 1u);
        EXPECT_EQ(saved.conflicts[0].kind, AccountConflictKind::NewAccountLoginTaken);
        const UserList onFile = readAccountsFile(file).users;
        EXPECT_EQ(onFile.size(), 4u);
        EXPECT_NE(findUserByLogin(onFile, "zuza"), nullptr);
        EXPECT_NE(findUserByLogin(onFile, "ivan"), nullptr);
        EXPECT_EQ(findUserByLogin(onFile, "ivo"), nullptr);
        EXPECT_EQ(findUserByLogin(onFile, "jano")->bestPoints[2], 7);
        EXPECT_EQ(mine.users, UserList(onFile.rbegin(), onFile.rend()));
        EXPECT_EQ(asBytes ? mine.bytes.records() : mine.baseline, mine.users);
    }
}

}  // namespace
}  // namespace numira
