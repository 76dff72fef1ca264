// Topic 1's lesson pages as rows of the page kit; each page's row, content and
// behaviour live in its own file.
#include <array>

#include "topics/topic1/topic1.h"
#include "topics/topic1/topic1_pages.h"

namespace numira {

void resetTopic1State(Topic1State& state, RandomGenerator&) {
    resetBanknotePage(state.banknotes);
    resetDecimalNotationPage(state.decimalNotation);
    resetDigitSumPage(state.digitSums);
}

namespace {

constinit const std::array<const Topic1Page*, 4> kPages{&kIntroductionPage, &kBanknotePage, &kDecimalNotationPage,
                                                        &kDigitSumPage};

}  // namespace

std::span<const Topic1Page* const> topic1LessonPages() { return kPages; }

}  // namespace numira
