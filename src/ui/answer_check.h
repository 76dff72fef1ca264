// Typed-answer checks as data: the values a page accepts in its answer boxes, in
// place or in any order, with the boxes that must hold digits only. A page adds a
// predicate only where its test needs more than a table. A check may name near
// misses: second accepted sets for answers of the right value in another form than
// the one asked, each with the text that says what form is asked.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/verdict.h"

namespace numira {

enum class AnswerOrder {
    InPlace,          // box i must hold value i of the row
    AnyOrder,         // the boxes hold the row's values in some order (each used once)
    AnyOrderOfPairs,  // boxes 2k, 2k+1 form pairs (base, exponent); the pairs in some order
    EqualFraction,    // two boxes, numerator and denominator of a fraction equal to the row's
};

enum class DigitRule {
    None,       // every box is read with answerValue ("28abc" reads 28, "" reads 0)
    ZeroBoxes,  // boxes whose expected value is 0 must hold digits only (not be empty)
    AllBoxes,   // every box must hold digits only
    OneDigit,   // every box must hold exactly one digit 0..9
};

struct NearMiss;

struct AnswerCheck {
    // One row per accepted answer, each as long as the page has boxes, one row after
    // the other: {1, 4, 2, 4, 2, 1} with three boxes accepts 1 4 2 and 4 2 1.
    std::span<const int> accepted;
    AnswerOrder order = AnswerOrder::InPlace;
    DigitRule digits = DigitRule::None;
    // The first box is a number's leading digit: 1..9.
    bool firstDigitNonZero = false;
    // Where the table is not enough: decides alone when set (the rules above still
    // apply first).
    bool (*predicate)(std::span<const std::string> answers) = nullptr;
    // An empty box reads 1, whatever the digit rule (an exponent left out).
    bool emptyReadsOne = false;
    // Tried in order when the answer is not accepted; the first that takes it decides.
    std::span<const NearMiss> nearMisses = {};
};

// Answers of the right value in a form the task does not ask for.
struct NearMiss {
    const AnswerCheck* check;
    const char* text;  // what form is asked ("Zlomok je správny, ale dá sa ešte skrátiť.")
};

// Right, Near (the value is right, the form is not the one asked: nothing is scored)
// or Wrong.
struct AnswerVerdict {
    VerdictKind kind;
    const char* nearText = nullptr;  // set for Near
};

AnswerVerdict answerVerdict(const AnswerCheck& check, std::span<const std::string> answers);
// Whether the verdict is Right.
bool answersAccepted(const AnswerCheck& check, std::span<const std::string> answers);

// The boxes (0-based) whose answer is wrong, where the check can tell: a table of
// one accepted row, in place, with no predicate. Empty where it cannot tell.
std::vector<int> wrongAnswerBoxes(const AnswerCheck& check, std::span<const std::string> answers);

}  // namespace numira
