// The accounts merge on lists the input describes: the list both copies read, this
// copy's changes (new accounts, renames, texts, passwords, points) and another copy's.
// Whatever they are, the merged list has unique log-in names, holds every account of
// the file (none lost) plus only this copy's new accounts that were added (none
// restored from memory), never lowers a best point the file holds, and maps this
// copy's records to distinct merged records.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "users/accounts_merge.h"

using namespace numira;

namespace {

// Few short texts, so that names, log-in names and passwords collide often. Plain
// passwords only: hashing is not what this looks at.
std::string text(FuzzedDataProvider& input) {
    static const char* const kTexts[] = {"jano", "eva", "anna", "janko", "zuzka", "Ján", "Eva", "6.B", "7.A", "x"};
    return kTexts[input.ConsumeIntegralInRange<std::size_t>(0, 9)];
}

UserRecord record(FuzzedDataProvider& input) {
    UserRecord result{text(input), text(input), text(input), text(input), text(input), {}};
    for (std::int32_t& points : result.bestPoints) points = input.ConsumeIntegralInRange<std::int32_t>(-3, 20);
    return result;
}

bool uniqueLogins(const UserList& users) {
    std::set<std::string> seen;
    for (const UserRecord& user : users)
        if (!seen.insert(user.login).second) return false;
    return true;
}

// Edits `users` in place as a copy of the program could: changes of fields (a log-in
// name only to one no record has), new accounts at the head, removals when `mayRemove`
// (a hand edit of the file).
void edit(FuzzedDataProvider& input, UserList& users, bool mayRemove) {
    const int steps = input.ConsumeIntegralInRange(0, 6);
    for (int step = 0; step < steps && input.remaining_bytes() > 0; ++step) {
        const int kind = input.ConsumeIntegralInRange(0, mayRemove ? 4 : 3);
        if (kind == 3 || users.empty()) {
            UserRecord created = record(input);
            if (!findUserByLogin(users, created.login)) insertAtHead(users, created);
            continue;
        }
        const std::size_t index = input.ConsumeIntegralInRange<std::size_t>(0, users.size() - 1);
        UserRecord& target = users[index];
        if (kind == 0) {
            const std::string login = text(input);
            if (!findUserByLogin(users, login)) target.login = login;
        } else if (kind == 1) {
            (input.ConsumeBool() ? target.surname : target.password) = text(input);
        } else if (kind == 2) {
            std::int32_t& points = target.bestPoints[input.ConsumeIntegralInRange<std::size_t>(0, 4)];
            points = std::max(points, input.ConsumeIntegralInRange<std::int32_t>(0, 30));
        } else {
            users.erase(users.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    UserList baseline;
    const int accounts = input.ConsumeIntegralInRange(0, 6);
    for (int index = 0; index < accounts; ++index) {
        UserRecord created = record(input);
        if (!findUserByLogin(baseline, created.login)) baseline.push_back(created);
    }
    UserList mine = baseline;
    UserList onFile = baseline;
    edit(input, mine, false);
    edit(input, onFile, true);

    const AccountsMerge merge = mergeAccounts(baseline, mine, onFile);
    if (!uniqueLogins(merge.merged)) std::abort();
    const std::size_t created = mine.size() - baseline.size();
    std::size_t added = 0;
    for (std::size_t index = 0; index < created; ++index) added += merge.mergedIndexOfMine[index] != kNotMerged;
    if (merge.merged.size() != onFile.size() + added) std::abort();
    std::set<std::size_t> targets;
    for (std::size_t index : merge.mergedIndexOfMine) {
        if (index == kNotMerged) continue;
        if (index >= merge.merged.size() || !targets.insert(index).second) std::abort();
    }
    // Points the file holds never go down: the sum over all accounts only grows.
    long long fileSum = 0;
    long long mergedSum = 0;
    for (const UserRecord& user : onFile)
        for (std::int32_t points : user.bestPoints) fileSum += points;
    for (std::size_t index = 0; index < merge.merged.size(); ++index) {
        bool createdHere = false;
        for (std::size_t mineIndex = 0; mineIndex < created; ++mineIndex)
            createdHere = createdHere || merge.mergedIndexOfMine[mineIndex] == index;
        if (createdHere) continue;
        for (std::int32_t points : merge.merged[index].bestPoints) mergedSum += points;
    }
    if (mergedSum < fileSum) std::abort();
    return 0;
}
