// The two derivation pages (screens 231 and 23102): "Ďalej" takes the typed
// number apart in powers of ten with the pupil's digits in red, regroups it and
// says whether it is divisible by four (eleven); "Znovu" clears the page for
// the next number.
#include <array>
#include <string>
#include <vector>

#include "topics/topic3/derivation_formula.h"
#include "topics/topic3/lesson_behaviours.h"
#include "topics/topic3/topic3.h"
#include "ui/captions.h"

namespace numira {

// What the pages show below the typed number once "Ďalej" took it apart.
constexpr const char* kByFourRegroupText = "Pre zistenie, či je deliteľné štyrmi, je výhodné upraviť ho na tvar:";
// Starts below the "Ďalej" word at y 90..110, so showing a result does not repaint the word.
constexpr Rect kResultArea{10, 130, 637, 514};

// The second entry has its text in a named constant because paintByFourResult also measures it to
// place the regrouped number behind it. Its left edge, 10, appears again in that calculation, so
// the two must change together.
const std::array<PageText, 6> kByFourResultTexts{
    PageText{kResultArea,
             "Z prvej témy vieme, že zadané štvorciferné číslo môžeme rozpísať "
             "pomocou mocnín desiatky\nnasledovne:"},
    PageText{{10, 200, 637, 514}, kByFourRegroupText},
    lineText(10, 355,
             "Podobne postupujeme aj pri určovaní deliteľnosti číslami 25 a "
             "50. Pre deliteľnosť číslom 8 platí"),
    lineText(10, 375, "nasledujúce pravidlo."),
    PageText{{20, 420, 627, 514},
             "Prirodzené číslo je deliteľné        {red:ôsmimi}        práve vtedy, keď je "
             "deliteľné ôsmimi jeho posledné\n"
             "trojčíslie."},
    PageText{{20, 260, 627, 514},
             "Keďže prvý sčítanec je deliteľný štyrmi, bude aj súčet deliteľný "
             "štyrmi práve vtedy, ak je\n"
             "deliteľný štyrmi druhý sčítanec, teda posledné dvojčíslie "
             "zadaného čísla.\n\n"
             "Pre viacciferné čísla vieme 100 vybrať aj zo všetkých vyšších "
             "mocnín desiatky."},
};

const std::array<PageText, 4> kByElevenResultTexts{
    PageText{kResultArea,
             "Z prvej témy vieme, že zadané šesťciferné číslo môžeme rozpísať "
             "pomocou mocnín desiatky\nnasledovne:"},
    lineText(10, 195, "Úpravou dostávame:"),
    PageText{{10, 360, 637, 514},
             "Keďže posledný člen (11.(...)) je deliteľný jedenástimi, "
             "zadané číslo bude deliteľné jedenásti-\n"
             "mi vtedy, ak bude deliteľný jedenástimi rozdiel súčtu cifier na "
             "nepárnych pozíciách a súčtu cifier\n"
             "na párnych pozíciách."},
    PageText{{20, 440, 627, 514},
             "Prirodzené číslo je deliteľné           {red:jedenástimi}            práve vtedy, "
             "keď je deliteľný jedenástimi rozdiel \n"
             "súčtu cifier na nepárnych pozíciách a súčtu cifier na párnych "
             "pozíciách."},
};

namespace {

// Everything in which the two pages differ. The templates below take a layout as their template
// argument, so each page gets its own set of plain functions that fit the function pointers of
// Topic3Behaviour without carrying a layout at run time.
struct DerivationLayout {
    // Boxes read by "Ďalej". The paint functions pass the same number as a literal (4 or 6), and
    // it decides which digit a "$k" picks, so both places must agree.
    int digitCount;
    // A pointer to member, because the layout is a compile-time constant while the state object is
    // reached only through the context of each call.
    DerivationPageState Topic3LessonState::*state;
    const char* refusal;
    ClickWord next;     // "Ďalej", active only while no derivation is shown
    Rect againRepaint;  // what "Znovu" repaints
    // Called only while resultShown is set, so it may rely on the digits having been accepted.
    void (*paintResult)(Host& host, Canvas& canvas, const DerivationPageState& state);
};

// Each pattern is filled in anew on every paint, so nothing but the digits has to be stored.
void drawLines(Canvas& canvas, std::span<const DerivationLine> lines, const DerivationPageState& state,
               int digitCount) {
    for (const DerivationLine& line : lines)
        drawFormulaPieces(canvas, line.at, fillDerivationLine(line.pattern, state, digitCount));
}

// Divisibility by four.

constexpr std::array kByFourBoxes{
    LessonBox{{10, 250, 637, 340}, {20, 240}},
    LessonBox{{10, 410, 637, 460}, {20, 400}},
};

constexpr std::array kByFourExpansion{
    DerivationLine{{105, 170}, "$3.10^{3} + $2.10^{2} + $1.10^{1} + $0.10^{0}"},
};

// Lies below the second frame, which ends at y 460.
constexpr Rect kByFourVerdict{100, 480, 547, 514};

// Draws the whole result from the state alone, so any repaint restores it. The frames go first
// because two of the texts lie inside them: the one at y 260 in the upper frame, the one at y 420
// in the lower.
void paintByFourResult(Host& host, Canvas& canvas, const DerivationPageState& state) {
    for (const LessonBox& box : kByFourBoxes) drawLessonBox(host, canvas, box);
    for (const PageText& text : kByFourResultTexts) drawPageText(canvas, text);
    drawLines(canvas, kByFourExpansion, state, 4);
    // The regrouped number follows its sentence on the same line.
    const Point regrouped{std::max(460, 10 + canvas.textWidth(kByFourRegroupText) + 12), 200};
    // For 1236 this reads "12.100 + 36". The first part is a multiple of four whatever its digits,
    // which is why the verdict needs only the last two.
    drawFormulaPieces(canvas, regrouped, fillDerivationLine("$3$2.100 + $1$0", state, 4));
    drawPageText(canvas,
                 {kByFourVerdict, divisibleByFour(state) ? "Číslo, ktoré ste zadali, je deliteľné štyrmi."
                                                         : "Číslo, ktoré ste zadali, nie je deliteľné štyrmi."});
}

// Divisibility by eleven.

constexpr LessonBox kByElevenBox{{10, 430, 637, 485}, {20, 420}};

// The powers are split as 10 = 11 - 1, 100 = 99 + 1, 1000 = 1001 - 1 and so on, and then 11 is
// taken out: 99 = 11.9, 1001 = 11.91, 9999 = 11.909, 100001 = 11.9091. For 918082 the last line
// gives (2 + 0 + 1) - (8 + 8 + 9) = -22 plus 11.83464 = 918104, together 918082 again; -22 is a
// multiple of eleven, so the number is too.
constexpr std::array kByElevenDerivation{
    DerivationLine{{20, 170},
                   "$5$4$3$2$1$0 = $0.10^{0} + $1.10^{1} + $2.10^{2} + "
                   "$3.10^{3} + $4.10^{4} + $5.10^{5}"},
    DerivationLine{{90, 215}, "= $0.1 + $1.10 + $2.100 + $3.1000 + $4.10000 + $5.100000"},
    DerivationLine{{90, 235},
                   "= $0 + $1.(10 + 1 - 1) + $2.(100 - 1 + 1) + $3.(1000 + 1 - "
                   "1) + $4.(10000 - 1 + 1) +"},
    DerivationLine{{90, 255}, "   + $5.(100000 + 1 - 1)"},
    DerivationLine{{90, 275},
                   "= $0 + 11.$1 - $1 + 99.$2 + $2 + 1001.$3 - $3 + 9999.$4 + "
                   "$4 + 100001.$5 - $5"},
    DerivationLine{{90, 295},
                   "= $0 - $1 + $2 - $3 + $4 - $5 + 11.$1 + 11.9.$2 + 11.91.$3 "
                   "+ 11.909.$4 + 11.9091.$5"},
    DerivationLine{{90, 315},
                   "= $0 - $1 + $2 - $3 + $4 - $5 + %11%.($1 + 9.$2 + 91.$3 + "
                   "909.$4 + 9091.$5)"},
    DerivationLine{{90, 335},
                   "= ($0 + $2 + $4) - ($1 + $3 + $5) + %11%.($1 + 9.$2 + "
                   "91.$3 + 909.$4 + 9091.$5)"},
};

constexpr Rect kByElevenVerdict{100, 495, 547, 514};

// Same order as on the other page: the frame first, then the texts, the last of which stands
// inside it.
void paintByElevenResult(Host& host, Canvas& canvas, const DerivationPageState& state) {
    drawLessonBox(host, canvas, kByElevenBox);
    for (const PageText& text : kByElevenResultTexts) drawPageText(canvas, text);
    drawLines(canvas, kByElevenDerivation, state, 6);
    drawPageText(canvas, {kByElevenVerdict, divisibleByEleven(state)
                                                ? "Číslo, ktoré ste zadali, je deliteľné jedenástimi."
                                                : "Číslo, ktoré ste zadali, nie je deliteľné jedenástimi."});
}

// The two pages.

constexpr DerivationLayout kByFour{
    4,
    &Topic3LessonState::byFour,
    "Zadali ste nesprávne 4-ciferné číslo!",
    {"Ďalej", {170, 90}, Rect::inclusive(170, 90, 210, 110), 0, std::nullopt},
    {10, 60, 637, 514},
    paintByFourResult,
};

// Six digits fill DerivationPageState::digits completely; a longer number would need a larger
// kMaxDerivationDigits. Unlike the four-digit page, "Znovu" repaints only the result area here,
// not the row with the word.
constexpr DerivationLayout kByEleven{
    6,
    &Topic3LessonState::byEleven,
    "Zadali ste nesprávne 6-ciferné číslo!",
    {"Ďalej", {250, 90}, Rect::inclusive(250, 90, 290, 110), 0, std::nullopt},
    kResultArea,
    paintByElevenResult,
};

// The reference returned is the room's own state, so changes made through it last beyond the
// click. Each page has its own member, and a result on one leaves the other alone.
template <const DerivationLayout& kLayout>
DerivationPageState& pageState(Topic3Context& context) {
    return roomState<Topic3State>(context).lessons.*kLayout.state;
}

constexpr int kTopic3 = 3;  // the colour of the page's word button

// The "next" word reacts until the result is shown.
template <const DerivationLayout& kLayout>
bool nextReactsAt(Topic3Context& context, int x, int y) {
    return clickWordArea(context.host.directCanvas(), kLayout.next).contains(x, y) &&
           !pageState<kLayout>(context).resultShown;
}

template <const DerivationLayout& kLayout>
void paintDerivation(Topic3Context& context, Canvas& canvas) {
    // The word is painted in its inactive look; hoverDerivation draws it again according to the
    // pointer.
    const DerivationPageState& state = pageState<kLayout>(context);
    drawClickWord(canvas, kLayout.next, false, kTopic3);
    if (state.resultShown) kLayout.paintResult(context.host, canvas, state);
}

template <const DerivationLayout& kLayout>
void clickDerivation(Topic3Context& context, int x, int y) {
    DerivationPageState& state = pageState<kLayout>(context);
    // The same test that drives the hover look guards the click. It also fails while a result is
    // shown, so derivationNext is not reached then and the else branch below means that a
    // derivation was just accepted.
    if (!nextReactsAt<kLayout>(context, x, y)) return;
    std::vector<std::string> texts;
    // Box 0 holds the highest place, the order in which the rules expect the texts.
    for (int box = 0; box < kLayout.digitCount; ++box) texts.push_back(context.answer(box));
    if (derivationNext(state, texts) == DerivationOutcome::Refused)
        context.host.showVerdict({VerdictKind::Refused, kLayout.refusal});
    else
        context.host.invalidate(kResultArea, false);
}

template <const DerivationLayout& kLayout>
void startAgain(Topic3Context& context, int action) {
    // Other actions of the page arrive here too and must leave the derivation alone.
    if (action != kStartAgainAction) return;
    // The state is cleared before the repaint is requested, so paintDerivation finds no result and
    // draws only the word.
    derivationAgain(pageState<kLayout>(context));
    context.host.invalidate(kLayout.againRepaint, false);
}

template <const DerivationLayout& kLayout>
void hoverDerivation(Topic3Context& context, Canvas& canvas, int x, int y) {
    drawClickWord(canvas, kLayout.next, nextReactsAt<kLayout>(context, x, y), kTopic3);
}

}  // namespace

// Each entry is an instantiation for the same layout; mixing kByFour and kByEleven in one row
// would compile but make a page read the other page's state. The last entry points into the layout
// constant, which lives for the whole run.
constinit const Topic3Behaviour kByFourDerivationBehaviour{paintDerivation<kByFour>,
                                                           clickDerivation<kByFour>,
                                                           startAgain<kByFour>,
                                                           hoverDerivation<kByFour>,
                                                           nullptr,
                                                           nextReactsAt<kByFour>,
                                                           &kByFour.next};
constinit const Topic3Behaviour kByElevenDerivationBehaviour{paintDerivation<kByEleven>,
                                                             clickDerivation<kByEleven>,
                                                             startAgain<kByEleven>,
                                                             hoverDerivation<kByEleven>,
                                                             nullptr,
                                                             nextReactsAt<kByEleven>,
                                                             &kByEleven.next};

}  // namespace numira
