#include "topics/topic4/typed_answers.h"

#include <algorithm>
#include <array>

#include "ui/answer_reading.h"

namespace numira::topic4_answers {
namespace {

constexpr int kEight[] = {8};
constexpr int kTable720[] = {2, 2, 2, 2, 3, 3, 5, 360, 180, 90, 45, 15, 5};
constexpr int kPowers192[] = {2, 6, 3, 1};
constexpr int kFifteen[] = {15};
constexpr int k121[] = {121};
constexpr int k1009[] = {1009};
constexpr int kPowersProduct[] = {2, 4, 3, 2, 7, 2};
constexpr int k625[] = {625};
constexpr int kTwelve[] = {12};

// 241 is the only prime from 240 to 249; of 270..279 only 271 and 277 are
// prime.
bool missingDigitsRight(std::span<const std::string> answers) {
    if (answers.size() != 2) return false;
    const auto first = answerValue(answers[0]);
    const auto second = answerValue(answers[1]);
    return first == 1 && second && *second != 1 && *second != 7;
}

constexpr std::array<int, 14> kPrimesTo43{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43};
// The box after the last prime: empty, or blanks only as far as the box holds
// them.
constexpr std::size_t kMostBlanks = 7;

bool onlyBlanks(const std::string& text) {
    return text.size() <= kMostBlanks && std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

const AnswerCheck kPrimesToTry{kEight, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kMissingDigits{{}, AnswerOrder::InPlace, DigitRule::AllBoxes, false, missingDigitsRight};
const AnswerCheck kTableOf720{kTable720, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kPowersOf192{kPowers192, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kDivisorsOfProduct{kFifteen, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kThreeDivisors{k121, AnswerOrder::InPlace, DigitRule::AllBoxes};

bool primesBelowRootOf1999(std::span<const std::string> answers) {
    constexpr std::size_t kPrimeBoxes = kPrimesTo43.size();
    if (answers.size() != kPrimeBoxes + 2) return false;
    for (std::size_t box = 0; box < kPrimeBoxes; ++box)
        if (!isAllDigits(answers[box]) || answerValue(answers[box]) != kPrimesTo43[box]) return false;
    if (!onlyBlanks(answers[kPrimeBoxes])) return false;
    const std::string& count = answers[kPrimeBoxes + 1];
    return isAllDigits(count) && answerValue(count) == static_cast<int>(kPrimeBoxes);
}

const AnswerCheck kSmallestFourDigitPrime{k1009, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kPowersOfProduct{kPowersProduct, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kFiveDivisors{k625, AnswerOrder::InPlace, DigitRule::AllBoxes};
const AnswerCheck kEvenDivisors{kTwelve, AnswerOrder::InPlace, DigitRule::AllBoxes};

}  // namespace numira::topic4_answers
