// Screen 24202: the number of divisors of 9^2 . 11^2 and the least three-digit
// number with exactly three divisors.
#include <array>

#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"
#include "topics/topic4/typed_answers.h"

namespace numira {
namespace {

constexpr PageText kTexts[] = {
    lineText(100, 150, "Počet deliteľov:"),
    {{10, 250, 637, 514},
     "2>  Nájdite najmenšie trojciferné číslo, ktoré má práve troch "
     "deliteľov."},
};

// 9 is not a prime, so its exponent can't be used directly: 9^{2} . 11^{2} = 3^{4} . 11^{2}, which
// has (4 + 1) . (2 + 1) = 15 divisors.
constexpr PageFormula kFormulas[] = {{{10, 70}, "1>  Určte počet deliteľov čísla:  9^{2} .  11^{2}"}};

constexpr int kCountTask = 1;
constexpr int kNumberTask = 2;
constexpr ClickWord kWords[] = {checkWord({500, 200}, kCountTask), checkWord({500, 400}, kNumberTask)};

// The order matters, because onWord refers to the boxes by index: 0 belongs to the count, 1 to the
// three-digit number. Exactly three divisors means the square of a prime, and 121 = 11^{2} is the
// first with three digits, as 100 = 10^{2} has nine.
constexpr std::array<PageAnswerBox, 2> kBoxes{{
    {Rect::fromSize(210, 148, 20, 20)},
    {Rect::fromSize(100, 330, 40, 20)},
}};

// The last two arguments select the task's boxes, the first index and how many, so each check word
// judges its own task alone.
void onWord(Topic4Context& context, int action) {
    if (action == kCountTask) checkTypedTask(context, topic4_answers::kDivisorsOfProduct, 0, 1);
    if (action == kNumberTask) checkTypedTask(context, topic4_answers::kThreeDivisors, 1, 1);
}

constexpr Topic4Behaviour kBehaviour{.onWord = onWord};

}  // namespace

constinit const Topic4Page kDivisorCountTasksPage{{.code = 24202,
                                                   .topic = 4,
                                                   .section = 3,
                                                   .subPage = 3,
                                                   .navigation = {24102, 243, 24201, 242, sectionLeadsTo(2, 24102)},
                                                   .texts = kTexts,
                                                   .formulas = kFormulas,
                                                   .clickWords = kWords,
                                                   .answerBoxes = kBoxes},
                                                  &kBehaviour};

}  // namespace numira
