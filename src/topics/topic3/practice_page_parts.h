// Pieces the practice pages' behaviours share: the answer messages, the card
// tasks' clicks and the section button that leads to the partner lesson page.
#pragma once

#include "topics/topic3/cards_rules.h"
#include "topics/topic3/topic3.h"
#include "ui/page_context.h"

namespace numira {

// "Správne" or "Nesprávne" in a message box, padded wide.
void showPracticeVerdict(Host& host, bool right);

// A click on the cards or slots of a four-slot card task; shows the pick or the
// glide.
CardClick clickCardTask(PageContext& context, CardNumberState<4>& task, int x, int y);

// The second section's button of a practice page leads to the page's partner in
// the second section. Returns true when the click was on it (the page has then
// been left).
bool goToPartnerLesson(PageContext& context, int x, int y, ScreenId partner);

inline Topic3PracticeState& practiceState(PageContext& context) { return roomState<Topic3State>(context).practice; }

}  // namespace numira
