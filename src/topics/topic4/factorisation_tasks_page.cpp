// Screen 24201: the division table of 720 and the factorisation of 192 written
// as powers, with the exponent boxes raised like exponents.
#include <array>

#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"
#include "topics/topic4/typed_answers.h"

namespace numira {
namespace {

// The fixed parts of the table are the 720 at its start and the 1 at its end, in column 8; the
// learner fills in what lies between. In the last text the spaces leave room for the boxes of the
// two powers and the dot stands between them.
constexpr PageText kTexts[] = {
    {{10, 60, 637, 514}, "1>  Vytvorte tabuľku prvočíselného rozkladu pre číslo 720"},
    lineText(50, 125, "Číslo"),
    lineText(50, 160, "Deliteľ"),
    lineText(110, 125, "720"),
    lineText(460, 125, "1"),
    {{10, 250, 637, 514}, "2>  Nájdite prvočíselný rozklad čísla 192."},
    lineText(100, 330, "192  =         ."),
};

// One rule parts the numbers from the divisors. The uprights from x = 100 to 450 separate the
// heading and the eight columns.
constexpr PageShape kShapes[] = {
    {ShapeKind::Line, {50, 150, 500, 150}},  {ShapeKind::Line, {100, 125, 100, 175}},
    {ShapeKind::Line, {150, 125, 150, 175}}, {ShapeKind::Line, {200, 125, 200, 175}},
    {ShapeKind::Line, {250, 125, 250, 175}}, {ShapeKind::Line, {300, 125, 300, 175}},
    {ShapeKind::Line, {350, 125, 350, 175}}, {ShapeKind::Line, {400, 125, 400, 175}},
    {ShapeKind::Line, {450, 125, 450, 175}},
};

constexpr int kTableTask = 1;
constexpr int kPowersTask = 2;
constexpr ClickWord kWords[] = {checkWord({500, 200}, kTableTask), checkWord({500, 400}, kPowersTask)};

// Column c (1..8) lies between x = 50 + 50c and 100 + 50c; every number of the
// table has at most three digits, shown in the page font.
constexpr PageAnswerBox divisorBox(int column) {
    // Column 1 gives x = 110, right below the 720. The box has no border because the table's lines
    // already frame it.
    return {Rect::fromSize(60 + 50 * column, 158, 30, 20), EditBorder::Borderless, EditAlign::Left, "999"};
}
constexpr PageAnswerBox quotientBox(int column) {
    // The same column as divisorBox, 35 higher, in the row of numbers.
    return {Rect::fromSize(60 + 50 * column, 123, 30, 20), EditBorder::Borderless, EditAlign::Left, "999"};
}

// Divisors of columns 1..7, quotients of columns 2..7, then base, exponent,
// base, exponent of 192.
constexpr int kTableBoxes = 13;
// Dividing 720 by 2, 2, 2, 2, 3, 3, 5 takes seven divisors and leaves 360, 180, 90, 45, 15, 5 and
// the printed 1, hence 7 + 6 = 13 boxes. For 192 = 2^{6} . 3 the exponent boxes sit 12 higher than
// the bases.
constexpr std::array<PageAnswerBox, 17> kBoxes{{
    divisorBox(1),
    divisorBox(2),
    divisorBox(3),
    divisorBox(4),
    divisorBox(5),
    divisorBox(6),
    divisorBox(7),
    quotientBox(2),
    quotientBox(3),
    quotientBox(4),
    quotientBox(5),
    quotientBox(6),
    quotientBox(7),
    {Rect::fromSize(150, 328, 13, 20)},
    {Rect::fromSize(165, 316, 13, 20)},
    {Rect::fromSize(190, 328, 13, 20)},
    {Rect::fromSize(205, 316, 13, 20)},
}};

// Each task is a run of neighbouring boxes: the table has 0 to 12, the powers 13 to 16. A box
// added to the table must therefore go before the powers, with kTableBoxes raised to match, or
// both checks would read the wrong boxes.
void onWord(Topic4Context& context, int action) {
    if (action == kTableTask) checkTypedTask(context, topic4_answers::kTableOf720, 0, kTableBoxes);
    if (action == kPowersTask) checkTypedTask(context, topic4_answers::kPowersOf192, kTableBoxes, 4);
}

constexpr Topic4Behaviour kBehaviour{.onWord = onWord};

}  // namespace

constinit const Topic4Page kFactorisationTasksPage{{.code = 24201,
                                                    .topic = 4,
                                                    .section = 3,
                                                    .subPage = 2,
                                                    .navigation = {24101, 243, 242, 24202, sectionLeadsTo(2, 24101)},
                                                    .shapes = kShapes,
                                                    .texts = kTexts,
                                                    .clickWords = kWords,
                                                    .answerBoxes = kBoxes},
                                                   &kBehaviour};

}  // namespace numira
