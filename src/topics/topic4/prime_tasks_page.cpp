// Screen 242: how many primes prove 397 prime, and the digit that makes a
// number prime or composite.
#include <array>

#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"
#include "topics/topic4/typed_answers.h"

namespace numira {
namespace {

constexpr PageText kTexts[] = {
    {{10, 60, 637, 514},
     "1>  Určte, najviac koľkými prvočíslami by sme museli vyskúšať "
     "deliteľnosť pri zisťovaní, \n"
     "      či číslo 397 je prvočíslo?"},
    lineText(50, 150, "Počet prvočísiel:"),
    {{10, 250, 637, 514},
     "2>  Do nasledujúcich čísel doplňte chýbajúcu cifru tak, aby spĺňali "
     "zadanú vlastnosť."},
    lineText(50, 330, "2  4"),
    lineText(50, 350, "Prvočíslo"),
    lineText(300, 330, "2  7"),
    lineText(300, 350, "Zložené číslo"),
};

constexpr int kCountTask = 1;
constexpr int kDigitTask = 2;
// The action number is what ties each word to its task, and onWord tells the two apart by it
// alone.
constexpr ClickWord kWords[] = {checkWord({450, 200}, kCountTask), checkWord({500, 450}, kDigitTask)};

// The order matters, because onWord addresses the boxes by index: 0 is the number of primes, 1 the
// digit after 24 and 2 the digit after 27. Both digit boxes start 32 pixels to the right of their
// text, 82 against 50 and 332 against 300.
constexpr std::array<PageAnswerBox, 3> kBoxes{{
    {Rect::fromSize(165, 148, 20, 20)},
    {Rect::fromSize(82, 328, 15, 20)},
    {Rect::fromSize(332, 328, 15, 20)},
}};

// Each word checks only its own task. The second one reads boxes 1 and 2 together, so a single
// message covers both digits and one wrong digit makes the whole task wrong.
void onWord(Topic4Context& context, int action) {
    if (action == kCountTask) checkTypedTask(context, topic4_answers::kPrimesToTry, 0, 1);
    if (action == kDigitTask) checkTypedTask(context, topic4_answers::kMissingDigits, 1, 2);
}

// The page keeps no state of its own and draws nothing beyond its data, so the click words are the
// one thing it handles.
constexpr Topic4Behaviour kBehaviour{.onWord = onWord};

}  // namespace

constinit const Topic4Page kPrimeTasksPage{{.code = 242,
                                            .topic = 4,
                                            .section = 3,
                                            .subPage = 1,
                                            .navigation = {241, 243, 24202, 24201},
                                            .texts = kTexts,
                                            .clickWords = kWords,
                                            .answerBoxes = kBoxes},
                                           &kBehaviour};

}  // namespace numira
