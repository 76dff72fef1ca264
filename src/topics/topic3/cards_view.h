// Drawing the digit cards and their slots, and showing on the window what a
// click on them did: the frame around a picked card, or the card's copy gliding
// to its slot.
#pragma once

#include <span>

#include "platform/canvas.h"
#include "platform/host.h"
#include "topics/topic3/cards_rules.h"

namespace numira {

// The ten cards, each a frame of lines with its digit, and the frame around the card
// that waits for its slot: a pick that exists is drawn on every paint.
void drawDigitCards(Canvas& canvas, const DigitCardPick& pick);
void drawPickFrame(Canvas& canvas, const DigitCardPick& pick);
// The slots: a line each, and the placed card where the slot holds a digit.
void drawCardSlots(Canvas& canvas, std::span<const int> slots);
// A picked card's frame at once; a placed card glides to its slot and its pick
// frame's spot is repainted.
void showCardClick(Host& host, const CardClick& click);

}  // namespace numira
