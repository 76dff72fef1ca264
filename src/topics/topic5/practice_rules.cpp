/*
 * Checks typed answers by pairing each task's expected numbers with its rules and handing both to
 * answersAccepted.
 */
#include "topics/topic5/practice_rules.h"

namespace numira {
namespace {

constexpr int kCommonDivisors[] = {1, 2, 3, 4, 6, 12};
constexpr AnswerCheck kCommonDivisorsCheck{kCommonDivisors, AnswerOrder::AnyOrder, DigitRule::AllBoxes};

// 528/1848 divided by 264.
constexpr int kReducedFraction[] = {2, 7};
// The order counts here, so 7 over 2 fails: 528 = 2 . 264 and 1848 = 7 . 264.
constexpr AnswerCheck kReducedFractionCheck{kReducedFraction, AnswerOrder::InPlace, DigitRule::AllBoxes};

}  // namespace

bool commonDivisorsAccepted(std::span<const std::string> answers) {
    return answersAccepted(kCommonDivisorsCheck, answers);
}

bool reducedFractionAccepted(std::span<const std::string> answers) {
    return answersAccepted(kReducedFractionCheck, answers);
}

}  // namespace numira
