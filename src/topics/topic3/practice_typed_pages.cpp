// Screens 23202 and 23203: missing digits typed into boxes (divisibility by
// eleven and by 24), three divisors of 10 695, and the number divisible by
// eleven with the greatest digit sum, built from the cards with its digit sum
// shown.
#include <array>
#include <string>

#include "topics/topic3/cards_view.h"
#include "topics/topic3/practice_page_parts.h"
#include "topics/topic3/practice_pages.h"
#include "topics/topic3/practice_rules.h"
#include "ui/captions.h"

namespace numira {
namespace {

constexpr const char* kElevenDigitsWrong = "Nesprávne ste doplnili chýbajúce cifry alebo počet riešení!";
// The sum's text starts at the upper left corner of kDigitSumArea, so moving one means moving the
// other.
constexpr Point kDigitSumAt{160, 490};
constexpr Rect kDigitSumArea{160, 490, 190, 510};

// Reads kCount neighbouring boxes starting at index first, in box order, which is the order the
// rules expect. With first = 3 and kCount = 3 it reads boxes 3, 4 and 5.
template <std::size_t kCount>
std::array<std::string, kCount> answers(Topic3Context& context, int first) {
    std::array<std::string, kCount> texts;
    for (std::size_t i = 0; i < kCount; ++i) texts[i] = context.answer(first + static_cast<int>(i));
    return texts;
}

void paintElevenPage(Topic3Context& context, Canvas& canvas) {
    const Topic3PracticeState& state = practiceState(context);
    drawDigitCards(canvas, state.cards23202.pick);
    drawCardSlots(canvas, state.cards23202.slots);
    // While a slot is still empty there is no sum and nothing is drawn. With 9, 8, 6 and 7 placed
    // the text is 30.
    if (const std::optional<int> sum = slotDigitSum(state.cards23202.slots)) {
        canvas.setTextColor(kBlack);
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        canvas.textOut(kDigitSumAt.x, kDigitSumAt.y, std::to_string(*sum));
    }
}

void clickElevenPage(Topic3Context& context, int x, int y) {
    const CardClick click = clickCardTask(context, practiceState(context).cards23202, x, y);
    // A placed card can complete or alter the sum, so its area is repainted as well. Other click
    // results leave it alone.
    if (click.kind == CardClick::Kind::Placed) context.host.invalidate(kDigitSumArea, false);
}

void checkElevenPage(Topic3Context& context, int action) {
    if (action == kCheckTask1) {
        // The temporary array lives until the call has returned, so the span the rule receives
        // stays valid while it judges. A wrong answer gets its own sentence here, because the
        // fault may lie in the digits or in the number of solutions.
        if (elevenMissingDigitsRight(answers<3>(context, 0)))
            showPracticeVerdict(context.host, true);
        else
            context.host.showVerdict({VerdictKind::Wrong, kElevenDigitsWrong});
    }
    if (action == kCheckTask2)
        showPracticeVerdict(context.host, elevenWithGreatestSumRight(practiceState(context).cards23202.slots));
}

void checkTwentyFourPage(Topic3Context& context, int action) {
    // The page's six boxes are split by task: 0 to 2 hold the divisors, 3 to 5 hold a, b and the
    // count. Reordering the boxes would feed the wrong texts to both rules.
    if (action == kCheckTask1) showPracticeVerdict(context.host, threeDivisorsRight(answers<3>(context, 0)));
    if (action == kCheckTask2) showPracticeVerdict(context.host, twentyFourMissingDigitsRight(answers<3>(context, 3)));
}

bool elevenPageReactsAt(Topic3Context&, int x, int y) { return cardTaskReactsAt(x, y); }

}  // namespace

constinit const Topic3Behaviour kElevenPageBehaviour{paintElevenPage, clickElevenPage, checkElevenPage,
                                                     nullptr,         nullptr,         elevenPageReactsAt};
// This page has typed tasks only, so it draws no state of its own and takes no clicks. The hit
// test is not listed and keeps its default.
constinit const Topic3Behaviour kTwentyFourPageBehaviour{nullptr, nullptr, checkTwentyFourPage, nullptr, nullptr};

}  // namespace numira
