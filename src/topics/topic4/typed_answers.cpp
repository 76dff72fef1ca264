/*
 * Judges the texts of typed answer boxes, either against a fixed list of numbers or with a
 * predicate where several answers are right. The larger tasks also carry near misses, each pairing
 * a looser check with a message on how to rewrite an answer whose value is right. The tables
 * follow the order of the boxes on the page, so reordering one side means reordering the other.
 */
#include "topics/topic4/typed_answers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ui/answer_reading.h"

namespace numira::topic4_answers {
namespace {

// A composite number has a prime divisor not above its root, and 20 . 20 = 400 is already more
// than 397. That leaves 2, 3, 5, 7, 11, 13, 17 and 19, eight primes.
constexpr int kEight[] = {8};
// Seven divisors, then six quotients: 720 : 2 = 360, 360 : 2 = 180 and so on down to 15 : 3 = 5.
// The last quotient, 5 : 5 = 1, has no box.
constexpr int kTable720[] = {2, 2, 2, 2, 3, 3, 5, 360, 180, 90, 45, 15, 5};
constexpr int kPowers192[] = {2, 6, 3, 1};
// 9^2 . 11^2 is 3^4 . 11^2, which has (4 + 1) . (2 + 1) = 15 divisors.
constexpr int kFifteen[] = {15};
// Only the square of a prime has exactly three divisors. 100 is the square of 10, which is not
// prime, so 11 . 11 is the least with three digits.
constexpr int k121[] = {121};

// 241 is the only prime from 240 to 249; of 270..279 only 271 and 277 are
// prime.
bool missingDigitsRight(std::span<const std::string> answers) {
    if (answers.size() != 2) return false;
    const auto first = answerValue(answers[0]);
    const auto second = answerValue(answers[1]);
    // An unreadable first box is an empty optional, which never equals 1. The second is tested
    // with !=, so it has to be known to hold a value before it is read.
    return first == 1 && second && *second != 1 && *second != 7;
}

// The prime divisors of 720 in another order than from the smallest, each
// quotient still 720 divided by the divisors so far: the right table in another
// form.
constexpr int kPrimesOf720[] = {2, 2, 2, 2, 3, 3, 5};
constexpr std::size_t kTableDivisors = std::size(kPrimesOf720);
bool tableOf720InAnotherOrder(std::span<const std::string> answers) {
    if (answers.size() != 2 * kTableDivisors - 1) return false;
    std::vector<int> divisors;
    // An unreadable box becomes 0. As 0 is no prime of 720, the permutation test then fails, which
    // also keeps a zero out of the divisions below.
    for (std::size_t box = 0; box < kTableDivisors; ++box) divisors.push_back(answerValue(answers[box]).value_or(0));
    if (!std::is_permutation(divisors.begin(), divisors.end(), std::begin(kPrimesOf720))) return false;
    int quotient = 720;
    // Starting with 3, for example, the first quotient must be 240. The divisions leave no
    // remainder, since the divisors are known to multiply to 720, and the loop stops before the
    // last column because its quotient 1 is not asked for.
    for (std::size_t column = 0; column + 1 < kTableDivisors; ++column) {
        quotient /= divisors[column];
        if (answerValue(answers[kTableDivisors + column]) != quotient) return false;
    }
    return true;
}

constexpr const char* kWriteExponentOne = "Hodnota je správna, zapíšte aj exponent 1.";

// An exponent 1 left out.
constexpr AnswerCheck powersWithExponentLeftOut(std::span<const int> powers) {
    return {powers, AnswerOrder::InPlace, DigitRule::AllBoxes, false, nullptr, true};
}
constexpr AnswerCheck kTableInAnotherOrder{
    {}, AnswerOrder::InPlace, DigitRule::AllBoxes, false, tableOf720InAnotherOrder};
constexpr AnswerCheck k192ExponentLeftOut = powersWithExponentLeftOut(kPowers192);
constexpr AnswerCheck k192InAnotherOrder = powersInAnotherOrder(kPowers192);
constexpr NearMiss kTableNearMisses[] = {{&kTableInAnotherOrder, kPrimesFromSmallest}};
constexpr NearMiss k192NearMisses[] = {{&k192ExponentLeftOut, kWriteExponentOne},
                                       {&k192InAnotherOrder, kPrimesFromSmallest}};

// 43 . 43 = 1849 is below 1999 and 47 . 47 = 2209 is above it, so 43 is the last prime needed.
constexpr std::array<int, 14> kPrimesTo43{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43};
// The box after the last prime: empty, or blanks only as far as the box holds
// them.
constexpr std::size_t kMostBlanks = 7;

bool onlyBlanks(const std::string& text) {
    // An empty text passes as well, because all_of is true when there are no characters.
    return text.size() <= kMostBlanks && std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

const AnswerCheck kPrimesToTry{kEight, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kMissingDigits{{}, AnswerOrder::InPlace, DigitRule::AllBoxes, false, missingDigitsRight};
const AnswerCheck kTableOf720{.accepted = kTable720, .digits = DigitRule::AllBoxes, .nearMisses = kTableNearMisses};
const AnswerCheck kPowersOf192{.accepted = kPowers192, .digits = DigitRule::AllBoxes, .nearMisses = k192NearMisses};
const AnswerCheck kDivisorsOfProduct{kFifteen, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kThreeDivisors{k121, AnswerOrder::InPlace, DigitRule::AllBoxes};

bool primesBelowRootOf1999(std::span<const std::string> answers) {
    constexpr std::size_t kPrimeBoxes = kPrimesTo43.size();
    // Sixteen boxes: the primes in 0 to 13, the spare one in 14 and the count in 15. The primes
    // must stand in ascending order, as each box is compared with the prime at its own index.
    if (answers.size() != kPrimeBoxes + 2) return false;
    for (std::size_t box = 0; box < kPrimeBoxes; ++box)
        if (!isAllDigits(answers[box]) || answerValue(answers[box]) != kPrimesTo43[box]) return false;
    if (!onlyBlanks(answers[kPrimeBoxes])) return false;
    const std::string& count = answers[kPrimeBoxes + 1];
    return isAllDigits(count) && answerValue(count) == static_cast<int>(kPrimeBoxes);
}

}  // namespace numira::topic4_answers
