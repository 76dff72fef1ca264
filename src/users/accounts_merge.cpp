#include "users/accounts_merge.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "users/password_hash.h"

namespace numira {
namespace {

constexpr std::array<std::string UserRecord::*, 3> kDescriptiveTexts = {&UserRecord::name, &UserRecord::surname,
                                                                        &UserRecord::schoolClass};

// Line feeds never occur inside stored texts, so they separate the parts of the key.
std::string textsKey(const UserRecord& record) {
    return record.name + '\n' + record.surname + '\n' + record.schoolClass + '\n' + record.password;
}

class Merger {
public:
    Merger(const UserList& baseline, const UserList& onFile)
        : m_baseline(baseline), m_kept(onFile.begin(), onFile.end()) {
        m_byLogin.reserve(m_kept.size());
        for (std::size_t index = 0; index < m_kept.size(); ++index) m_byLogin.emplace(m_kept[index].login, index);
        m_claimed.assign(m_kept.size(), false);
    }

    // The file's record that `known` (a baseline record) has become, claimed so that no
    // other baseline record takes it; nullopt when the file no longer holds it.
    std::optional<std::size_t> claim(const UserRecord& known) {
        const auto found = m_byLogin.find(known.login);
        if (found != m_byLogin.end() && !m_claimed[found->second]) return take(found->second);
        buildRenameIndex();
        const auto [first, last] = m_byTexts.equal_range(textsKey(known));
        for (auto candidate = first; candidate != last; ++candidate)
            if (!m_claimed[candidate->second]) return take(candidate->second);
        return std::nullopt;
    }

    // A baseline record that the file lost (edited away by hand): kept as this copy
    // knows it, unless its log-in name now belongs to another account.
    std::optional<std::size_t> restore(const UserRecord& known) {
        if (m_byLogin.contains(known.login)) return std::nullopt;
        m_kept.push_back(known);
        m_claimed.push_back(true);
        m_byLogin.emplace(known.login, m_kept.size() - 1);
        return m_kept.size() - 1;
    }

    void applyChanges(std::size_t target, const UserRecord& known, const UserRecord& changed,
                      std::vector<AccountConflict>& conflicts) {
        UserRecord& onFile = m_kept[target];
        for (std::string UserRecord::*text : kDescriptiveTexts)
            if (changed.*text != known.*text) onFile.*text = changed.*text;
        if (changed.password != known.password) {
            // Replacing a plain password by its own hash at log-in is no change of the
            // password: it must not undo a new password that another copy stored.
            const bool onlyHashed = onFile.password != known.password && !isPasswordHash(known.password) &&
                                    passwordMatches(changed.password, known.password);
            if (!onlyHashed) onFile.password = changed.password;
        }
        for (std::size_t topic = 0; topic < onFile.bestPoints.size(); ++topic)
            if (changed.bestPoints[topic] != known.bestPoints[topic])
                onFile.bestPoints[topic] = std::max(onFile.bestPoints[topic], changed.bestPoints[topic]);
        if (changed.login == known.login || changed.login == onFile.login) return;
        if (m_byLogin.contains(changed.login)) {
            conflicts.push_back({AccountConflictKind::RenameLoginTaken, changed.login, onFile.login});
            return;
        }
        m_byLogin.erase(onFile.login);
        onFile.login = changed.login;
        m_byLogin.emplace(onFile.login, target);
    }

    // False when another account already has the log-in name.
    bool reserveNewLogin(const std::string& login) { return m_byLogin.emplace(login, kNotMerged).second; }

    std::vector<UserRecord>& kept() { return m_kept; }

private:
    std::size_t take(std::size_t index) {
        m_claimed[index] = true;
        return index;
    }

    // Records of the file whose log-in names this copy never saw: the candidates for an
    // account that another copy renamed.
    void buildRenameIndex() {
        if (m_renameIndexBuilt) return;
        m_renameIndexBuilt = true;
        std::unordered_set<std::string_view> knownLogins;
        knownLogins.reserve(m_baseline.size());
        for (const UserRecord& record : m_baseline) knownLogins.insert(record.login);
        for (std::size_t index = 0; index < m_kept.size(); ++index)
            if (!knownLogins.contains(m_kept[index].login)) m_byTexts.emplace(textsKey(m_kept[index]), index);
    }

    const UserList& m_baseline;
    std::vector<UserRecord> m_kept;
    std::vector<bool> m_claimed;
    std::unordered_map<std::string, std::size_t> m_byLogin;
    std::unordered_multimap<std::string, std::size_t> m_byTexts;
    bool m_renameIndexBuilt = false;
};

}  // namespace

AccountsMerge mergeAccounts(const UserList& baseline, const UserList& mine, const UserList& onFile) {
    AccountsMerge result;
    Merger merger(baseline, onFile);
    const std::size_t tracked = std::min(baseline.size(), mine.size());
    const std::size_t created = mine.size() - tracked;
    const std::size_t baselineOffset = baseline.size() - tracked;
    std::vector<std::size_t> keptIndexOfMine(mine.size(), kNotMerged);

    // All targets first, so that a log-in name changed below cannot mislead the search.
    for (std::size_t index = created; index < mine.size(); ++index) {
        const UserRecord& known = baseline[baselineOffset + index - created];
        if (std::optional<std::size_t> target = merger.claim(known)) keptIndexOfMine[index] = *target;
    }
    for (std::size_t index = created; index < mine.size(); ++index) {
        const UserRecord& known = baseline[baselineOffset + index - created];
        if (keptIndexOfMine[index] == kNotMerged) {
            std::optional<std::size_t> restored = merger.restore(known);
            if (!restored) continue;
            keptIndexOfMine[index] = *restored;
        }
        merger.applyChanges(keptIndexOfMine[index], known, mine[index], result.conflicts);
    }

    std::vector<bool> added(created, false);
    for (std::size_t index = created; index-- > 0;) {
        added[index] = merger.reserveNewLogin(mine[index].login);
        if (!added[index])
            result.conflicts.push_back({AccountConflictKind::NewAccountLoginTaken, mine[index].login, {}});
    }

    // Accounts only the file has (another copy created them) come first, as if read
    // into the head of the list; then this copy's records in the order it holds them,
    // so that the order written follows the list in memory as before.
    std::vector<UserRecord>& kept = merger.kept();
    std::vector<bool> fromMine(kept.size(), false);
    for (std::size_t keptIndex : keptIndexOfMine)
        if (keptIndex != kNotMerged) fromMine[keptIndex] = true;
    for (std::size_t keptIndex = 0; keptIndex < kept.size(); ++keptIndex)
        if (!fromMine[keptIndex]) result.merged.push_back(std::move(kept[keptIndex]));
    result.mergedIndexOfMine.assign(mine.size(), kNotMerged);
    for (std::size_t index = 0; index < mine.size(); ++index) {
        if (index < created) {
            if (!added[index]) continue;
            result.merged.push_back(mine[index]);
        } else {
            if (keptIndexOfMine[index] == kNotMerged) continue;
            result.merged.push_back(std::move(kept[keptIndexOfMine[index]]));
        }
        result.mergedIndexOfMine[index] = result.merged.size() - 1;
    }
    return result;
}

}  // namespace numira
