#include "users/accounts_merge.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "users/login_index.h"
#include "users/password_hash.h"

namespace numira {
namespace {

struct TextField {
    std::string UserRecord::*member;
    AccountField field;
};
constexpr std::array<TextField, 3> kDescriptiveTexts = {{{&UserRecord::name, AccountField::Name},
                                                         {&UserRecord::surname, AccountField::Surname},
                                                         {&UserRecord::schoolClass, AccountField::SchoolClass}}};

bool sameTexts(const UserRecord& first, const UserRecord& second) {
    // The merge in place finds each unchanged record at its own place: itself.
    if (&first == &second) return true;
    return first.login == second.login && first.name == second.name && first.surname == second.surname &&
           first.schoolClass == second.schoolClass && first.password == second.password;
}

// How well a record of the file agrees with a record as this copy knew it. A hash
// (salted) says most; a log-in name alone, or a class, is not enough.
constexpr int kLoginWeight = 4;
constexpr int kNameWeight = 3;
constexpr int kSurnameWeight = 3;
constexpr int kClassWeight = 1;
constexpr int kHashWeight = 6;
constexpr int kPlainPasswordWeight = 2;
constexpr int kSameAccountScore = 6;

int agreement(const UserRecord& known, const UserRecord& candidate) {
    int score = 0;
    if (known.login == candidate.login) score += kLoginWeight;
    if (known.name == candidate.name) score += kNameWeight;
    if (known.surname == candidate.surname) score += kSurnameWeight;
    if (known.schoolClass == candidate.schoolClass) score += kClassWeight;
    if (known.password == candidate.password)
        score += isPasswordHash(known.password) ? kHashWeight : kPlainPasswordWeight;
    return score;
}

// Above this many pairs only the records this copy changed look for their account.
constexpr std::size_t kMaxScoredPairs = 4'000'000;

struct Rename {
    std::size_t target;  // index into the file's records
    std::string from;
    std::string to;
};

class Replay {
public:
    explicit Replay(UserList&& onFile) : m_records(std::move(onFile)), m_byLogin(0) {
        m_claimed.assign(m_records.size(), false);
    }

    // For each known record, the index of the file's record it has become, or kNotMerged.
    // The file's record at `firstPlace` + i is looked at first for known record i: where
    // the file is the list this copy knows, every record is found there without indexing
    // the names.
    std::vector<std::size_t> identify(const std::vector<const UserRecord*>& known, const std::vector<bool>& changed,
                                      std::size_t firstPlace) {
        std::vector<std::size_t> target(known.size(), kNotMerged);
        std::vector<std::size_t> unsure;
        for (std::size_t index = 0; index < known.size(); ++index) {
            const std::size_t place = firstPlace + index;
            if (place < m_records.size() && !m_claimed[place] && sameTexts(m_records[place], *known[index])) {
                target[index] = place;
                m_claimed[place] = true;
                continue;
            }
            const std::size_t* found = byLogin().find(known[index]->login);
            if (found && sameTexts(m_records[*found], *known[index])) {
                target[index] = *found;
                m_claimed[*found] = true;
            } else {
                unsure.push_back(index);
            }
        }
        if (unsure.empty()) return target;
        std::vector<std::size_t> free;
        for (std::size_t index = 0; index < m_records.size(); ++index)
            if (!m_claimed[index]) free.push_back(index);
        if (unsure.size() * free.size() > kMaxScoredPairs)
            std::erase_if(unsure, [&changed](std::size_t index) { return !changed[index]; });
        // Best agreements first; ties keep list order.
        std::vector<std::tuple<int, std::size_t, std::size_t>> pairs;
        for (std::size_t k : unsure)
            for (std::size_t f : free)
                if (const int score = agreement(*known[k], m_records[f]); score >= kSameAccountScore)
                    pairs.emplace_back(-score, k, f);
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [negativeScore, k, f] : pairs) {
            if (target[k] != kNotMerged || m_claimed[f]) continue;
            target[k] = f;
            m_claimed[f] = true;
        }
        return target;
    }

