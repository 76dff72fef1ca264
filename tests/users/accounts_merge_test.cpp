// Merging this copy's account changes into the file another copy rewrote meanwhile:
// every pair of concurrent changes, as the other copy's write and this copy's.
#include "users/accounts_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "users/password_hash.h"

namespace numira {
namespace {

// A hash-like stored password per log-in name, as every account the program makes has.
std::string storedPassword(const std::string& seed) { return "$argon2id$v=19$m=8,t=1,p=1$" + seed; }

// Every text but the class comes from the log-in name, so a record can still be told apart by its
// name after a rename: the one built from "jano" stays "Meno jano" whatever its log-in name
// becomes. The same name given twice makes records that differ at most in points, and points left
// out are zero.
UserRecord account(std::string login, BestPoints points = {}) {
    return {"Meno " + login, "Priezvisko " + login, "6.B", login, storedPassword(login), points};
}

// Gives a pointer into the list itself, so writing through it edits that copy. The cases use the
// result without a null check, so the log-in name has to be in the list at that moment; after a
// rename that means the new name.
UserRecord* byLogin(UserList& users, const std::string& login) { return findUserByLogin(users, login); }

// The merged record that carries the texts `name` (each account's name is unique
// here), or null.
const UserRecord* withName(const UserList& users, const std::string& name) {
    for (const UserRecord& record : users)
        if (record.name == name) return &record;
    return nullptr;
}

// Keeps the order of the list, so comparing the result checks where accounts ended up as well as
// which ones are there.
std::vector<std::string> loginsOf(const UserList& users) {
    std::vector<std::string> logins;
    for (const UserRecord& record : users) logins.push_back(record.login);
    return logins;
}

// One row of the table: the two changes are made to separate copies of one baseline, so neither
// sees the other, and then `check` looks at the merge of them.
struct Case {
    // Shown with a failure, to tell which row of the table it came from.
    const char* what;
    // The file as both copies read it (jano, eva), then what the other copy wrote and
    // what this copy holds in memory.
    std::function<void(UserList& onFile)> other;
    std::function<void(UserList& mine)> mine;
    // Returns nothing, which lets a check use ASSERT macros: a failed one leaves that check and
    // the loop goes on to the next row.
    std::function<void(const AccountsMerge&)> check;
};

// Changes the log-in name and nothing else: the name, surname and the password made from the old
// log-in name stay, so the record is recognisably the same account.
void rename(UserList& users, const std::string& from, const std::string& to) { byLogin(users, from)->login = to; }

// Afterwards the record "Meno jano" has the log-in name "eva" and "Meno eva" has "jano", with both
// records still at their old positions.
void swapNames(UserList& users) {
    // The spare name keeps the two apart: renaming jano straight to eva would leave two records
    // called eva, and the next lookup could not tell which one to rename.
    rename(users, "jano", "tmp");
    rename(users, "eva", "jano");
    rename(users, "tmp", "eva");
}

// The merge with the baseline kept as the file's bytes gives the same as with the
// baseline's records.
AccountsMerge mergeBothWays(const UserList& baseline, const UserList& mine, const UserList& onFile) {
    AccountsMerge fromRecords = mergeAccounts(baseline, mine, onFile);
    // The same baseline in its other form: the bytes of the formatted file together with the
    // number of accounts in them.
    const AccountsBaseline bytes = AccountsBaseline::ofWritten(formatAccountsFile(baseline).bytes, baseline.size());
    const AccountsMerge fromBytes = mergeAccounts(bytes, mine, onFile);
    EXPECT_EQ(fromBytes.merged, fromRecords.merged);
    EXPECT_EQ(fromBytes.mergedIndexOfMine, fromRecords.mergedIndexOfMine);
    EXPECT_EQ(fromBytes.conflicts.size(), fromRecords.conflicts.size());
    // Stops at the shorter list, so that different counts are reported by the check above and do
    // not lead to reading past an end.
    for (std::size_t index = 0; index < std::min(fromBytes.conflicts.size(), fromRecords.conflicts.size()); ++index) {
        const AccountConflict& first = fromBytes.conflicts[index];
        const AccountConflict& second = fromRecords.conflicts[index];
        // All six fields of a conflict are compared in one go; a difference in any of them fails.
        EXPECT_EQ(std::tie(first.kind, first.wantedLogin, first.keptLogin, first.field, first.wantedValue,
                           first.keptValue),
                  std::tie(second.kind, second.wantedLogin, second.keptLogin, second.field, second.wantedValue,
                           second.keptValue));
    }
    // Either result would do, as they were just checked to be equal; whatever a case then checks
    // on this one holds for the merge from bytes too.
    return fromRecords;
}

void expectNoConflict(const AccountsMerge& merge) { EXPECT_TRUE(merge.conflicts.empty()); }

// The field defaults to the log-in name, which fits the conflicts over names and a lost account;
// conflicts over another field have to name it. Exactly one conflict is demanded, so an extra one
// fails as well.
void expectConflict(const AccountsMerge& merge, AccountConflictKind kind, AccountField field = AccountField::Login) {
    // Asserted rather than expected, because the lines below read the first conflict and must not
    // do so on an empty list.
    ASSERT_EQ(merge.conflicts.size(), 1u);
    EXPECT_EQ(merge.conflicts[0].kind, kind);
    EXPECT_EQ(merge.conflicts[0].field, field);
}

TEST(MergeAccounts, ReplaysEveryPairOfConcurrentChanges) {
    const Case cases[] = {
        {"both created accounts", [](UserList& file) { insertAtHead(file, account("anna")); },
         [](UserList& mine) { insertAtHead(mine, account("zuzka")); },
         [](const AccountsMerge& merge) {
             // The file holds anna, jano, eva and this copy zuzka, jano, eva. The account new here
             // goes in after the one new there and ahead of the accounts both already had.
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"anna", "zuzka", "jano", "eva"}));
             // One entry per record of this copy, giving its place in the merged list: zuzka is at
             // 1, and jano and eva moved from 1 and 2 to 2 and 3.
             EXPECT_EQ(merge.mergedIndexOfMine, (std::vector<std::size_t>{1, 2, 3}));
             expectNoConflict(merge);
         }},
        {"both created the same log-in name: the file's account stays",
         [](UserList& file) { insertAtHead(file, account("zuzka", {5})); },
         [](UserList& mine) { insertAtHead(mine, account("zuzka", {1})); },
         [](const AccountsMerge& merge) {
             // The file's zuzka, jano and eva: the second zuzka is neither added beside the first
             // nor given another name.
             ASSERT_EQ(merge.merged.size(), 3u);
             EXPECT_EQ(findUserByLogin(merge.merged, "zuzka")->bestPoints[0], 5);
             // The refused account was at the head of this copy's list, so its entry says it has
             // no place in the merged one.
             EXPECT_EQ(merge.mergedIndexOfMine[0], kNotMerged);
             expectConflict(merge, AccountConflictKind::NewAccountLoginTaken);
             EXPECT_EQ(merge.conflicts[0].wantedLogin, "zuzka");
         }},
        {"both renamed one account to the same new name", [](UserList& file) { rename(file, "jano", "janko"); },
         [](UserList& mine) { rename(mine, "jano", "janko"); },
         [](const AccountsMerge& merge) {
             // Two changes that agree count as one, so there is nothing to report.
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"janko", "eva"}));
             expectNoConflict(merge);
         }},
        {"both renamed one account to different names: the first stays",
         [](UserList& file) { rename(file, "jano", "janko"); }, [](UserList& mine) { rename(mine, "jano", "jan"); },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"janko", "eva"}));
             expectConflict(merge, AccountConflictKind::ChangedElsewhere);
             // A conflict carries both values: the one that stayed in the file and the one this
             // copy wanted.
             EXPECT_EQ(merge.conflicts[0].keptValue, "janko");
             EXPECT_EQ(merge.conflicts[0].wantedValue, "jan");
         }},
        {"renamed and new password there, points here: no ghost of the old name",
         [](UserList& file) {
             // The rename comes first, so the password has to be set through the new name.
             rename(file, "jano", "janko");
             byLogin(file, "janko")->password = storedPassword("nove");
         },
         [](UserList& mine) { byLogin(mine, "jano")->bestPoints[2] = 6; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"janko", "eva"}));
             // The points were earned under the old name here, yet they land on the renamed
             // account, next to the password set there.
             EXPECT_EQ(findUserByLogin(merge.merged, "janko")->bestPoints[2], 6);
             EXPECT_EQ(findUserByLogin(merge.merged, "janko")->password, storedPassword("nove"));
             // The index leads from this copy's record, still called jano, to the same account
             // under its new name.
             EXPECT_EQ(merge.merged[merge.mergedIndexOfMine[0]].login, "janko");
             expectNoConflict(merge);
         }},
        {"renamed and new surname there, a new class here",
         [](UserList& file) {
             rename(file, "jano", "janko");
             byLogin(file, "janko")->surname = "Nový";
         },
         [](UserList& mine) { byLogin(mine, "jano")->schoolClass = "7.A"; },
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 2u);
             const UserRecord* janko = findUserByLogin(merge.merged, "janko");
             // Stops the case before the pointer is used if the account is not there under its new
             // name.
             ASSERT_NE(janko, nullptr);
             EXPECT_EQ(janko->surname, "Nový");
             EXPECT_EQ(janko->schoolClass, "7.A");
             expectNoConflict(merge);
         }},
        {"a new surname there, renamed here", [](UserList& file) { byLogin(file, "jano")->surname = "Nový"; },
         [](UserList& mine) { rename(mine, "jano", "janko"); },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"janko", "eva"}));
             EXPECT_EQ(findUserByLogin(merge.merged, "janko")->surname, "Nový");
             expectNoConflict(merge);
         }},
        {"points there, renamed here", [](UserList& file) { byLogin(file, "jano")->bestPoints[1] = 9; },
         [](UserList& mine) { rename(mine, "jano", "janko"); },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"janko", "eva"}));
             // The mirror of the earlier case: the points come from the file and the new name from
             // this copy, and one record ends up with both.
             EXPECT_EQ(findUserByLogin(merge.merged, "janko")->bestPoints[1], 9);
         }},
        {"points of different topics",
         [](UserList& file) {
             byLogin(file, "jano")->bestPoints = {0, 7, 0, 0, 0};
         },
         [](UserList& mine) {
             byLogin(mine, "jano")->bestPoints = {4, 0, 0, 0, 0};
         },
         [](const AccountsMerge& merge) {
             // Points are merged topic by topic: 4 against 0 gives 4, and 0 against 7 gives 7, so
             // neither copy's array replaces the other's.
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->bestPoints, (BestPoints{4, 7, 0, 0, 0}));
         }},
        {"points of the same topic: the larger",
         [](UserList& file) {
             byLogin(file, "jano")->bestPoints = {9, 0, 0, 0, 0};
         },
         [](UserList& mine) {
             byLogin(mine, "jano")->bestPoints = {4, 0, 0, 0, 0};
         },
         [](const AccountsMerge& merge) {
             // The larger of 9 and 4 stays, and the two are not added up to 13.
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->bestPoints, (BestPoints{9, 0, 0, 0, 0}));
         }},
        {"a new password there, texts here",
         [](UserList& file) { byLogin(file, "jano")->password = storedPassword("nove"); },
         [](UserList& mine) { byLogin(mine, "jano")->surname = "Nový"; },
         [](const AccountsMerge& merge) {
             // The two changes touch different fields of one record, so both survive.
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->password, storedPassword("nove"));
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->surname, "Nový");
             expectNoConflict(merge);
         }},
        {"the same text changed by both: the first change stays",
         [](UserList& file) { byLogin(file, "jano")->schoolClass = "7.A"; },
         [](UserList& mine) { byLogin(mine, "jano")->schoolClass = "7.B"; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->schoolClass, "7.A");
             // The conflict names the field, as here the log-in name is not what the copies
             // disagree on.
             expectConflict(merge, AccountConflictKind::ChangedElsewhere, AccountField::SchoolClass);
             EXPECT_EQ(merge.conflicts[0].keptValue, "7.A");
             EXPECT_EQ(merge.conflicts[0].wantedValue, "7.B");
         }},
        {"the same text changed by both to the same value",
         [](UserList& file) { byLogin(file, "jano")->schoolClass = "7.A"; },
         [](UserList& mine) { byLogin(mine, "jano")->schoolClass = "7.A"; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->schoolClass, "7.A");
             expectNoConflict(merge);
         }},
        {"both set a new password: the first stays",
         [](UserList& file) { byLogin(file, "jano")->password = storedPassword("prve"); },
         [](UserList& mine) { byLogin(mine, "jano")->password = storedPassword("druhe"); },
         [](const AccountsMerge& merge) {
             // The password stored in the file stays, and this copy's is reported instead of being
             // dropped silently.
             EXPECT_EQ(findUserByLogin(merge.merged, "jano")->password, storedPassword("prve"));
             expectConflict(merge, AccountConflictKind::ChangedElsewhere, AccountField::Password);
         }},
        {"two names swapped there, points here: they follow the account", [](UserList& file) { swapNames(file); },
         [](UserList& mine) { byLogin(mine, "jano")->bestPoints[0] = 8; },
         [](const AccountsMerge& merge) {
             ASSERT_EQ(merge.merged.size(), 2u);
             // In the file the log-in name jano now belongs to "Meno eva". Matching this copy's
             // jano by log-in name alone would give her the 8 points, so the records are looked up
             // by name here.
             EXPECT_EQ(withName(merge.merged, "Meno jano")->login, "eva");
             EXPECT_EQ(withName(merge.merged, "Meno jano")->bestPoints[0], 8);
             EXPECT_EQ(withName(merge.merged, "Meno eva")->bestPoints[0], 0);
             expectNoConflict(merge);
         }},
        {"two copies swapped the same two names", [](UserList& file) { swapNames(file); },
         [](UserList& mine) { swapNames(mine); },
         [](const AccountsMerge& merge) {
             // The swap counts once. Carrying out this copy's renames on top of the names already
             // swapped in the file would turn them back.
             EXPECT_EQ(withName(merge.merged, "Meno jano")->login, "eva");
             EXPECT_EQ(withName(merge.merged, "Meno eva")->login, "jano");
             expectNoConflict(merge);
         }},
        {"two names swapped here, a surname changed there",
         [](UserList& file) { byLogin(file, "eva")->surname = "Veľká"; }, [](UserList& mine) { swapNames(mine); },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(withName(merge.merged, "Meno jano")->login, "eva");
             EXPECT_EQ(withName(merge.merged, "Meno eva")->login, "jano");
             // The surname was changed under the log-in name eva, which this copy gave to the
             // other account; it has to stay with "Meno eva", now called jano.
             EXPECT_EQ(withName(merge.merged, "Meno eva")->surname, "Veľká");
             expectNoConflict(merge);
         }},
        {"a rename to a name the other copy took", [](UserList& file) { insertAtHead(file, account("janko")); },
         [](UserList& mine) { rename(mine, "jano", "janko"); },
         [](const AccountsMerge& merge) {
             // The file's janko, jano and eva: the refused rename leaves its account in place
             // under the old name.
             ASSERT_EQ(merge.merged.size(), 3u);
             EXPECT_EQ(withName(merge.merged, "Meno jano")->login, "jano");
             EXPECT_EQ(withName(merge.merged, "Meno janko")->login, "janko");
             expectConflict(merge, AccountConflictKind::RenameLoginTaken);
             // The name the account goes on with, since the wanted one was taken.
             EXPECT_EQ(merge.conflicts[0].keptLogin, "jano");
         }},
        {"a refused rename takes its name back from the rename that took it",
         [](UserList& file) { insertAtHead(file, account("janko")); },
         [](UserList& mine) {
             rename(mine, "jano", "janko");
             // Possible here only because the line above freed the name jano.
             rename(mine, "eva", "jano");
         },
         [](const AccountsMerge& merge) {
             // The file's new janko blocks the first rename, so this account keeps jano, and that
             // in turn blocks eva's rename to jano. One taken name therefore gives two conflicts.
             EXPECT_EQ(withName(merge.merged, "Meno jano")->login, "jano");
             EXPECT_EQ(withName(merge.merged, "Meno eva")->login, "eva");
             EXPECT_EQ(merge.conflicts.size(), 2u);
         }},
        {"an account edited out of the file by hand is not restored", [](UserList& file) { file.erase(file.begin()); },
         [](UserList&) {},
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"eva"}));
             EXPECT_EQ(merge.mergedIndexOfMine[0], kNotMerged);
             // This copy had no change of its own to lose, so the missing account is not worth a
             // report.
             expectNoConflict(merge);
         }},
        {"an account the file lost, with points here: reported, not restored",
         [](UserList& file) { file.erase(file.begin()); },
         [](UserList& mine) { byLogin(mine, "jano")->bestPoints[0] = 3; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"eva"}));
             // Unlike in the case above, the 3 points have no account to go to, so their loss is
             // reported.
             expectConflict(merge, AccountConflictKind::AccountGone);
             EXPECT_EQ(merge.conflicts[0].wantedLogin, "jano");
         }},
        {"an account the file lost whose log-in name another account has taken",
         [](UserList& file) {
             file.erase(file.begin());
             // Takes the old log-in name but keeps zuzka's name, surname and password, so nothing
             // but that name and the class links it to the lost account.
             UserRecord other = account("zuzka");
             other.login = "jano";
             insertAtHead(file, other);
         },
         [](UserList& mine) { byLogin(mine, "jano")->bestPoints[0] = 3; },
         [](const AccountsMerge& merge) {
             EXPECT_EQ(loginsOf(merge.merged), (std::vector<std::string>{"jano", "eva"}));
             // The points earned by the old jano must not be credited to a different person who
             // now has the log-in name.
             EXPECT_EQ(withName(merge.merged, "Meno zuzka")->bestPoints[0], 0);
             EXPECT_EQ(withName(merge.merged, "Meno jano"), nullptr);
             expectConflict(merge, AccountConflictKind::AccountGone);
         }},
        {"nothing changed here: the file as it is",
         [](UserList& file) {
             byLogin(file, "eva")->bestPoints = {1, 1, 1, 1, 1};
             byLogin(file, "eva")->name = "Evka";
         },
         [](UserList&) {},
         [](const AccountsMerge& merge) {
             // This copy's zeros and old name equal the baseline, so they are no change and do not
             // compete with the file's values.
             EXPECT_EQ(findUserByLogin(merge.merged, "eva")->bestPoints, (BestPoints{1, 1, 1, 1, 1}));
             EXPECT_EQ(findUserByLogin(merge.merged, "eva")->name, "Evka");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserList baseline = {account("jano"), account("eva")};
        // Both lists start as equal copies, and the baseline itself stays untouched, as the merge
        // needs it to tell which side changed what.
        UserList onFile = baseline;
        UserList mine = baseline;
        c.other(onFile);
        c.mine(mine);
        c.check(mergeBothWays(baseline, mine, onFile));
    }
}

