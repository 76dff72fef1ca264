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

// Exercise set: the primes up to the root of 1999 (14 boxes, a fifteenth left
// empty or blank) and their count; 1009; 18 . 4 . 98 as powers; 625; 12.
bool primesBelowRootOf1999(std::span<const std::string> answers);
extern const AnswerCheck kSmallestFourDigitPrime;
extern const AnswerCheck kPowersOfProduct;
extern const AnswerCheck kFiveDivisors;
extern const AnswerCheck kEvenDivisors;

}  // namespace numira::topic4_answers
