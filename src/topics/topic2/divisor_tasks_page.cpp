// Topic 2's divisor tasks (screen 222): two questions, each with an answer box and a
// "Skontroluj" that answers at once. Nothing is recorded, so the questions can be tried
// again and again.
#include "ui/verdict.h"
#include "topics/topic2/divisor_tasks_rules.h"
#include "topics/topic2/topic2_pages.h"
#include "ui/captions.h"

namespace numira {
namespace {

constexpr const char* kQuestions =
    "1.)   Do koľkých n-stupov môže učiteľ zoradiť svojich žiakov, ak ich je spolu s učiteľom 40?"
    // Thirteen blank lines: room for the first question's box and check.
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
    "2.)   Nájdite aspoň jedného deliteľa súčtu čísel 246 a 492 bez toho, aby ste ich sčítali.";
constexpr PageText kTexts[] = {{Rect::inclusive(10, 60, 637, 524), kQuestions}};

// The question's box comes first in the box table, so its index is the question's.
constexpr PageAnswerBox kBoxes[] = {
    {Rect::fromSize(100, 130, 30, 20)},
    {Rect::fromSize(100, 360, 30, 20)},
};
constexpr ClickWord kWords[] = {
    checkWord({100, 180}, static_cast<int>(DivisorQuestion::Rows)),
    checkWord({100, 410}, static_cast<int>(DivisorQuestion::SumDivisor)),
};

void onWord(Topic2Context& context, int action) {
    const bool right = divisorAnswerRight(static_cast<DivisorQuestion>(action), context.answer(action));
    showCheckVerdict(context.host, right);
}

constexpr Topic2Behaviour kBehaviour{.onWord = onWord};

constexpr LessonPage kRow{.code = 222,
                          .topic = 2,
                          .section = 3,
                          .subPage = 0,
                          .navigation = {221, 223, std::nullopt, std::nullopt},
                          .texts = kTexts,
                          .clickWords = kWords,
                          .answerBoxes = kBoxes,
                          .hoverSubPageButtons = false};

}  // namespace

constinit const Topic2Page kDivisorTasksPage{kRow, &kBehaviour};

}  // namespace numira