    // Applies the field and points changes of one account; a log-in name change is
    // collected for applyRenames.
    void applyChanges(std::size_t target, const UserRecord& known, const UserRecord& changed,
                      std::vector<AccountConflict>& conflicts) {
        UserRecord& record = m_records[target];
        for (const TextField& text : kDescriptiveTexts) {
            const std::string& wanted = changed.*text.member;
            if (wanted == known.*text.member || record.*text.member == wanted) continue;
            if (record.*text.member == known.*text.member) {
                record.*text.member = wanted;
            } else {
                conflicts.push_back({AccountConflictKind::ChangedElsewhere, changed.login, record.login, text.field,
                                     wanted, record.*text.member});
            }
        }
        if (changed.password != known.password && record.password != changed.password) {
            // Replacing a plain password by its own hash at log-in is no change of the
            // password: it must not undo, nor complain about, another copy's new one;
            // and where another copy only hashed the old plain password, the file still
            // holds the old password.
            const bool knownPlain = !isPasswordHash(known.password);
            const bool onlyHashed = knownPlain && passwordMatches(changed.password, known.password);
            const bool stillOld =
                record.password == known.password ||
                (knownPlain && isPasswordHash(record.password) && passwordMatches(record.password, known.password));
            if (stillOld)
                record.password = changed.password;
            else if (!onlyHashed)
                conflicts.push_back({AccountConflictKind::ChangedElsewhere,
                                     changed.login,
                                     record.login,
                                     AccountField::Password,
                                     {},
                                     {}});
        }
        for (std::size_t topic = 0; topic < record.bestPoints.size(); ++topic)
            if (changed.bestPoints[topic] != known.bestPoints[topic])
                record.bestPoints[topic] = std::max(record.bestPoints[topic], changed.bestPoints[topic]);
        if (changed.login == known.login || record.login == changed.login) return;
        if (record.login == known.login) {
            m_renames.push_back({target, known.login, changed.login});
        } else {
            conflicts.push_back({AccountConflictKind::ChangedElsewhere, changed.login, record.login,
                                 AccountField::Login, changed.login, record.login});
        }
    }

    // All log-in name changes at once, so that two accounts can swap their names. A
    // change to a name that another account holds is refused; an account whose change
    // was refused takes its old name back, which may refuse the change that took it.
    void applyRenames(std::vector<AccountConflict>& conflicts) {
        if (m_renames.empty()) return;
        for (const Rename& rename : m_renames) byLogin().erase(rename.from);
        std::unordered_map<std::string_view, std::size_t> renameTaking;  // a new name -> its rename
        std::vector<std::size_t> refused;
        for (std::size_t index = 0; index < m_renames.size(); ++index) {
            const Rename& rename = m_renames[index];
            if (byLogin().emplace(rename.to, rename.target))
                renameTaking.emplace(rename.to, index);
            else
                refused.push_back(index);
        }
        std::vector<bool> applied(m_renames.size(), true);
        while (!refused.empty()) {
            const std::size_t index = refused.back();
            refused.pop_back();
            applied[index] = false;
            const Rename& rename = m_renames[index];
            const auto taker = renameTaking.find(rename.from);
            if (taker != renameTaking.end() && applied[taker->second]) {
                // Another rename took this old name: it is undone as well.
                refused.push_back(taker->second);
                m_byLogin.erase(rename.from);
                renameTaking.erase(taker);
            }
            m_byLogin.assign(rename.from, rename.target);
        }
        for (std::size_t index = 0; index < m_renames.size(); ++index) {
            const Rename& rename = m_renames[index];
            if (applied[index]) {
                m_records[rename.target].login = rename.to;
            } else {
                conflicts.push_back(
                    {AccountConflictKind::RenameLoginTaken, rename.to, rename.from, AccountField::Login, {}, {}});
            }
        }
    }

    // False when another account already has the log-in name. Until the names are
    // indexed (no record was looked for by name, nothing renamed), a few new names are
    // looked for among the records one by one, which costs less time and memory than
    // indexing every name for them.
    bool reserveNewLogin(const std::string& login) {
        if (m_indexed || m_reserved.size() >= kNewLoginsLookedForOneByOne) return byLogin().emplace(login, kNotMerged);
        for (const UserRecord& record : m_records)
            if (record.login == login) return false;
        for (const std::string_view reserved : m_reserved)
            if (reserved == login) return false;
        m_reserved.push_back(login);
        return true;
    }

    UserList& records() { return m_records; }

private:
    UserList m_records;
    std::vector<bool> m_claimed;
    // Views of the log-in names of m_records (which stays in place until the records
    // are handed out), of the renames' names and of the new accounts' names.
    LoginIndex m_byLogin;
    bool m_indexed = false;
    static constexpr std::size_t kNewLoginsLookedForOneByOne = 8;
    std::vector<std::string_view> m_reserved;  // new accounts' names taken before the index was made

