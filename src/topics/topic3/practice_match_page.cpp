// Screen 23201: joining five numbers to their lists of divisors with lines, and
// the largest number with different digits divisible by nine and four, built
// from the cards.
#include "topics/topic3/cards_view.h"
#include "topics/topic3/practice_page_parts.h"
#include "topics/topic3/practice_pages.h"
#include "topics/topic3/practice_rules.h"

namespace numira {
namespace {

// The cards and slots are painted after the board and so lie on top wherever they meet it.
void paintMatchPage(Topic3Context& context, Canvas& canvas) {
    const Topic3PracticeState& state = practiceState(context);
    paintMatchBoard(kDivisorMatchBoard, state.match, canvas);
    drawDigitCards(canvas, state.cards23201.pick);
    drawCardSlots(canvas, state.cards23201.slots);
}

// The cards have the first claim on a click. The board sees it only when the card task reports
// None, so one click never changes both tasks.
void clickMatchPage(Topic3Context& context, int x, int y) {
    Topic3PracticeState& state = practiceState(context);
    if (clickCardTask(context, state.cards23201, x, y).kind != CardClick::Kind::None) return;
    clickMatchBoard(kDivisorMatchBoard, state.match, context.host, x, y);
}

// Each check word judges its own task, whatever the state of the other.
void checkMatchPage(Topic3Context& context, int action) {
    const Topic3PracticeState& state = practiceState(context);
    if (action == kCheckTask1) showPracticeVerdict(context.host, matchBoardRight(kDivisorMatchBoard, state.match));
    if (action == kCheckTask2) showPracticeVerdict(context.host, largestByNineAndFourRight(state.cards23201.slots));
}

void hoverMatchPage(Topic3Context& context, Canvas& canvas, int x, int y) {
    hoverMatchBoard(kDivisorMatchBoard, practiceState(context).match, canvas, x, y);
}

// Asks the same two parties as clickMatchPage; a new clickable part has to be added to both.
bool matchPageReactsAt(Topic3Context& context, int x, int y) {
    return cardTaskReactsAt(x, y) || matchBoardReactsAt(kDivisorMatchBoard, practiceState(context).match, x, y);
}

}  // namespace

// The callbacks are matched by position, so the nullptr must stay to keep matchPageReactsAt in the
// sixth place.
constinit const Topic3Behaviour kMatchPageBehaviour{paintMatchPage, clickMatchPage, checkMatchPage,
                                                    hoverMatchPage, nullptr,        matchPageReactsAt};

}  // namespace numira
