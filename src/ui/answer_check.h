// Typed-answer checks as data: the values a page accepts in its answer boxes, in
// place or in any order, with the boxes that must hold digits only. A page adds a
// predicate only where its test needs more than a table.
#pragma once

#include <span>
#include <string>

namespace numira {

enum class AnswerOrder {
    InPlace,   // box i must hold value i of the row
    AnyOrder,  // the boxes hold the row's values in some order (each used once)
};

enum class DigitRule {
    None,       // every box is read with answerValue ("28abc" reads 28, "" reads 0)
    ZeroBoxes,  // boxes whose expected value is 0 must hold digits only (not be empty)
    AllBoxes,   // every box must hold digits only
    OneDigit,   // every box must hold exactly one digit 0..9
};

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
};

bool answersAccepted(const AnswerCheck& check, std::span<const std::string> answers);

}  // namespace numira