    // The index of the file's log-in names (and of the new names taken so far), made
    // when first needed.
    LoginIndex& byLogin() {
        if (!m_indexed) {
            m_byLogin = LoginIndex(m_records.size() + m_reserved.size());
            for (std::size_t index = 0; index < m_records.size(); ++index)
                m_byLogin.emplace(m_records[index].login, index);
            for (const std::string_view reserved : m_reserved) m_byLogin.emplace(reserved, kNotMerged);
            m_indexed = true;
        }
        return m_byLogin;
    }
    std::vector<Rename> m_renames;
};

// `known[i]` is the baseline's record of mine[created + i] (or a record equal to it),
// `changed[i]` whether mine's differs; the first `baselineOffset` records of the
// baseline have no record in `mine`. `Mine` gives this copy's records by index (a
// UserList, or the records as the merge in place keeps them aside).
template <class Mine>
AccountsMerge replayChanges(const std::vector<const UserRecord*>& known, const std::vector<bool>& changed,
                            std::size_t baselineOffset, const Mine& mine, UserList onFile) {
    AccountsMerge result;
    Replay replay(std::move(onFile));
    const std::size_t tracked = known.size();
    const std::size_t created = mine.size() - tracked;
    const std::vector<std::size_t> target = replay.identify(known, changed, baselineOffset);

    std::vector<std::size_t> fileIndexOfMine(mine.size(), kNotMerged);
    for (std::size_t index = 0; index < tracked; ++index) {
        if (target[index] == kNotMerged) {
            if (changed[index])
                result.conflicts.push_back(
                    {AccountConflictKind::AccountGone, known[index]->login, {}, AccountField::Login, {}, {}});
            continue;
        }
        fileIndexOfMine[created + index] = target[index];
        if (changed[index]) replay.applyChanges(target[index], *known[index], mine[created + index], result.conflicts);
    }
    replay.applyRenames(result.conflicts);

    // The oldest new account first, as the file would have received them one by one.
    std::vector<bool> added(created, false);
    for (std::size_t index = created; index-- > 0;) {
        added[index] = replay.reserveNewLogin(mine[index].login);
        if (!added[index])
            result.conflicts.push_back(
                {AccountConflictKind::NewAccountLoginTaken, mine[index].login, {}, AccountField::Login, {}, {}});
    }

    // Accounts only the file has (another copy created them, or this copy never knew
    // them) come first, as if read into the head of the list; then this copy's records
    // in the order it holds them, so that the order written follows the list in memory.
    UserList& records = replay.records();
    result.mergedIndexOfMine.assign(mine.size(), kNotMerged);
    // Where the file holds exactly this copy's records in its order (the file it knows),
    // the merged list is the file's records as they are, with the new accounts before.
    bool inPlace = records.size() == tracked;
    for (std::size_t index = 0; inPlace && index < tracked; ++index)
        inPlace = fileIndexOfMine[created + index] == index;
    if (inPlace) {
        result.merged = std::move(records);
        for (std::size_t index = created; index-- > 0;)
            if (added[index]) result.merged.push_front(mine[index]);
        std::size_t position = 0;
        for (std::size_t index = 0; index < created; ++index)
            if (added[index]) result.mergedIndexOfMine[index] = position++;
        for (std::size_t index = 0; index < tracked; ++index)
            result.mergedIndexOfMine[created + index] = position + index;
        return result;
    }
    std::vector<bool> fromMine(records.size(), false);
    for (std::size_t fileIndex : fileIndexOfMine)
        if (fileIndex != kNotMerged) fromMine[fileIndex] = true;
    for (std::size_t fileIndex = 0; fileIndex < records.size(); ++fileIndex)
        if (!fromMine[fileIndex]) result.merged.push_back(std::move(records[fileIndex]));
    for (std::size_t index = 0; index < mine.size(); ++index) {
        if (index < created) {
            if (!added[index]) continue;
            result.merged.push_back(mine[index]);
        } else {
            if (fileIndexOfMine[index] == kNotMerged) continue;
            result.merged.push_back(std::move(records[fileIndexOfMine[index]]));
        }
        result.mergedIndexOfMine[index] = result.merged.size() - 1;
    }
    return result;
}

}  // namespace

