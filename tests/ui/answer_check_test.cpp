// Which boxes of a wrong answer a check can name: one accepted row, in place.
#include "ui/answer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numira {
namespace {

constexpr int kOneRow[] = {28, 0, 7};
// Read against two typed boxes, these are the rows (1, 4) and (4, 1). Typing 1, 1 misses the first
// row in box 1 and the second in box 0, so neither box can be blamed.
constexpr int kTwoRows[] = {1, 4, 4, 1};

// Ignores its input. The case using it expects no boxes, although 1, 2, 3 differs from 28, 0, 7 in
// each place.
bool anyPredicate(std::span<const std::string>) { return false; }

struct WrongBoxesCase {
    const char* what;
    AnswerCheck check;
    std::vector<std::string> typed;
    // Zero-based box indexes. Empty stands both for a right answer and for one whose wrong boxes
    // cannot be told.
    std::vector<int> wrong;
};

const WrongBoxesCase kWrongBoxesCases[] = {
    {"all right", {kOneRow}, {"28", "0", "7"}, {}},
    {"one wrong value", {kOneRow}, {"28", "0", "8"}, {2}},
    {"an empty box where 0 is expected", {kOneRow, AnswerOrder::InPlace, DigitRule::ZeroBoxes}, {"28", "", "7"}, {1}},
    {"letters read as no number", {kOneRow}, {"abc", "0", "7"}, {0}},
    {"a leading zero digit", {kOneRow, AnswerOrder::InPlace, DigitRule::None, true}, {"0", "0", "7"}, {0}},
    {"two accepted rows cannot tell", {kTwoRows}, {"1", "1"}, {}},
    {"any order cannot tell", {kOneRow, AnswerOrder::AnyOrder}, {"7", "0", "9"}, {}},
    {"a predicate cannot tell",
     {kOneRow, AnswerOrder::InPlace, DigitRule::None, false, anyPredicate},
     {"1", "2", "3"},
     {}},
};

TEST(WrongAnswerBoxes, NamesTheBoxesOnlyWhereOneRowSaysWhatBelongsThere) {
    for (const WrongBoxesCase& c : kWrongBoxesCases) EXPECT_EQ(wrongAnswerBoxes(c.check, c.typed), c.wrong) << c.what;
}

}  // namespace
}  // namespace numira