// Logging in replaces a plain stored password by its hash; that must not undo a new
// password another copy stored meanwhile, nor complain about it, while a real change
// here still applies where the file kept the old password.
TEST(MergeAccounts, HashingAPlainPasswordDoesNotUndoAnotherCopysNewPassword) {
    // Comes before the first password is hashed below.
    setPasswordHashCostForTests();
    UserRecord legacy = account("jano");
    // Replaces the hash-like text that account() put there with a plain password.
    legacy.password = "tajne";
    const UserList baseline = {legacy};

    UserList onFile = baseline;
    onFile[0].password = *hashPassword("nove");

    UserList upgraded = baseline;
    // The password is still "tajne"; what changes is the way it is stored, so the record differs
    // from the baseline without a new password having been chosen.
    upgradeLegacyPassword(upgraded[0], "tajne");
    // Without a real upgrade the record would equal the baseline, and the checks below would pass
    // without testing anything.
    ASSERT_TRUE(isPasswordHash(upgraded[0].password));
    const AccountsMerge merge = mergeBothWays(baseline, upgraded, onFile);
    // The file's own hash has to come through unchanged, not merely one that fits the same
    // password.
    EXPECT_EQ(merge.merged[0].password, onFile[0].password);
    EXPECT_TRUE(merge.conflicts.empty());

    UserList changed = baseline;
    ASSERT_TRUE(setRecordPassword(changed[0], "moje"));
    // The baseline also stands in for the file here, so no other copy changed the password and
    // "moje" has to replace "tajne". It is checked by matching, as what is stored is a hash.
    EXPECT_TRUE(passwordMatches(mergeBothWays(baseline, changed, baseline).merged[0].password, "moje"));
}

}  // namespace
}  // namespace numira

