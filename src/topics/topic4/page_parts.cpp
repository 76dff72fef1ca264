/*
 * Draws black lines for the pages, and takes a typed task from its answer boxes through the check
 * to the verdict the host shows.
 */
#include "topics/topic4/page_parts.h"

#include "ui/verdict.h"
#include "ui/captions.h"

namespace numira {

void drawLine(Canvas& canvas, Point from, Point to) {
    canvas.selectPen(StockPen::Black);
    canvas.moveTo(from.x, from.y);
    canvas.lineTo(to.x, to.y);
}

std::vector<std::string> pageAnswers(const PageContext& context, int first, int count) {
    std::vector<std::string> answers;
    // Box numbers ascend, so with first 2 and count 3 the result holds boxes 2, 3 and 4 in that
    // order.
    for (int box = first; box < first + count; ++box) answers.push_back(context.answer(box));
    return answers;
}

void checkTypedTask(PageContext& context, const AnswerCheck& check, int firstBox, int boxCount) {
    showAnswerVerdict(context.host, answerVerdict(check, pageAnswers(context, firstBox, boxCount)));
}

}  // namespace numira
