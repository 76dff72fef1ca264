// The typed questions of screens 23 and 23103 and the static lesson of screen
// 23101: "Skontroluj" shows whether the answer is right; nothing is remembered.
#include "exercises/feedback.h"
#include "topics/topic3/lesson_behaviours.h"
#include "topics/topic3/lesson_rules.h"
#include "ui/captions.h"

namespace numira {
namespace {

void showVerdict(PageContext& context, bool right) {
    context.host.messageBox(kMessageCaption, right ? kRightFeedback : kWrongFeedback,
                            right ? MessageIcon::Information : MessageIcon::Stop);
}

void checkIntroAnswer(PageContext& context, int action) {
    if (action == kCheckAnswerAction) showVerdict(context, introAnswerRight(context.answer(0)));
}

void checkCriteriaAnswer(PageContext& context, int action) {
    if (action == kCheckAnswerAction) showVerdict(context, criteriaAnswerRight(context.answer(0), context.answer(1)));
}

}  // namespace

const LessonBehaviour kIntroQuestionBehaviour{.onWord = checkIntroAnswer};
const LessonBehaviour kCriteriaQuestionBehaviour{.onWord = checkCriteriaAnswer};

}  // namespace numira
