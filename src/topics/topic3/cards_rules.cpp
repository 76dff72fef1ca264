/*
 * Hit-tests clicks against a row of digit cards built at compile time and turns them into changes
 * of two things the caller owns: the pick waiting in DigitCardPick and the digits in the slot
 * span. A pick has to come before a drop, and slotNumber reads the filled slots back as one
 * number.
 */
#include "topics/topic3/cards_rules.h"

#include <algorithm>

namespace numira {
namespace {

constexpr std::array<DigitCard, kCardCount> makeCards() {
    std::array<DigitCard, kCardCount> cards{};
    // Neighbouring click areas stay apart: card 0 takes x 198..215 and card 1 starts at 218.
    for (int card = 0; card < kCardCount; ++card)
        cards[static_cast<std::size_t>(card)] = {
            // Two pixels more on the left and three above the card: nothing else is there.
            Rect::inclusive(cardLeft(card) - 2, kCardTop - 3, cardLeft(card) + 15, kCardTop + 20),
            {cardLeft(card), kCardTop},
            card};
    return cards;
}

constexpr std::array<DigitCard, kCardCount> kCards = makeCards();

}  // namespace

std::span<const DigitCard> digitCards() { return kCards; }

bool selectDigitCard(DigitCardPick& pick, int card) {
    if (card < 0 || card >= kCardCount) return false;
    return pickDigitCard(pick, kCards[static_cast<std::size_t>(card)], RepickRule::Ignore);
}

std::optional<int> dropDigitCard(DigitCardPick& pick, std::span<int> slots, int slot) {
    // Checked before the pick is touched, so a bad slot index leaves the card waiting.
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return std::nullopt;
    const std::optional<int> digit = dropDigitCard(pick);
    if (digit) slots[static_cast<std::size_t>(slot)] = *digit;
    return digit;
}

CardClick clickCardNumber(DigitCardPick& pick, std::span<int> slots, std::span<const int> takingSlots, int x, int y) {
    // Cards are tested first, and a hit ends the click even when another card already waits and
    // nothing changes.
    if (const std::optional<int> card = cardUnder(kCards, x, y)) {
        if (selectDigitCard(pick, *card)) return {CardClick::Kind::Picked, *card, -1};
        return {};
    }
    for (int slot : takingSlots) {
        if (!slotHotArea(slot).contains(x, y)) continue;
        if (const std::optional<int> digit = dropDigitCard(pick, slots, slot))
            return {CardClick::Kind::Placed, *digit, slot};
    }
    return {};
}

bool cardNumberReactsAt(std::span<const int> takingSlots, int x, int y) {
    if (cardUnder(kCards, x, y)) return true;
    return std::ranges::any_of(takingSlots, [&](int slot) { return slotHotArea(slot).contains(x, y); });
}

std::optional<int> slotNumber(std::span<const int> slots) {
    if (std::ranges::find(slots, kEmptySlot) != slots.end()) return std::nullopt;
    int number = 0;
    // Slots 4, 3, 2 go 4, 43, 432; a leading zero vanishes, so 0, 3, 6 gives 36.
    for (int digit : slots) number = number * 10 + digit;
    return number;
}

}  // namespace numira
