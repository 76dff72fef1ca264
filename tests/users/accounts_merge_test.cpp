// Merging this copy's account changes into the file another copy rewrote meanwhile.
#include "users/accounts_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "users/password_hash.h"

namespace numira {
namespace {

UserRecord account(std::string login, BestPoints points = {}) {
    return {"Meno " + login, "Priezvisko", "6.B", std::move(login), "heslo-" + std::to_string(points[0]), points};
}

const UserRecord& byLogin(const UserList& users, const std::string& login) {
    static const UserRecord none{};
    const UserRecord* found = findUserByLogin(users, login);
    EXPECT_NE(found, nullptr) << login;
    return found ? *found : none;
}

struct Case {
    const char* what;
    // The file as both copies read it, then what the other copy and this copy did.
    std::function<void(UserList& onFile)> other;
    std::function<void(UserList& mine)> mine;
    std::function<void(const AccountsMerge&)> check;
};

TEST(MergeAccounts, KeepsWhatEitherCopyChanged) {
    const Case cases[] = {
        {"both created accounts",
         [](UserList& file) { insertAtHead(file, account("anna")); },
         [](UserList& mine) { insertAtHead(mine, account("zuzka")); },
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 4u);
             EXPECT_EQ(merge.merged[0].login, "anna");  // the other copy's new account at the head
             EXPECT_EQ(merge.merged[1].login, "zuzka");
             EXPECT_EQ(merge.merged[2].login, "jano");
             EXPECT_EQ(merge.merged[3].login, "eva");
             EXPECT_EQ(merge.mergedIndexOfMine, (std::vector<std::size_t>{1, 2, 3}));
             EXPECT_TRUE(merge.conflicts.empty());
         }},
        {"the same new log-in name",
         [](UserList& file) { insertAtHead(file, account("zuzka", {5})); },
         [](UserList& mine) { insertAtHead(mine, account("zuzka", {1})); },
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 3u);
             EXPECT_EQ(byLogin(merge.merged, "zuzka").bestPoints[0], 5);
             EXPECT_EQ(merge.mergedIndexOfMine[0], kNotMerged);
             ASSERT_EQ(merge.conflicts.size(), 1u);
             EXPECT_EQ(merge.conflicts[0].kind, AccountConflictKind::NewAccountLoginTaken);
             EXPECT_EQ(merge.conflicts[0].wantedLogin, "zuzka");
         }},
        {"points of different topics",
         [](UserList& file) { findUserByLogin(file, "jano")->bestPoints = {0, 7, 0, 0, 0}; },
         [](UserList& mine) { findUserByLogin(mine, "jano")->bestPoints = {4, 0, 0, 0, 0}; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(byLogin(merge.merged, "jano").bestPoints, (BestPoints{4, 7, 0, 0, 0}));
         }},
        {"points of the same topic: the larger",
         [](UserList& file) { findUserByLogin(file, "jano")->bestPoints = {9, 0, 0, 0, 0}; },
         [](UserList& mine) { findUserByLogin(mine, "jano")->bestPoints = {4, 0, 0, 0, 0}; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(byLogin(merge.merged, "jano").bestPoints, (BestPoints{9, 0, 0, 0, 0}));
         }},
        {"password there, texts here",
         [](UserList& file) { findUserByLogin(file, "jano")->password = "nove"; },
         [](UserList& mine) { findUserByLogin(mine, "jano")->surname = "Nový"; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(byLogin(merge.merged, "jano").password, "nove");
             EXPECT_EQ(byLogin(merge.merged, "jano").surname, "Nový");
         }},
        {"the same text changed by both: this copy's",
         [](UserList& file) { findUserByLogin(file, "jano")->schoolClass = "7.A"; },
         [](UserList& mine) { findUserByLogin(mine, "jano")->schoolClass = "7.B"; },
         [](const AccountsMerge& merge) { EXPECT_EQ(byLogin(merge.merged, "jano").schoolClass, "7.B"); }},
        {"an account the other copy renamed",
         [](UserList& file) { findUserByLogin(file, "jano")->login = "janko"; },
         [](UserList& mine) { findUserByLogin(mine, "jano")->bestPoints[2] = 6; },
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 2u);
             EXPECT_EQ(findUserByLogin(merge.merged, "jano"), nullptr);
             EXPECT_EQ(byLogin(merge.merged, "janko").bestPoints[2], 6);
             EXPECT_EQ(merge.merged[merge.mergedIndexOfMine[0]].login, "janko");
         }},
        {"a rename to a name the other copy took",
         [](UserList& file) { insertAtHead(file, account("janko")); },
         [](UserList& mine) { findUserByLogin(mine, "jano")->login = "janko"; },
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 3u);
             EXPECT_EQ(byLogin(merge.merged, "jano").name, "Meno jano");
             EXPECT_EQ(byLogin(merge.merged, "janko").name, "Meno janko");
             ASSERT_EQ(merge.conflicts.size(), 1u);
             EXPECT_EQ(merge.conflicts[0].kind, AccountConflictKind::RenameLoginTaken);
             EXPECT_EQ(merge.conflicts[0].keptLogin, "jano");
         }},
        {"an account edited out of the file by hand",
         [](UserList& file) { file.erase(file.begin()); },
         [](UserList&) {},
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 2u);
             EXPECT_EQ(merge.merged[0].login, "jano");
             EXPECT_EQ(merge.merged[1].login, "eva");
         }},
        {"nothing changed here: the file as it is",
         [](UserList& file) {
             findUserByLogin(file, "eva")->bestPoints = {1, 1, 1, 1, 1};
             findUserByLogin(file, "eva")->name = "Evka";
         },
         [](UserList&) {},
         [](const AccountsMerge& merge) {
             EXPECT_EQ(byLogin(merge.merged, "eva").bestPoints, (BestPoints{1, 1, 1, 1, 1}));
             EXPECT_EQ(byLogin(merge.merged, "eva").name, "Evka");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserList baseline = {account("jano"), account("eva")};
        UserList onFile = baseline;
        UserList mine = baseline;
        c.other(onFile);
        c.mine(mine);
        c.check(mergeAccounts(baseline, mine, onFile));
    }
}

// Logging in replaces a plain stored password by its hash; that must not undo a new
// password another copy stored meanwhile, while a real change here still wins.
TEST(MergeAccounts, HashingAPlainPasswordDoesNotUndoAnotherCopysNewPassword) {
    setPasswordHashCostForTests();
    UserRecord legacy = account("jano");
    legacy.password = "tajne";
    const UserList baseline = {legacy};

    UserList onFile = baseline;
    onFile[0].password = *hashPassword("nove");

    UserList upgraded = baseline;
    upgradeLegacyPassword(upgraded[0], "tajne");
    ASSERT_TRUE(isPasswordHash(upgraded[0].password));
    EXPECT_EQ(mergeAccounts(baseline, upgraded, onFile).merged[0].password, onFile[0].password);

    UserList changed = baseline;
    ASSERT_TRUE(setRecordPassword(changed[0], "moje"));
    EXPECT_TRUE(passwordMatches(mergeAccounts(baseline, changed, onFile).merged[0].password, "moje"));
}

}  // namespace
}  // namespace numira
