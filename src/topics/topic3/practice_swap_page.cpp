// Screen 232: swapping two digits of 54703682 so that it becomes divisible by
// four, and the largest number with different digits divisible by four and
// five, built from the cards.
#include <string>

#include "topics/topic3/cards_view.h"
#include "topics/topic3/practice_page_parts.h"
#include "topics/topic3/practice_pages.h"
#include "topics/topic3/practice_rules.h"

namespace numira {
namespace {

constexpr int kDigitsLeft = 100;
constexpr int kDigitsTop = 100;
// Digit i is drawn at x = 100 + 20 * i, so the eight digits start at 100, 120 and so on up to 240.
// The hot areas, the pick frame and the painting share this formula.
constexpr int kDigitSpacing = 20;
// What a digit click repaints: the digits and the pick frame.
constexpr Rect kDigitsArea{99, 99, 256, 121};

// Each area covers 16 pixels, index 0 taking x 100 to 115 and index 1 starting at 120. The four
// pixels between two digits belong to neither, so at most one index matches a click.
constexpr Rect digitHotArea(int index) {
    return Rect::inclusive(kDigitsLeft + kDigitSpacing * index, kDigitsTop, kDigitsLeft + kDigitSpacing * index + 15,
                           kDigitsTop + 20);
}

void paintSwapPage(Topic3Context& context, Canvas& canvas) {
    const Topic3PracticeState& state = practiceState(context);
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (std::size_t i = 0; i < state.swap.digits.size(); ++i)
        canvas.textOut(kDigitsLeft + kDigitSpacing * static_cast<int>(i), kDigitsTop,
                       std::to_string(state.swap.digits[i]));
    if (state.swap.digitPicked) {
        // The frame starts one pixel left of the digit: index 2 gives x = 139 and a right edge at
        // 151. For index 0 it starts at 99, which is why kDigitsArea starts there too.
        const int x = kDigitsLeft - 1 + kDigitSpacing * state.swap.pickedIndex;
        canvas.selectPen(StockPen::Black);
        canvas.moveTo(x, 99);
        canvas.lineTo(x + 12, 99);
        canvas.lineTo(x + 12, 116);
        canvas.lineTo(x, 116);
        canvas.lineTo(x, 99);
    }
    drawDigitCards(canvas, state.cards232.pick);
    drawCardSlots(canvas, state.cards232.slots);
}

void clickSwapPage(Topic3Context& context, int x, int y) {
    Topic3PracticeState& state = practiceState(context);
    // The cards are asked first, and a click they use never reaches the digits.
    if (clickCardTask(context, state.cards232, x, y).kind != CardClick::Kind::None) return;
    for (int index = 0; index < static_cast<int>(state.swap.digits.size()); ++index) {
        if (!digitHotArea(index).contains(x, y)) continue;
        clickSwapDigit(state.swap, index);
        // A swap changes two digits at any distance and moves the frame, so the whole row is
        // repainted rather than one digit.
        context.host.invalidate(kDigitsArea, false);
        return;
    }
}

void checkSwapPage(Topic3Context& context, int action) {
    const Topic3PracticeState& state = practiceState(context);
    // Swapping the last two digits, for example, gives 54703628, which ends in 28 = 4 * 7 and so
    // meets the rule.
    if (action == kCheckTask1) showPracticeVerdict(context.host, swapTaskRight(state.swap));
    if (action == kCheckTask2) showPracticeVerdict(context.host, largestByFourAndFiveRight(state.cards232.slots));
}

bool swapPageReactsAt(Topic3Context& context, int x, int y) {
    if (cardTaskReactsAt(x, y)) return true;
    // These are the areas clickSwapPage tests, so both must keep using digitHotArea to agree.
    for (int index = 0; index < static_cast<int>(practiceState(context).swap.digits.size()); ++index)
        if (digitHotArea(index).contains(x, y)) return true;
    return false;
}

}  // namespace

constinit const Topic3Behaviour kSwapPageBehaviour{paintSwapPage, clickSwapPage, checkSwapPage,
                                                   nullptr,       nullptr,       swapPageReactsAt};

}  // namespace numira
