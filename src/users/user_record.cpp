// Pupil accounts in memory.
#include "users/user_record.h"

#include <algorithm>

#include <utility>

#include "exercises/results.h"
#include "users/password_hash.h"

namespace numira {

// Searches the account list by log-in name, copies a record into the logged-in pupil's working
// copy, and brings points and passwords back into records. Best points rise first in the working
// copy through applyBestPoints and reach the list only when storeBestPoints runs afterwards.
// Password changes go through setRecordPassword, so what they store is a hash.
void insertAtHead(UserList& users, UserRecord record) { users.push_front(std::move(record)); }

bool holdsPlaceholderLogin(const CurrentUser& user) { return user.login == kPlaceholderLogin; }

CurrentUser currentUserFromRecord(const UserRecord& record, std::string_view typedPassword) {
    // Filled by position, so the order must follow the fields of CurrentUser; two swapped strings
    // would still compile.
    return {record.name,      record.surname, record.schoolClass, record.login, std::string(typedPassword),
            record.bestPoints};
}

bool stringsEqual(std::string_view first, std::string_view second) { return first == second; }

namespace {

// List deduces as const or non-const, so both findUserByLogin overloads share this one search.
template <typename List>
auto* firstWithLogin(List& users, std::string_view login) {
    for (auto& record : users)
        if (stringsEqual(record.login, login)) return &record;
    // The cast gives both returns the same deduced pointer type; front() is not evaluated, so an
    // empty list is fine.
    return static_cast<decltype(&users.front())>(nullptr);
}

}  // namespace

UserRecord* findUserByLogin(UserList& users, std::string_view login) { return firstWithLogin(users, login); }

const UserRecord* findUserByLogin(const UserList& users, std::string_view login) {
    return firstWithLogin(users, login);
}

bool loginExists(const UserList& users, std::string_view login) { return findUserByLogin(users, login) != nullptr; }

void applyBestPoints(CurrentUser& user, const ExerciseResults& results) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        // Topic 1 is index 0. With a best of 4, current points of 6 store 6, while 3 leaves 4.
        std::int32_t& best = user.bestPoints[static_cast<std::size_t>(topic - 1)];
        const std::int32_t current = topicPoints(results, topic);
        if (current > best) best = current;
    }
}

int bestPointsSoFar(const CurrentUser& user, const ExerciseResults& results, int topic) {
    return std::max<int>(user.bestPoints[static_cast<std::size_t>(topic - 1)], topicPoints(results, topic));
}

bool storeBestPoints(UserList& users, const CurrentUser& user) {
    UserRecord* record = findUserByLogin(users, user.login);
    if (record == nullptr) return false;
    record->bestPoints = user.bestPoints;
    return true;
}

bool recordPasswordMatches(const UserRecord& record, std::string_view typed) {
    return passwordMatches(record.password, typed);
}

void upgradeLegacyPassword(UserRecord& record, std::string_view typed) {
    // A stored hash is never compared as plain text here, so typing the hash itself changes
    // nothing.
    if (isPasswordHash(record.password) || !stringsEqual(record.password, typed)) return;
    setRecordPassword(record, typed);
}

bool setRecordPassword(UserRecord& record, std::string_view newPassword) {
    // Hashed into a local first, so a failure leaves the old password in place.
    std::optional<std::string> hash = hashPassword(newPassword);
    if (!hash) return false;
    record.password = std::move(*hash);
    return true;
}

std::optional<UserRecord> makeUserRecord(std::string name, std::string surname, std::string schoolClass,
                                         std::string login, std::string_view password) {
    UserRecord record{std::move(name), std::move(surname), std::move(schoolClass), std::move(login), {}, {}};
    // The record starts with an empty password and is handed out only once a hash has replaced it.
    if (!setRecordPassword(record, password)) return std::nullopt;
    return record;
}

}  // namespace numira
