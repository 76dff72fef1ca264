/*
 * Joins the practice pages to the shared card and verdict code; a click updates the task, is shown
 * through the host and is returned so the page knows whether it was used.
 */
#include "topics/topic3/practice_page_parts.h"

#include <array>

#include "ui/verdict.h"
#include "topics/topic3/cards_view.h"
#include "ui/captions.h"
#include "ui/lesson_page.h"

namespace numira {
namespace {

// Used for clicking and for hit testing alike, so both agree.
constexpr std::array kAllSlots{0, 1, 2, 3};

}  // namespace

void showPracticeVerdict(Host& host, bool right) { showCheckVerdict(host, right, CheckWords::Word); }

bool cardTaskReactsAt(int x, int y) { return cardNumberReactsAt(kAllSlots, x, y); }

CardClick clickCardTask(Topic3Context& context, CardNumberState<4>& task, int x, int y) {
    const CardClick click = clickCardNumber(task.pick, task.slots, kAllSlots, x, y);
    showCardClick(context.host, click);
    return click;
}

}  // namespace numira
