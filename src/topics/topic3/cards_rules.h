// The ten digit cards 0..9 in a row and the slots a number is built in below
// them: where they are, and what a click on them does to a card number. A card
// is picked first (a click on another card then does nothing), then a slot
// takes its digit; the cards are never used up and a filled slot may be filled
// again.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/geometry.h"
#include "topics/topic3/practice_state.h"
#include "ui/digit_cards.h"

namespace numira {

inline constexpr int kCardCount = 10;
inline constexpr int kCardRowLeft = 200;
inline constexpr int kCardSpacing = 20;
inline constexpr int kCardTop = 300;
inline constexpr int kSlotTop = 480;      // top of a placed card
inline constexpr int kSlotLineTop = 500;  // the line a slot is drawn as
inline constexpr int kCardWidth = 10;     // the card's frame spans x .. x + 10
inline constexpr int kCardHeight = 15;    // and y .. y + 15
// The copy of a card glides in steps of about 12 pixels, 30 ms apart, and
// stays.
inline constexpr CardGlide kCardGlide{{11, 16}, 30, 12};

// The ten cards, card k showing digit k.
std::span<const DigitCard> digitCards();
constexpr int cardLeft(int card) { return kCardRowLeft + kCardSpacing * card; }
constexpr int slotLeft(int slot) { return kCardRowLeft + kCardSpacing * slot; }
// Where a click fills slot `slot`.
constexpr Rect slotHotArea(int slot) {
    return Rect::inclusive(slotLeft(slot), kSlotTop, slotLeft(slot) + 15, kSlotTop + 30);
}
// The frame drawn around a picked card, and the area that removes it when
// repainted.
constexpr Rect pickFrame(int card) { return {cardLeft(card) - 1, kCardTop - 1, cardLeft(card) + 11, kCardTop + 16}; }
constexpr Rect pickFrameArea(int card) {
    return {cardLeft(card) - 1, kCardTop - 1, cardLeft(card) + 12, kCardTop + 17};
}

// Whether a click at the point is on a card or on one of `takingSlots`.
bool cardNumberReactsAt(std::span<const int> takingSlots, int x, int y);

// Picks card `card` unless one already waits; returns whether it was picked.
bool selectDigitCard(DigitCardPick& pick, int card);
// Puts the waiting card into `slot`; returns its digit, or nothing when no card
// waits.
std::optional<int> dropDigitCard(DigitCardPick& pick, std::span<int> slots, int slot);

// What a click on a card number did.
struct CardClick {
    enum class Kind { None, Picked, Placed } kind = Kind::None;
    int card = -1;  // the card picked, or the card placed
    int slot = -1;  // where it was placed
};

// A click at (x, y) on the cards or on one of the slots in `takingSlots`.
CardClick clickCardNumber(DigitCardPick& pick, std::span<int> slots, std::span<const int> takingSlots, int x, int y);

// The number the slots spell, left to right; nothing while a slot is empty.
std::optional<int> slotNumber(std::span<const int> slots);

}  // namespace numira