AccountsMerge mergeAccounts(const UserList& baseline, const UserList& mine, UserList onFile) {
    const std::size_t tracked = std::min(baseline.size(), mine.size());
    const std::size_t created = mine.size() - tracked;
    const std::size_t baselineOffset = baseline.size() - tracked;
    std::vector<const UserRecord*> known(tracked);
    std::vector<bool> changed(tracked);
    for (std::size_t index = 0; index < tracked; ++index) {
        known[index] = &baseline[baselineOffset + index];
        changed[index] = !(*known[index] == mine[created + index]);
    }
    return replayChanges(known, changed, baselineOffset, mine, std::move(onFile));
}

AccountsMerge mergeAccounts(const AccountsBaseline& baseline, const UserList& mine, UserList onFile) {
    const std::size_t tracked = std::min(baseline.size(), mine.size());
    const std::size_t created = mine.size() - tracked;
    const std::size_t baselineOffset = baseline.size() - tracked;
    std::vector<const UserRecord*> known(tracked);
    std::vector<bool> changed(tracked);
    // An unchanged record is its own baseline; only the changed ones are parsed.
    std::deque<UserRecord> parsed;
    for (std::size_t index = 0; index < tracked; ++index) {
        const UserRecord& record = mine[created + index];
        changed[index] = !baseline.holds(baselineOffset + index, record);
        known[index] = changed[index] ? &parsed.emplace_back(baseline.record(baselineOffset + index)) : &record;
    }
    return replayChanges(known, changed, baselineOffset, mine, std::move(onFile));
}

namespace {

// This copy's records during the merge in place: the new accounts kept aside, then each
// known record's version in memory (kept aside where it was changed).
struct RecordsAside {
    const UserList& newAccounts;
    const std::vector<const UserRecord*>& tracked;

    std::size_t size() const { return newAccounts.size() + tracked.size(); }
    const UserRecord& operator[](std::size_t index) const {
        return index < newAccounts.size() ? newAccounts[index] : *tracked[index - newAccounts.size()];
    }
};

}  // namespace

InPlaceMerge mergeAccountsInPlace(const AccountsBaseline& baseline, UserList& mine) {
    InPlaceMerge result;
    const std::size_t tracked = baseline.size();
    const std::size_t created = mine.size() - tracked;
    for (std::size_t index = 0; index < created; ++index) {
        result.newAccounts.push_back(std::move(mine.front()));
        mine.pop_front();
    }
    // `mine` is made the file's list: each changed record takes its baseline version,
    // the one in memory is kept aside.
    std::vector<bool> changed(tracked);
    for (std::size_t index = 0; index < tracked; ++index) {
        UserRecord& record = mine[index];
        changed[index] = !baseline.holds(index, record);
        if (!changed[index]) continue;
        result.changedPlaces.push_back(index);
        result.changedMine.push_back(std::move(record));
        record = baseline.record(index);
        result.changedKnown.push_back(record);
    }
    std::vector<const UserRecord*> known(tracked);
    std::vector<const UserRecord*> inMemory(tracked);
    for (std::size_t index = 0, aside = 0; index < tracked; ++index) {
        // A changed record's baseline is a copy: the replay changes the record itself.
        known[index] = changed[index] ? &result.changedKnown[aside] : &mine[index];
        inMemory[index] = changed[index] ? &result.changedMine[aside++] : &mine[index];
    }
    // The file's records are the baseline's in its order, so every known record is found
    // at its own place and the merged list is this list with the new accounts before it.
    AccountsMerge merge =
        replayChanges(known, changed, 0, RecordsAside{result.newAccounts, inMemory}, std::move(mine));
    result.added = merge.merged.size() - tracked;
    mine = std::move(merge.merged);
    result.conflicts = std::move(merge.conflicts);
    result.mergedIndexOfMine = std::move(merge.mergedIndexOfMine);
    return result;
}

void undoMergeInPlace(InPlaceMerge& merge, UserList& mine, const std::function<void(const UserList&)>& asOnFile) {
    for (std::size_t index = 0; index < merge.added; ++index) mine.pop_front();
    for (std::size_t aside = 0; aside < merge.changedPlaces.size(); ++aside)
        mine[merge.changedPlaces[aside]] = merge.changedKnown[aside];
    if (asOnFile) asOnFile(mine);
    for (std::size_t aside = 0; aside < merge.changedPlaces.size(); ++aside)
        mine[merge.changedPlaces[aside]] = std::move(merge.changedMine[aside]);
    for (std::size_t index = merge.newAccounts.size(); index-- > 0;) mine.push_front(std::move(merge.newAccounts[index]));
    merge.added = 0;
}

}  // namespace numira
