// Merging this copy's changes of the accounts into the accounts file as another copy of
// the program may have left it (several copies can share one DATA/ folder).
//
// `baseline` is the list as this copy last read or wrote the file; `mine` is the list
// in memory now. Records are never removed and new ones go to the head, so the last
// baseline.size() records of `mine` are the baseline's records in the same order and
// the ones before them are the accounts this copy created since.
//
// The merge starts from the file's records and applies what this copy changed: a text
// or the password this copy changed replaces the file's (except that turning a plain
// password into its hash at log-in never undoes a password another copy set), a topic's
// best points that this copy changed become the larger of the two values, and new
// accounts are added. An account the other copy created or changed is kept; an account
// the other copy renamed is found by its unchanged texts. When both copies gave one
// log-in name to different accounts, the file's account keeps it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "users/user_record.h"

namespace numira {

enum class AccountConflictKind {
    NewAccountLoginTaken,  // this copy's new account was not added
    RenameLoginTaken,      // this copy's change of the log-in name was not applied
};

struct AccountConflict {
    AccountConflictKind kind;
    std::string wantedLogin;  // the name this copy gave
    std::string keptLogin;    // RenameLoginTaken: the log-in name the account keeps
};

inline constexpr std::size_t kNotMerged = std::numeric_limits<std::size_t>::max();

struct AccountsMerge {
    // Accounts only the file has (created by other copies) at the head, then this
    // copy's accounts in the order of `mine`.
    UserList merged;
    std::vector<AccountConflict> conflicts;
    // For each record of `mine`, its index in `merged`, or kNotMerged for a new account
    // that was not added.
    std::vector<std::size_t> mergedIndexOfMine;
};

AccountsMerge mergeAccounts(const UserList& baseline, const UserList& mine, const UserList& onFile);

}  // namespace numira
