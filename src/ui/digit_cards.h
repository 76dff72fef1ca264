// The digit-card picker several pages share: the pupil clicks a card (it waits,
// picked), then a slot; the slot takes the card's digit and a copy of the card
// glides there. Cards are never used up. Where the cards and slots are and how the
// glide goes are the page's data; the rules here know no pixels but the hit tests.
#pragma once

#include <optional>
#include <span>

#include "platform/geometry.h"
#include "platform/host.h"
#include "ui/bitmap_drawing.h"

namespace numira {

// A picked card waiting for its slot.
struct DigitCardPick {
    int picked = 0;  // 1 while a card waits
    int digit = -1;  // the card's digit
    Point from{};    // the card's top-left corner (where its glide starts)
};

enum class RepickRule {
    Replace,  // a click on another card replaces the pick
    Ignore,   // a click on another card while one waits does nothing
};

// A card is small: a click a few pixels beside it still takes it (the pages' cards
// lie far enough apart that the margins overlap nothing).
inline constexpr int kCardClickMargin = 3;
// The inclusive click bounds of a card drawn over the inclusive rectangle `card`.
constexpr Rect cardClickArea(const Rect& card) {
    return {card.left - kCardClickMargin, card.top - kCardClickMargin, card.right + kCardClickMargin,
            card.bottom + kCardClickMargin};
}

struct DigitCard {
    Rect hot;  // inclusive click bounds
    Point at;  // top-left corner of its picture
    int digit;
};

// How the copy of a card glides: animateBlock of `block` from the card to the slot,
// staying drawn at the slot.
struct CardGlide {
    Size block;
    int delayMs;
    int stepLength;
};

// The card under the point, if any.
std::optional<int> cardUnder(std::span<const DigitCard> cards, int x, int y);
// The slot (inclusive rectangles) under the point, if any.
std::optional<int> slotUnder(std::span<const Rect> slots, int x, int y);

// Picks `card`; returns whether the pick changed.
bool pickDigitCard(DigitCardPick& pick, const DigitCard& card, RepickRule rule);
// Takes the waiting card for a slot: its digit, or nothing when no card waits.
std::optional<int> dropDigitCard(DigitCardPick& pick);
void giveBackDigitCard(DigitCardPick& pick);

// Shows the glide of the picked card from `from` to `to` (straight on the screen);
// returns whether a click ended it (only with GlideWait::EndsOnClick).
bool glideDigitCard(Host& host, Point from, Point to, const CardGlide& glide, GlideWait wait = GlideWait::Fixed);

}  // namespace numira
