/*
 * Finds the card or slot under a point and keeps one pending pick, which is set by a click and
 * cleared by a drop or a give-back. The glide itself runs through animateBlock on the direct
 * canvas.
 */
#include "ui/digit_cards.h"

#include "ui/bitmap_drawing.h"

namespace numira {

std::optional<int> cardUnder(std::span<const DigitCard> cards, int x, int y) {
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].hot.contains(x, y)) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> slotUnder(std::span<const Rect> slots, int x, int y) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].contains(x, y)) return static_cast<int>(i);
    return std::nullopt;
}

bool pickDigitCard(DigitCardPick& pick, const DigitCard& card, RepickRule rule) {
    if (pick.picked && rule == RepickRule::Ignore) return false;
    pick = {1, card.digit, card.at};
    return true;
}

std::optional<int> dropDigitCard(DigitCardPick& pick) {
    if (!pick.picked) return std::nullopt;
    // Only the flag is cleared: the digit and starting point stay in `pick`, so `pick.from` can
    // still be read for the glide after the drop.
    pick.picked = 0;
    return pick.digit;
}

void giveBackDigitCard(DigitCardPick& pick) { pick.picked = 0; }

bool glideDigitCard(Host& host, Point from, Point to, const CardGlide& glide, GlideWait wait) {
    return animateBlock(host, host.directCanvas(), from.x, from.y, glide.block.width, glide.block.height, to.x, to.y,
                        0, glide.delayMs, glide.stepLength, wait);
}

}  // namespace numira
