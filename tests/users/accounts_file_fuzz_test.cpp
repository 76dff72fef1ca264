// Robustness of the accounts file reader: random bytes, every truncation and random
// edits of a valid file never crash, a refused file yields no record, and whatever is
// accepted can be written back and read again to the same records.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "users/accounts_file.h"
#include "users/password_hash.h"

namespace numira {
namespace {

// A real hash at the lowest cost, as the tests' accounts hold.
const std::string& minimumCostHash() {
    // Made once, on the first call, and shared afterwards. The cost has to be lowered before the
    // hashing, or this would run at the normal cost.
    static const std::string hash = [] {
        setPasswordHashCostForTests();
        return hashPassword("tajne").value_or("");
    }();
    return hash;
}

// Counts as a text editor does: no bytes are 1 line, and "a\n" has 2. This is the highest line
// number a reported problem may name.
std::size_t lineCount(std::string_view bytes) {
    std::size_t lines = 0;
    for (char c : bytes) lines += c == '\n';
    return lines + 1;
}

void expectSound(const std::string& bytes) {
    const AccountsReadResult read = parseAccountsFile(bytes);
    if (!read.ok()) {
        EXPECT_TRUE(read.users.empty());
        EXPECT_GE(read.problem->line, 1u);
        EXPECT_LE(read.problem->line, lineCount(bytes));
        return;
    }
    const AccountsFormatResult written = formatAccountsFile(read.users);
    // Whatever the reader accepts, the writer must be able to store; a text that only one of them
    // allows would fail here.
    ASSERT_TRUE(written.ok());
    const AccountsReadResult again = parseAccountsFile(written.bytes);
    ASSERT_TRUE(again.ok());
    // The reader puts the last record first, so one write and read turns the list round.
    EXPECT_EQ(again.users, UserList(read.users.rbegin(), read.users.rend()));
}

// Bytes that matter to the reader are drawn more often than others.
char randomByte(std::mt19937& random) {
    static constexpr char kInteresting[] = {'\n', '\r', '-', '+', '0', '1', '9', ' ', '\t', '\0', '$',
                                            '\x81', '\x8A', '\xE1', '\xFF'};
    // One byte in four is drawn from all 256 values, the other three from the list above.
    std::uniform_int_distribution<int> pick(0, 3);
    if (pick(random) == 0) return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    return kInteresting[std::uniform_int_distribution<std::size_t>(0, sizeof kInteresting - 1)(random)];
}

const std::string& validFile() {
    static const std::string bytes = [] {
        // Covers a real hash, a blank password and both 32-bit limits. The lowest one is written
        // as a subtraction because 2147483648 does not fit an int.
        const UserList users = {
            {"Ján", "Novák", "6.B", "jano", minimumCostHash(), {7, 0, 12, 3, 0}},
            {"Eva", "Malá", "7. A", "eva", "   ", {-5, 2147483647, -2147483647 - 1, 0, 1}},
            {"Ödön", "Ďuriš", "9.C", "odon", "", {10, 10, 12, 12, 10}},
        };
        return formatAccountsFile(users).bytes;
    }();
    return bytes;
}

TEST(AccountsFileFuzz, RandomBytes) {
    // With a fixed seed a failing round, named by the trace, can be repeated.
    std::mt19937 random(20240501);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(std::uniform_int_distribution<std::size_t>(0, 300)(random), '\0');
        for (char& c : bytes) c = randomByte(random);
        SCOPED_TRACE(round);
        expectSound(bytes);
    }
}

TEST(AccountsFileFuzz, EveryTruncationOfAValidFile) {
    const std::string& bytes = validFile();
    ASSERT_TRUE(parseAccountsFile(bytes).ok());
    // Runs up to and including the full size, so both the empty and the whole file are tried.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        SCOPED_TRACE(length);
        expectSound(bytes.substr(0, length));
    }
}

TEST(AccountsFileFuzz, RandomEditsOfAValidFile) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = validFile();
        const int edits = std::uniform_int_distribution<int>(1, 4)(random);
        // The test for emptiness keeps size() - 1 from wrapping round.
        for (int edit = 0; edit < edits && !bytes.empty(); ++edit) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
                case 0: bytes[at] = randomByte(random); break;
                case 1: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), randomByte(random)); break;
                default: bytes.erase(at, 1); break;
            }
        }
        SCOPED_TRACE(round);
        expectSound(bytes);
    }
}

}  // namespace
}  // namespace numira
