// Pupil accounts in memory: the records of all accounts, the logged-in pupil's working
// copy, the searches by log-in name and the raising of the best points.
//
// A record's `password` holds the stored form (an Argon2id hash, or a plain password
// of an account written before hashing); `CurrentUser::password` holds the password the
// pupil typed at log-in, so the account dialogs can compare typed text with it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace numira {

struct ExerciseResults;

using BestPoints = std::array<std::int32_t, 5>;  // topics 1..5 at indices 0..4

struct UserRecord {
    std::string name;
    std::string surname;
    std::string schoolClass;
    std::string login;     // unique among all records
    std::string password;  // stored form: hash or legacy plain text
    BestPoints bestPoints{};

    friend bool operator==(const UserRecord&, const UserRecord&) = default;
};

// All accounts; index 0 is the head. New records always go to the head. A deque keeps
// references to records valid when more are inserted there.
using UserList = std::deque<UserRecord>;

void insertAtHead(UserList& users, UserRecord record);

inline constexpr std::string_view kPlaceholderName = "Meno";
inline constexpr std::string_view kPlaceholderSurname = "Priezvisko";
inline constexpr std::string_view kPlaceholderSchoolClass = "Trieda";
inline constexpr std::string_view kPlaceholderLogin = "Prihlasovacie meno";

// The logged-in pupil's working copy; a default-constructed one holds the placeholders
// shown before anybody has logged in.
struct CurrentUser {
    std::string name{kPlaceholderName};
    std::string surname{kPlaceholderSurname};
    std::string schoolClass{kPlaceholderSchoolClass};
    std::string login{kPlaceholderLogin};
    std::string password;  // as typed at log-in or set in this session
    BestPoints bestPoints{};

    friend bool operator==(const CurrentUser&, const CurrentUser&) = default;
};

// True while `CurrentUser` still holds the placeholder log-in name.
bool holdsPlaceholderLogin(const CurrentUser& user);

// The working copy of a record after a log-in with `typedPassword`.
CurrentUser currentUserFromRecord(const UserRecord& record, std::string_view typedPassword);

// Same length and same bytes; two empty texts are equal.
bool stringsEqual(std::string_view first, std::string_view second);

// The first record in list order with this log-in name, or null.
UserRecord* findUserByLogin(UserList& users, std::string_view login);
const UserRecord* findUserByLogin(const UserList& users, std::string_view login);
bool loginExists(const UserList& users, std::string_view login);

// Raises each topic's best points to the topic's current exercise points when these are
// greater (signed comparison); a smaller or equal value leaves the stored one.
void applyBestPoints(CurrentUser& user, const ExerciseResults& results);

// The topic's best points as the pupil's progress shows them: the stored best, or the
// points now where they are higher (what applyBestPoints keeps at the next save).
int bestPointsSoFar(const CurrentUser& user, const ExerciseResults& results, int topic);

// Copies the pupil's best points into the record with the pupil's log-in name; false
// when there is no such record.
bool storeBestPoints(UserList& users, const CurrentUser& user);

// Password handling of records (see password_hash.h).
bool recordPasswordMatches(const UserRecord& record, std::string_view typed);
// After a successful log-in: replaces a plain stored password equal to `typed` by its
// hash. A stored hash, a different plain text or a failed hashing leave the record as
// it is (the plain password then still works).
void upgradeLegacyPassword(UserRecord& record, std::string_view typed);
// Stores the hash of a new password; false (record unchanged) when hashing failed.
bool setRecordPassword(UserRecord& record, std::string_view newPassword);

// A new account with best points 0 and the hash of `password`; nullopt when hashing failed.
std::optional<UserRecord> makeUserRecord(std::string name, std::string surname, std::string schoolClass,
                                         std::string login, std::string_view password);

}  // namespace numira
