/*
 * Draws cards, slots and the pick frame from the state on a paint, and gives immediate feedback
 * after a click. Both ways use the same positions from the rules header, so a later paint puts a
 * clicked card's frame where showCardClick drew it.
 */
#include "topics/topic3/cards_view.h"

#include <string>

namespace numira {
namespace {

// A closed frame of lines through the rectangle's four corners (all of them
// drawn).
void drawLineFrame(Canvas& canvas, const Rect& corners) {
    canvas.moveTo(corners.left, corners.top);
    canvas.lineTo(corners.right, corners.top);
    canvas.lineTo(corners.right, corners.bottom);
    canvas.lineTo(corners.left, corners.bottom);
    canvas.lineTo(corners.left, corners.top);
}

void drawCard(Canvas& canvas, int x, int y, int digit) {
    drawLineFrame(canvas, {x, y, x + kCardWidth, y + kCardHeight});
    canvas.textOut(x + 1, y, std::to_string(digit));
}

}  // namespace

void drawDigitCards(Canvas& canvas, const DigitCardPick& pick) {
    canvas.selectPen(StockPen::Black);
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (int card = 0; card < kCardCount; ++card) drawCard(canvas, cardLeft(card), kCardTop, card);
    drawPickFrame(canvas, pick);
}

void drawPickFrame(Canvas& canvas, const DigitCardPick& pick) {
    // The digit doubles as the card's index, because card k shows digit k; anything outside 0..9
    // draws no frame.
    if (!pick.picked || pick.digit < 0 || pick.digit >= kCardCount) return;
    canvas.selectPen(StockPen::Black);
    drawLineFrame(canvas, pickFrame(pick.digit));
}

// Slot 2 has its line from x 240 to 250 at y 500; its card's frame spans y 480..495, just above.
void drawCardSlots(Canvas& canvas, std::span<const int> slots) {
    canvas.selectPen(StockPen::Black);
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const int x = slotLeft(static_cast<int>(slot));
        canvas.moveTo(x, kSlotLineTop);
        canvas.lineTo(x + kCardWidth, kSlotLineTop);
        if (slots[slot] != kEmptySlot) drawCard(canvas, x, kSlotTop, slots[slot]);
    }
}

void showCardClick(Host& host, const CardClick& click) {
    switch (click.kind) {
        case CardClick::Kind::None: break;
        case CardClick::Kind::Picked: {
            // Drawn straight on the window without a repaint; later paints keep the frame through
            // drawPickFrame.
            Canvas& canvas = host.directCanvas();
            canvas.selectPen(StockPen::Black);
            drawLineFrame(canvas, pickFrame(click.card));
            break;
        }
        case CardClick::Kind::Placed:
            glideDigitCard(host, {cardLeft(click.card), kCardTop}, {slotLeft(click.slot), kSlotTop}, kCardGlide);
            // The area reaches one pixel beyond the frame to the right and below: for card 2 the
            // frame ends at x 251, the area at 252.
            host.invalidate(pickFrameArea(click.card), false);
            break;
    }
}

}  // namespace numira
