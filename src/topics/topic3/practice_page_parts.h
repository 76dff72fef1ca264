// Pieces the practice pages' behaviours share: the answer messages and the card
// tasks' clicks.
#pragma once

#include "topics/topic3/cards_rules.h"
#include "topics/topic3/topic3.h"
#include "ui/page_context.h"

namespace numira {

// "Správne" or "Nesprávne" in a message box, padded wide.
void showPracticeVerdict(Host& host, bool right);

// A click on the cards or slots of a four-slot card task; shows the pick or the
// glide.
CardClick clickCardTask(Topic3Context& context, CardNumberState<4>& task, int x, int y);

// Whether the point is on a card or a slot of a four-slot card task.
bool cardTaskReactsAt(int x, int y);

inline Topic3PracticeState& practiceState(Topic3Context& context) { return roomState<Topic3State>(context).practice; }

}  // namespace numira
