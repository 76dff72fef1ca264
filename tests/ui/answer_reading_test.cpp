// The two readings of an answer box's text.
#include "ui/answer_reading.h"

#include <gtest/gtest.h>

#include <optional>

namespace numira {
namespace {

struct ValueCase {
    const char* text;
    // No value means out of range; text without a leading number is expected to give 0 instead.
    std::optional<std::int32_t> expected;
};

// The cases skip leading blanks and tabs, take at most one sign, then read digits up to the first
// other character. A sign must touch its digits, so "- 5" gives 0. The lowest value is written as
// a subtraction because 2147483648 does not fit an int literal.
const ValueCase kValueCases[] = {
    {"28", 28},
    {"   28", 28},
    {"\t28", 28},
    {"28abc", 28},
    {"28 5", 28},
    {"007", 7},
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {"a28", 0},
    {"+5", 5},
    {"-5", -5},
    {"  -12x", -12},
    {"- 5", 0},
    {"+", 0},
    {"--5", 0},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    // Past the 32-bit range: no value, so no expected answer can match.
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999", std::nullopt},
    {"-99999999999", std::nullopt},
    {"123456789012345678901234567890", std::nullopt},
};

TEST(AnswerValue, ReadsALeadingDecimalNumber) {
    for (const ValueCase& c : kValueCases) EXPECT_EQ(answerValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(AnswerValue, AnOutOfRangeNumberMatchesNoAnswer) {
    // 2^32 + 28 would read as 28 if the value wrapped around.
    EXPECT_FALSE(answerValue("4294967324") == 28);
    // An empty optional compares unequal to any number, so not even a negative expected answer can
    // match.
    EXPECT_FALSE(answerValue("99999999999") == -1);
}

struct DigitsCase {
    const char* text;
    bool expected;
};

const DigitsCase kDigitsCases[] = {
    {"0", true},   {"0123", true}, {"99999999999", true}, {"", false},  {" 0", false}, {"0 ", false},
    {"+0", false}, {"-1", false},  {"1a", false},         {"a", false}, {"1.5", false},
};

// Stricter than answerValue: blanks and signs are refused. Length does not matter, so 99999999999
// passes here though it has no 32-bit value.
TEST(IsAllDigits, AcceptsOnlyNonEmptyDigitRuns) {
    for (const DigitsCase& c : kDigitsCases) EXPECT_EQ(isAllDigits(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace numira
