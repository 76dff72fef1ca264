// A check's verdict, shown in place: the owl beside the page says it in a bubble and
// the boxes the check found wrong get a red frame, until the pupil's next click or
// menu command. Messages about the program itself stay modal message boxes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numira {

using EditBoxId = int;

enum class VerdictKind {
    Right,    // a correct answer
    Wrong,    // an incorrect answer
    Refused,  // input the page does not take
    Near,     // a near miss
};

struct Verdict {
    Verdict(VerdictKind verdictKind, std::string words, std::vector<EditBoxId> boxes = {})
        : kind(verdictKind), text(std::move(words)), wrongBoxes(std::move(boxes)) {}

    VerdictKind kind = VerdictKind::Wrong;
    std::string text;                   // the words, without the blanks that centred them in a box
    std::vector<EditBoxId> wrongBoxes;  // boxes that hold a wrong part of the answer
};

// "right", "wrong", "refused", "near": the names the drive transcript uses.
std::string_view verdictKindName(VerdictKind kind);

// The verdict's words: the text without blanks at its ends.
std::string verdictWords(std::string_view text);

}  // namespace numira
