// The answers topic 4's typed tasks accept, as checks on the texts of their
// boxes (in the order of each task's boxes). Every box must hold digits only.
#pragma once

#include <span>
#include <string>

#include "ui/answer_check.h"

namespace numira::topic4_answers {

// Screen 242: how many primes prove 397 prime; the digits that make 24_ prime
// and 27_ composite.
extern const AnswerCheck kPrimesToTry;
extern const AnswerCheck kMissingDigits;
// Screen 24201: the division table of 720 (divisors of columns 1..7, then the
// quotients of columns 2..7); 192 as 2^6 . 3^1 (base, exponent, base,
// exponent).
extern const AnswerCheck kTableOf720;
extern const AnswerCheck kPowersOf192;
// Screen 24202: the divisors of 9^2 . 11^2; the least three-digit number with
// three.
extern const AnswerCheck kDivisorsOfProduct;
extern const AnswerCheck kThreeDivisors;

inline constexpr const char* kPrimesFromSmallest = "Hodnota je správna, zapíšte prvočísla od najmenšieho.";
// The powers in another order.
constexpr AnswerCheck powersInAnotherOrder(std::span<const int> powers) {
    return {powers, AnswerOrder::AnyOrderOfPairs, DigitRule::AllBoxes, false, nullptr, true};
}

// Exercise set: the primes up to the root of 1999 (14 boxes, a fifteenth left
// empty or blank) and their count; 1009; 18 . 4 . 98 as powers; 625; 12. The
// checks are constants here, so the exercise set's table is one too.
bool primesBelowRootOf1999(std::span<const std::string> answers);
inline constexpr int k1009[] = {1009};
inline constexpr int kPowersProduct[] = {2, 4, 3, 2, 7, 2};
inline constexpr int k625[] = {625};
inline constexpr int kTwelve[] = {12};
inline constexpr AnswerCheck kProductInAnotherOrder = powersInAnotherOrder(kPowersProduct);
inline constexpr NearMiss kProductNearMisses[] = {{&kProductInAnotherOrder, kPrimesFromSmallest}};
inline constexpr AnswerCheck kSmallestFourDigitPrime{k1009, AnswerOrder::InPlace, DigitRule::AllBoxes};
inline constexpr AnswerCheck kPowersOfProduct{
    .accepted = kPowersProduct, .digits = DigitRule::AllBoxes, .nearMisses = kProductNearMisses};
inline constexpr AnswerCheck kFiveDivisors{k625, AnswerOrder::InPlace, DigitRule::AllBoxes};
inline constexpr AnswerCheck kEvenDivisors{kTwelve, AnswerOrder::InPlace, DigitRule::AllBoxes};

}  // namespace numira::topic4_answers
