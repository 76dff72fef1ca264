// The typed questions of screens 23 and 23103 and the static lesson of screen
// 23101: "Skontroluj" shows whether the answer is right; nothing is remembered.
#include "ui/verdict.h"
#include "topics/topic3/lesson_behaviours.h"
#include "topics/topic3/lesson_rules.h"
#include "ui/captions.h"

namespace numira {
namespace {

void showVerdict(Topic3Context& context, bool right) { showCheckVerdict(context.host, right); }

void checkIntroAnswer(Topic3Context& context, int action) {
    if (action == kCheckAnswerAction) showVerdict(context, introAnswerRight(context.answer(0)));
}

void checkCriteriaAnswer(Topic3Context& context, int action) {
    if (action == kCheckAnswerAction) showVerdict(context, criteriaAnswerRight(context.answer(0), context.answer(1)));
}

}  // namespace

constinit const Topic3Behaviour kIntroQuestionBehaviour{.onWord = checkIntroAnswer};
constinit const Topic3Behaviour kCriteriaQuestionBehaviour{.onWord = checkCriteriaAnswer};

}  // namespace numira
