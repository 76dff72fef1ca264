// Accounts in memory: placeholders, searches by log-in name, text equality and the
// raising of the best points.
#include "users/user_record.h"

#include <gtest/gtest.h>

#include <string>

#include "exercises/results.h"

namespace numira {
namespace {

// Checks the account functions on lists and records built in memory, with no file or window
// involved. This helper makes records that differ only in log-in name and points, and
// resultsWithPoints makes exercise results with a chosen score for each topic. New records go in
// at the head of a list, so index 0 is the latest one; the searches and the storing of points are
// checked against that order.
UserRecord record(std::string login, BestPoints points = {}) {
    return {"Ján", "Novák", "6.B", std::move(login), "tajne", points};
}

// Results whose topic points are exactly `points` (each 0..12, made of 2s and 1s).
ExerciseResults resultsWithPoints(const BestPoints& points) {
    ExerciseResults results;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        int left = points[static_cast<std::size_t>(topic - 1)];
        for (int exercise = 1; exercise <= exerciseCount(topic) && left > 0; ++exercise) {
            // Hands out twos while they last, then a one: 7 points become 2, 2, 2, 1 in the first
            // four exercises, and the rest stay untouched.
            const bool full = left >= 2;
            results.slot(topic, exercise) = full ? ExerciseSlot{1, 0, 2} : ExerciseSlot{1, 1, 1};
            left -= full ? 2 : 1;
        }
    }
    return results;
}

TEST(ApplyBestPoints, Cases) {
    struct Case {
        const char* name;
        BestPoints stored;
        BestPoints current;
        BestPoints expected;
    };
    // Each topic is decided by itself: in the worked example a stored 7 beats 5, 0 gives way to 4,
    // 12 stays and 3 rises to 6. The lowest int is written as a subtraction because 2147483648
    // does not fit in an int. The value 1000 shows that stored points are not cut to the topic's
    // maximum.
    const Case cases[] = {
        {"worked example", {7, 0, 12, 3, 0}, {5, 4, 12, 6, 0}, {7, 4, 12, 6, 0}},
        {"nothing solved keeps the stored points", {7, 0, 12, 3, 9}, {0, 0, 0, 0, 0}, {7, 0, 12, 3, 9}},
        {"negative stored values give way even to 0", {-1, -5, -2147483647 - 1, 2, 0}, {0, 3, 0, 0, 0},
         {0, 3, 0, 2, 0}},
        {"stored values above the maximum stay", {1000, 11, 13, 0, 0}, {10, 10, 12, 12, 10}, {1000, 11, 13, 12, 10}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const ExerciseResults results = resultsWithPoints(testCase.current);
        // Proves the prepared results first, so that a wrong total from the helper is not mistaken
        // for a fault in applyBestPoints.
        for (int topic = 1; topic <= kTopicCount; ++topic)
            ASSERT_EQ(topicPoints(results, topic), testCase.current[static_cast<std::size_t>(topic - 1)]);
        CurrentUser user;
        user.bestPoints = testCase.stored;
        applyBestPoints(user, results);
        EXPECT_EQ(user.bestPoints, testCase.expected);
    }
}

TEST(StringsEqual, Cases) {
    struct Case {
        std::string_view first;
        std::string_view second;
        bool equal;
    };
    // Case, accents and trailing blanks all count. The last two rows give their lengths because a
    // view made from a plain literal ends at the NUL; a C string comparison would call both pairs
    // equal.
    const Case cases[] = {
        {"", "", true},
        {"jano", "jano", true},
        {"Jano", "jano", false},
        {"jano", "jano ", false},
        {"jan", "jano", false},
        {"", " ", false},
        {"Ján", "Jan", false},
        {std::string_view("a\0b", 3), std::string_view("a\0c", 3), false},
        {std::string_view("a\0b", 3), std::string_view("a", 1), false},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(stringsEqual(testCase.first, testCase.second), testCase.equal)
            << '"' << testCase.first << "\" vs \"" << testCase.second << '"';
    }
}

TEST(FindUserByLogin, SearchesInListOrderExactly) {
    UserList users;
    // An empty list is a valid input: the search gives null, and even the empty name does not
    // exist.
    EXPECT_EQ(findUserByLogin(users, "jano"), nullptr);
    EXPECT_FALSE(loginExists(users, ""));

    insertAtHead(users, record("jano", {1, 0, 0, 0, 0}));
    insertAtHead(users, record("eva"));
    insertAtHead(users, record("jano", {2, 0, 0, 0, 0}));  // a duplicate, only to see which one is found
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users.front().bestPoints[0], 2);

    UserRecord* found = findUserByLogin(users, "jano");
    ASSERT_NE(found, nullptr);
    // Compares addresses, not contents: the search must return the record in the list, so that
    // changes made through the pointer reach it. The list now runs jano with 2 points, eva, jano
    // with 1, and the first match wins.
    EXPECT_EQ(found, &users[0]);
    EXPECT_EQ(findUserByLogin(users, "eva"), &users[1]);
    EXPECT_EQ(findUserByLogin(users, "Jano"), nullptr);
    EXPECT_EQ(findUserByLogin(users, "jan"), nullptr);

    const UserList& constUsers = users;
    EXPECT_EQ(findUserByLogin(constUsers, "eva"), &users[1]);
    EXPECT_TRUE(loginExists(users, "eva"));
    EXPECT_FALSE(loginExists(users, "Eva"));
}

TEST(FindUserByLogin, FoundRecordStaysValidWhenAccountsAreAdded) {
    UserList users;
    insertAtHead(users, record("eva"));
    UserRecord* eva = findUserByLogin(users, "eva");
    // The pointer to eva is used again after a hundred insertions at the head, so the list must
    // not move its elements when it grows. As the first one inserted, eva ends up at the back.
    for (int i = 0; i < 100; ++i) insertAtHead(users, record("pupil" + std::to_string(i)));
    eva->schoolClass = "7.A";
    EXPECT_EQ(users.back().schoolClass, "7.A");
}

TEST(CurrentUser, StartsWithThePlaceholders) {
    const CurrentUser user;
    EXPECT_EQ(user.name, "Meno");
    EXPECT_EQ(user.surname, "Priezvisko");
    EXPECT_EQ(user.schoolClass, "Trieda");
    EXPECT_EQ(user.login, "Prihlasovacie meno");
    EXPECT_EQ(user.password, "");
    EXPECT_EQ(user.bestPoints, (BestPoints{0, 0, 0, 0, 0}));
    EXPECT_TRUE(holdsPlaceholderLogin(user));
}

TEST(CurrentUser, CopyOfARecordKeepsTheTypedPassword) {
    UserRecord stored{"Ján", "Novák", "6.B", "jano", "$argon2id$stored-form", {7, 0, 12, 3, 0}};
    // The typed password is taken as given and the stored form is not carried over.
    const CurrentUser user = currentUserFromRecord(stored, "tajne heslo");
    EXPECT_EQ(user.name, "Ján");
    EXPECT_EQ(user.surname, "Novák");
    EXPECT_EQ(user.schoolClass, "6.B");
    EXPECT_EQ(user.login, "jano");
    EXPECT_EQ(user.password, "tajne heslo");
    EXPECT_EQ(user.bestPoints, stored.bestPoints);
    EXPECT_FALSE(holdsPlaceholderLogin(user));
}

TEST(StoreBestPoints, CopiesIntoTheRecordOfTheLogin) {
    UserList users;
    insertAtHead(users, record("jano", {1, 1, 1, 1, 1}));
    insertAtHead(users, record("eva", {2, 2, 2, 2, 2}));
    // eva was inserted last and is at index 0, so index 1 is jano.
    CurrentUser user = currentUserFromRecord(users[1], "tajne");
    user.bestPoints = {7, 4, 12, 6, 0};
    EXPECT_TRUE(storeBestPoints(users, user));
    // The points are copied, not raised: the last topic falls from 1 to 0. Keeping the better
    // value is the work of applyBestPoints, which has to come before this.
    EXPECT_EQ(users[1].bestPoints, (BestPoints{7, 4, 12, 6, 0}));
    EXPECT_EQ(users[0].bestPoints, (BestPoints{2, 2, 2, 2, 2}));

    user.login = "nikto";
    // The record is found by log-in name alone; with no such account the call reports false.
    EXPECT_FALSE(storeBestPoints(users, user));
}

}  // namespace
}  // namespace numira
