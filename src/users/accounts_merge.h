// Merging this copy's changes of the accounts into the accounts file as other copies of
// the program (or the teacher's room) may have left it: a merge by changes.
//
// `baseline` is the list as this copy last read or wrote the file; `mine` is the list
// in memory now. Records are never removed and new ones go to the head, so the last
// baseline.size() records of `mine` are the baseline's records in the same order and
// the ones before them are the accounts this copy created since. What this copy changed
// is therefore known record by record: created account X; changed field F of the
// account that had log-in name L from a to b; raised the best points of topic t of L
// to p.
//
// These changes are replayed on the file as it is now:
// - The account a change belongs to is the file's record that is still the baseline's
//   record in every text; failing that, the record that agrees with it best (log-in
//   name, names, class, password) among those no other account claims. So an account
//   that another copy renamed, or whose log-in name it swapped with another's, keeps
//   receiving this copy's changes. An account the file no longer holds is never
//   restored from this copy's memory; its changes are reported as lost.
// - A changed field applies where the account still holds the old value; where it
//   already holds the new one nothing happens; otherwise another copy changed it first
//   and the change is reported as a conflict. Turning a plain password into its hash at
//   log-in is silent when another copy set a password meanwhile.
// - Best points only rise: a changed topic takes the larger of both values.
// - Log-in names change all at once (a swap works), and a name that another account
//   holds is refused; a new account whose log-in name the file already has is refused.
// Accounts that only the file has are kept as they are.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "users/accounts_file.h"
#include "users/user_record.h"

namespace numira {

enum class AccountConflictKind {
    NewAccountLoginTaken,  // this copy's new account was not added
    RenameLoginTaken,      // the new log-in name belongs to another account; the old one stays
    ChangedElsewhere,      // another copy changed this field first; its value stays
    AccountGone,           // the file no longer holds the account; its changes were not saved
};

struct AccountConflict {
    AccountConflictKind kind;
    std::string wantedLogin;                   // the log-in name this copy gave (or knew, for AccountGone)
    std::string keptLogin;                     // the log-in name the account has in the merged list
    AccountField field = AccountField::Login;  // ChangedElsewhere: which field
    std::string wantedValue;                   // ChangedElsewhere, texts: this copy's value
    std::string keptValue;                     // ChangedElsewhere, texts: the value that stays
};

inline constexpr std::size_t kNotMerged = std::numeric_limits<std::size_t>::max();

struct AccountsMerge {
    // Accounts only the file has (created by other copies) at the head, then this
    // copy's accounts in the order of `mine`.
    UserList merged;
    std::vector<AccountConflict> conflicts;
    // For each record of `mine`, its index in `merged`, or kNotMerged for a new account
    // that was not added or an account the file no longer holds.
    std::vector<std::size_t> mergedIndexOfMine;
};

// `onFile` is taken whole (moved in where the caller has no more use for it); its log-in
// names are unique, as in every file the reader takes and every list the merge makes.
AccountsMerge mergeAccounts(const UserList& baseline, const UserList& mine, UserList onFile);
// The same with the baseline kept as the file's bytes.
AccountsMerge mergeAccounts(const AccountsBaseline& baseline, const UserList& mine, UserList onFile);

// The merge where the file is known to hold the baseline exactly (its mark proved it),
// made in `mine`'s own records instead of in a copy of the list: `mine` becomes the
// merged list, what mergeAccounts(baseline, mine, baseline's records) gives. What is
// kept here gives `mine` back as it was should the write fail (undoMergeInPlace).
// Only for a `mine` at least as long as the baseline (records are never removed).
struct InPlaceMerge {
    std::vector<AccountConflict> conflicts;
    std::vector<std::size_t> mergedIndexOfMine;
    UserList newAccounts;                    // the head of `mine` before the merge
    std::size_t added = 0;                   // how many of them the merged list has at its head
    std::vector<std::size_t> changedPlaces;  // the changed records, by index after the new accounts
    UserList changedMine;                    // their versions in memory
    UserList changedKnown;                   // and in the baseline
};
InPlaceMerge mergeAccountsInPlace(const AccountsBaseline& baseline, UserList& mine);
// `mine` as it was before mergeAccountsInPlace; on the way, `asOnFile` sees the list as
// the file holds it (the baseline's records).
void undoMergeInPlace(InPlaceMerge& merge, UserList& mine, const std::function<void(const UserList&)>& asOnFile);

}  // namespace numira