namespace numira {
namespace {

// Compares by position, so the same conflicts in another order count as different.
bool sameConflicts(const std::vector<AccountConflict>& first, const std::vector<AccountConflict>& second) {
    // Lets the loop index both lists by the length of the first.
    if (first.size() != second.size()) return false;
    for (std::size_t index = 0; index < first.size(); ++index) {
        const AccountConflict& a = first[index];
        const AccountConflict& b = second[index];
        if (a.kind != b.kind || a.wantedLogin != b.wantedLogin || a.keptLogin != b.keptLogin || a.field != b.field ||
            a.wantedValue != b.wantedValue || a.keptValue != b.keptValue)
            return false;
    }
    return true;
}

// On the file this copy knows (the merge takes its records where they are) the result
// is the one of the same file read in another order (the merge finds every record by
// its log-in name).
TEST(MergeAccounts, OnTheKnownFileAsOnTheSameFileReordered) {
    // Only this copy changes in these cases; the file keeps the known records, in the same order
    // for one merge and reversed for the other.
    const struct {
        const char* what;
        // Applied to this copy's list alone.
        std::function<void(UserList&)> change;
    } cases[] = {
        {"nothing", [](UserList&) {}},
        {"points raised and lowered",
         [](UserList& mine) {
             // One value goes up from 2 to 9 and the other down from 3 to -3, to cover both
             // directions.
             byLogin(mine, "eva")->bestPoints[1] = 9;
             byLogin(mine, "ivo")->bestPoints[0] = -3;
         }},
        {"new accounts, one of a name the file has",
         [](UserList& mine) {
             // Each goes to the head, so the list becomes olga, eva, zuza, jano, eva, ivo, with
             // two records called eva in this copy.
             insertAtHead(mine, account("zuza"));
             insertAtHead(mine, account("eva"));
             insertAtHead(mine, account("olga"));
         }},
        {"more new accounts than are looked for one by one, names taken twice and from the file",
         [](UserList& mine) {
             // Fifteen accounts: ten distinct new names, three of them (n1, n2, n3) repeated, and
             // two names the file has. Repeats therefore clash with another new account, and eva
             // and ivo with the file.
             for (const char* login :
                  {"n1", "n2", "eva", "n3", "n4", "n1", "n5", "n6", "n7", "n8", "n9", "n3", "n10", "ivo", "n2"})
                 insertAtHead(mine, account(login));
         }},
        {"a rename and a swap", [](UserList& mine) {
             // Three accounts change their names at once, one to a free name and two to each
             // other's.
             rename(mine, "ivo", "ivan");
             swapNames(mine);
         }},
        {"a rename to a name another account has", [](UserList& mine) { rename(mine, "ivo", "eva"); }},
        {"texts and a password",
         [](UserList& mine) {
             // Changes in two different accounts, neither touching a log-in name.
             byLogin(mine, "jano")->surname = "Nový";
             byLogin(mine, "eva")->password = storedPassword("nove");
         }},
    };
    // The points differ from account to account, so a merge that mixed up two records would show
    // in them too.
    const UserList known{account("jano", {1, 1, 1, 1, 1}), account("eva", {2, 2, 2, 2, 2}),
                         account("ivo", {3, 3, 3, 3, 3})};
    // The same records last to first: ivo, eva, jano.
    const UserList reordered(known.rbegin(), known.rend());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserList mine = known;
        c.change(mine);
        const AccountsMerge inPlace = mergeBothWays(known, mine, known);
        const AccountsMerge indexed = mergeBothWays(known, mine, reordered);
        // The lists are compared with their order, so the order of the accounts in the file must
        // not show in the result.
        EXPECT_EQ(inPlace.merged, indexed.merged);
        EXPECT_EQ(inPlace.mergedIndexOfMine, indexed.mergedIndexOfMine);
        EXPECT_TRUE(sameConflicts(inPlace.conflicts, indexed.conflicts));
        for (std::size_t index = 0; index < mine.size(); ++index) {
            // A refused new account has no merged record to look at.
            if (inPlace.mergedIndexOfMine[index] != kNotMerged) {
                // None of the changes above touches the name of an existing account, so it shows
                // that the index leads to the same account even where the log-in name changed or a
                // rename was refused.
                EXPECT_EQ(inPlace.merged[inPlace.mergedIndexOfMine[index]].name, mine[index].name);
            }
        }

        // Made in mine's own records, the merge gives the same, and undone it gives
        // mine back, showing the file's list on the way.
        const AccountsBaseline bytes = AccountsBaseline::ofWritten(formatAccountsFile(known).bytes, known.size());
        // A separate copy, because the merge rewrites the list it is given while `mine` is needed
        // unchanged for the comparison at the end.
        UserList users = mine;
        // The returned value is more than a report: together with the rewritten list it is what
        // the undo below works from.
        InPlaceMerge merged = mergeAccountsInPlace(bytes, users);
        EXPECT_EQ(users, inPlace.merged);
        EXPECT_EQ(merged.mergedIndexOfMine, inPlace.mergedIndexOfMine);
        EXPECT_TRUE(sameConflicts(merged.conflicts, inPlace.conflicts));
        // The comparison with the file's list sits in a callback; the flag proves that the
        // callback ran, as otherwise that check could be skipped unnoticed.
        bool sawFile = false;
        undoMergeInPlace(merged, users, [&](const UserList& onFile) {
            // The list shown holds the known records in their original order, without this copy's
            // changes.
            EXPECT_EQ(onFile, known);
            sawFile = true;
        });
        EXPECT_TRUE(sawFile);
        // The undo has to bring back the refused accounts and renames too, which the merged list
        // no longer held.
        EXPECT_EQ(users, mine);
    }
}

}  // namespace
}  // namespace numira
