// Screen 23201: joining five numbers to their lists of divisors with lines, and
// the largest number with different digits divisible by nine and four, built
// from the cards.
#include "topics/topic3/cards_view.h"
#include "topics/topic3/practice_page_parts.h"
#include "topics/topic3/practice_pages.h"
#include "topics/topic3/practice_rules.h"

namespace numira {
namespace {

// What a join repaints: the lines between the numbers and the lists.
constexpr Rect kLinesArea{140, 120, 300, 220};

// The numbers and lists are redrawn over white, so that a redrawn word keeps
// its look.
void drawMatchText(Canvas& canvas, Point at, const char* text, bool highlighted) {
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setTextColor(highlighted ? kRed : kBlack);
    canvas.textOut(at.x, at.y, text);
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
}

void paintMatchPage(Topic3Context& context, Canvas& canvas) {
    const Topic3PracticeState& state = practiceState(context);
    canvas.selectPen(StockPen::Black);
    for (int row = 0; row < static_cast<int>(state.match.links.size()); ++row) {
        const int list = state.match.links[static_cast<std::size_t>(row)];
        if (list == 0) continue;
        canvas.moveTo(140, 127 + 20 * row);
        canvas.lineTo(300, 107 + 20 * list);
    }
    // A number that waits for its list stays red, as the pointer left it.
    if (state.match.rowPicked)
        drawMatchText(canvas, matchNumberAt(state.match.selectedRow),
                      kMatchNumbers[static_cast<std::size_t>(state.match.selectedRow)], true);
    drawDigitCards(canvas, state.cards23201.pick);
    drawCardSlots(canvas, state.cards23201.slots);
}

void clickMatchPage(Topic3Context& context, int x, int y) {
    Topic3PracticeState& state = practiceState(context);
    if (clickCardTask(context, state.cards23201, x, y).kind != CardClick::Kind::None) return;
    for (int row = 0; row < static_cast<int>(kMatchNumbers.size()); ++row) {
        if (!matchNumberHotArea(row).contains(x, y)) continue;
        pickNumberRow(state.match, row);
        return;
    }
    for (int list = 1; list <= static_cast<int>(kDivisorLists.size()); ++list) {
        if (!divisorListHotArea(list).contains(x, y) || !state.match.rowPicked) continue;
        drawMatchText(context.host.directCanvas(), divisorListAt(list),
                      kDivisorLists[static_cast<std::size_t>(list - 1)], false);
        joinDivisorList(state.match, list);
        context.host.invalidate(kLinesArea, false);
        return;
    }
}

void checkMatchPage(Topic3Context& context, int action) {
    const Topic3PracticeState& state = practiceState(context);
    if (action == kCheckTask1) showPracticeVerdict(context.host, matchTaskRight(state.match));
    if (action == kCheckTask2) showPracticeVerdict(context.host, largestByNineAndFourRight(state.cards23201.slots));
}

// While no number waits the numbers light up under the pointer, while one waits
// the lists do.
void hoverMatchPage(Topic3Context& context, Canvas& canvas, int x, int y) {
    const Topic3PracticeState& state = practiceState(context);
    if (!state.match.rowPicked) {
        for (int row = 0; row < static_cast<int>(kMatchNumbers.size()); ++row)
            drawMatchText(canvas, matchNumberAt(row), kMatchNumbers[static_cast<std::size_t>(row)],
                          matchNumberHotArea(row).contains(x, y));
        return;
    }
    for (int list = 1; list <= static_cast<int>(kDivisorLists.size()); ++list)
        drawMatchText(canvas, divisorListAt(list), kDivisorLists[static_cast<std::size_t>(list - 1)],
                      divisorListHotArea(list).contains(x, y));
}

bool matchPageReactsAt(Topic3Context&, int x, int y) {
    if (cardTaskReactsAt(x, y)) return true;
    for (int row = 0; row < static_cast<int>(kMatchNumbers.size()); ++row)
        if (matchNumberHotArea(row).contains(x, y)) return true;
    for (int list = 1; list <= static_cast<int>(kDivisorLists.size()); ++list)
        if (divisorListHotArea(list).contains(x, y)) return true;
    return false;
}

}  // namespace

constinit const Topic3Behaviour kMatchPageBehaviour{paintMatchPage, clickMatchPage, checkMatchPage,
                                                    hoverMatchPage, nullptr,        matchPageReactsAt};

}  // namespace numira
