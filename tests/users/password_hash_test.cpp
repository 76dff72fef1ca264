// Password hashes: verification, plain passwords of older files, the upgrade to a hash
// and the low hashing cost used by the tests.
#include "users/password_hash.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

#include "platform/cp1250.h"
#include "users/user_record.h"

namespace numira {
namespace {

// Checks how passwords are hashed, recognised, compared and upgraded, from single texts up to
// whole account records. The hashes come from hashOf, which uses the program's own hashing, or
// straight from libsodium; some are then cut or spliced to see what is refused. The cost of new
// hashes is a setting that the tests share: the suite lowers it once at its start, so a test that
// changes it has to lower it again for those that run after it.
class PasswordHash : public testing::Test {
protected:
    static void SetUpTestSuite() { setPasswordHashCostForTests(); }

    // gtest's ASSERT macros work only in functions that return void, so a failed hash is recorded
    // by EXPECT and an empty string is returned; the calling test fails but runs on.
    static std::string hashOf(std::string_view password) {
        std::optional<std::string> hash = hashPassword(password);
        EXPECT_TRUE(hash.has_value());
        return hash.value_or("");
    }
};

TEST_F(PasswordHash, HashVerifiesOnlyTheSamePassword) {
    const std::string hash = hashOf("tajne");
    EXPECT_TRUE(hash.starts_with("$argon2id$"));
    EXPECT_NE(hash, "tajne");
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_TRUE(passwordMatches(hash, "tajne"));
    EXPECT_FALSE(passwordMatches(hash, "Tajne"));
    EXPECT_FALSE(passwordMatches(hash, "tajn"));
    EXPECT_FALSE(passwordMatches(hash, ""));
    // Typing the stored text itself must fail, otherwise reading the accounts file would be enough
    // to log in.
    EXPECT_FALSE(passwordMatches(hash, hash));
    EXPECT_NE(hashOf("tajne"), hash);  // salted
}

TEST_F(PasswordHash, EmptyAndBlankPasswordsHashToo) {
    const std::string empty = hashOf("");
    EXPECT_TRUE(passwordMatches(empty, ""));
    EXPECT_FALSE(passwordMatches(empty, " "));
    // Blanks count like other characters: three typed blanks match and two do not, so nothing is
    // trimmed.
    const std::string blanks = hashOf("   ");
    EXPECT_TRUE(passwordMatches(blanks, "   "));
    EXPECT_FALSE(passwordMatches(blanks, "  "));
}

TEST_F(PasswordHash, HashesTheUtf8Bytes) {
    const std::string utf8 = "ľščťžýáíé";
    const std::string hash = hashOf(utf8);
    EXPECT_TRUE(passwordMatches(hash, utf8));
    const std::optional<std::string> cp1250 = utf8ToCp1250(utf8);
    ASSERT_TRUE(cp1250.has_value());
    // The nine letters take 18 bytes in UTF-8 and 9 in CP1250. The hash covers bytes, not letters,
    // so a password has to be in UTF-8 before it is checked.
    EXPECT_FALSE(passwordMatches(hash, *cp1250));
}

TEST_F(PasswordHash, PlainStoredPasswordsCompareByteForByte) {
    struct Case {
        std::string_view stored;
        std::string_view typed;
        bool matches;
    };
    // The last two rows begin like hashes but still count as plain text, so they match themselves.
    // Contrast "$argon2i$" in the next test, which is long enough to count as a damaged hash.
    const Case cases[] = {
        {"tajne", "tajne", true},
        {"tajne", "Tajne", false},
        {"tajne", "tajne ", false},
        {"", "", true},
        {"", "x", false},
        {"$2y$10$abcdefghijklmnopqrstuv", "$2y$10$abcdefghijklmnopqrstuv", true},
        {"$argon", "$argon", true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.stored) + " / " + std::string(testCase.typed));
        EXPECT_FALSE(isPasswordHash(testCase.stored));
        EXPECT_EQ(passwordMatches(testCase.stored, testCase.typed), testCase.matches);
    }
}

// A text of the hash form that is no hash this program could have written matches
// nothing, not even itself typed as a password, and costs no time to refuse.
TEST_F(PasswordHash, DamagedOrCostlyHashesMatchNothing) {
    const std::string hash = hashOf("tajne");  // $argon2id$v=19$m=8,t=1,p=1$salt$hash
    // With the text shown above, "m=" is at index 15 and the next '$' at 26. withParameters
    // replaces the 11 characters between them and keeps the salt and hash.
    const std::size_t parameters = hash.find("m=");
    const std::size_t salt = hash.find('$', parameters);
    const auto withParameters = [&](const std::string& text) {
        return hash.substr(0, parameters) + text + hash.substr(salt);
    };
    // Putting the original parameters back must give the original hash. If the test cost or the
    // layout changed, the cases below would no longer differ only in the value they mean to
    // damage.
    ASSERT_EQ(withParameters("m=8,t=1,p=1"), hash);
    // Memory is in KiB: 131072 is 128 MiB, twice libsodium's interactive limit, and t=3 is one
    // pass above it. m=4 and t=0 lie below the minimum, and 99999999999 does not fit in 32 bits.
    // '!' is not a base64 character, and a cut at 30 leaves three characters of the salt.
    const std::string cases[] = {
        withParameters("m=8,t=4294967295,p=1"),
        withParameters("m=4194304,t=1,p=1"),
        withParameters("m=131072,t=1,p=1"),
        withParameters("m=8,t=3,p=1"),
        withParameters("m=4,t=1,p=1"),
        withParameters("m=8,t=0,p=1"),
        withParameters("m=8,t=1,p=2"),
        withParameters("m=8,t=99999999999,p=1"),
        withParameters("m=,t=1,p=1"),
        "$argon2id$v=16$" + hash.substr(parameters),
        "$argon2id$nonsense",
        "$argon2i$",
        "$argon2d$v=19$" + hash.substr(parameters),
        hash.substr(0, hash.size() - 1) + "!",
        hash.substr(0, 30),
        hash + std::string(1, '\0') + "x",
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(storedPasswordKind(stored), StoredPasswordKind::DamagedHash);
        EXPECT_FALSE(isPasswordHash(stored));
        EXPECT_FALSE(passwordMatches(stored, stored));
        EXPECT_FALSE(passwordMatches(stored, "tajne"));
    }
    // The interactive cost of new hashes is the upper bound.
    setPasswordHashCost(interactivePasswordHashCost());
    const std::string interactive = hashOf("tajne");
    // The low cost returns before the check, so a failure there cannot slow down later tests.
    setPasswordHashCostForTests();
    EXPECT_EQ(storedPasswordKind(interactive), StoredPasswordKind::Hash);
}

TEST_F(PasswordHash, HashFollowedByHiddenTextIsNoHash) {
    const std::string hash = hashOf("tajne");
    // libsodium takes the hash as a C string and would stop at the NUL, seeing a valid hash. Only
    // a check of the whole length notices the rest. The NUL is built with a count because a
    // literal would end at it.
    const std::string withNul = hash + std::string(1, '\0') + "x";
    EXPECT_FALSE(isPasswordHash(withNul));
    EXPECT_FALSE(passwordMatches(withNul, "tajne"));
    EXPECT_FALSE(isPasswordHash(hash.substr(0, hash.size() - 1) + "!"));
    EXPECT_FALSE(isPasswordHash(hash.substr(0, 30)));
}

TEST_F(PasswordHash, Argon2iHashesAreReadToo) {
    char hash[crypto_pwhash_argon2i_STRBYTES];
    // Calls libsodium directly because the program itself writes argon2id. The minimum for argon2i
    // is three passes, a count refused above for argon2id, so the accepted range depends on the
    // variant. The 5 is the length of "tajne" without its NUL.
    ASSERT_EQ(crypto_pwhash_argon2i_str(hash, "tajne", 5, crypto_pwhash_argon2i_OPSLIMIT_MIN,
                                        crypto_pwhash_argon2i_MEMLIMIT_MIN),
              0);
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_TRUE(passwordMatches(hash, "tajne"));
    EXPECT_FALSE(passwordMatches(hash, "tajnE"));
}

TEST_F(PasswordHash, TestsHashAtTheMinimumCost) {
    const std::string hash = hashOf("tajne");
    // The call returns 0 only if the hash carries exactly these factors, so a higher cost would
    // fail here too.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
}

TEST_F(PasswordHash, CostOfNewHashesFollowsTheSetting) {
    // Two passes and 16 KiB instead of one and 8. Both factors differ from the minimum, so
    // ignoring either one would show.
    const PasswordHashCost doubled{minimumPasswordHashCost().operations + 1,
                                   minimumPasswordHashCost().memoryBytes * 2};
    setPasswordHashCost(doubled);
    const std::string hash = hashOf("tajne");
    setPasswordHashCostForTests();
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(hash.c_str(), doubled.operations, doubled.memoryBytes), 0);
    // Verification reads the factors from the hash, whatever the current setting.
    EXPECT_TRUE(passwordMatches(hash, "tajne"));
    EXPECT_EQ(interactivePasswordHashCost().operations, crypto_pwhash_OPSLIMIT_INTERACTIVE);
    EXPECT_EQ(interactivePasswordHashCost().memoryBytes, crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

TEST_F(PasswordHash, SetRecordPasswordStoresAHash) {
    UserRecord record{"Ján", "Novák", "6.B", "jano", "stare", {}};
    ASSERT_TRUE(setRecordPassword(record, "nove heslo"));
    EXPECT_TRUE(isPasswordHash(record.password));
    EXPECT_TRUE(recordPasswordMatches(record, "nove heslo"));
    EXPECT_FALSE(recordPasswordMatches(record, "stare"));
}

TEST_F(PasswordHash, UpgradeReplacesOnlyAMatchingPlainPassword) {
    UserRecord legacy{"Ján", "Novák", "6.B", "jano", "tajne", {}};
    EXPECT_TRUE(recordPasswordMatches(legacy, "tajne"));

    // Works on a copy, so that the original still holds the plain password for the successful
    // upgrade below.
    UserRecord wrongTyped = legacy;
    upgradeLegacyPassword(wrongTyped, "ine");
    EXPECT_EQ(wrongTyped.password, "tajne");

    upgradeLegacyPassword(legacy, "tajne");
    EXPECT_TRUE(isPasswordHash(legacy.password));
    EXPECT_TRUE(recordPasswordMatches(legacy, "tajne"));
    EXPECT_FALSE(recordPasswordMatches(legacy, "ine"));

    const std::string hashed = legacy.password;
    upgradeLegacyPassword(legacy, "tajne");
    // A new hash would have a new salt and so a different text; equality shows that an already
    // hashed password is not hashed again.
    EXPECT_EQ(legacy.password, hashed);
}

TEST_F(PasswordHash, NewRecordHasAHashAndNoPoints) {
    const std::optional<UserRecord> record = makeUserRecord("Ján", "Novák", "6.B", "jano", "tajne");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->name, "Ján");
    EXPECT_EQ(record->surname, "Novák");
    EXPECT_EQ(record->schoolClass, "6.B");
    EXPECT_EQ(record->login, "jano");
    EXPECT_TRUE(isPasswordHash(record->password));
    EXPECT_TRUE(recordPasswordMatches(*record, "tajne"));
    EXPECT_EQ(record->bestPoints, (BestPoints{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace numira
