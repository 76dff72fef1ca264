// Screen 251: the pupil reduces 2100/1320 by clicking divisors; the product of
// the divisors used grows on the line below, and once 35/22 is checked the page
// explains that this product, 60, is the greatest common divisor, found also
// from the prime factorisations (common factors in green).
#include <string>

#include "topics/topic5/topic5_pages.h"
#include "ui/verdict.h"
#include "ui/captions.h"
#include "ui/math_text.h"

namespace numira {
namespace {

// The two commands start at 100 to stay clear of the divisors 2 to 11, which share the same action
// numbers and reach the default branch of onWord.
enum WordAction { kCheck = 100, kStartAgain };  // the divisors' actions are the divisors

// The fraction bar, between the numerator drawn at y = 125 and the denominator at y = 160.
constexpr PageShape kShapes[] = {{ShapeKind::Line, {90, 150, 140, 150}}};

constexpr PageText kTexts[] = {
    // Three pixels wider than the other texts: the line fills the page to its last dot.
    {{10, 60, 640, 514},
     "Pokúste sa upraviť zlomok na základný tvar, predelením čitateľa aj "
     "menovateľa danými číslami."},
    lineText(350, 125, "Predeliť číslom"),
};

// The fourth field is the action handed to onWord, here the divisor itself. 2, 3 and 5 divide both
// 2100 and 1320, while 7 divides only 2100 and 11 only 1320.
constexpr ClickWord kWords[] = {
    {"2", {350, 160}, Rect::inclusive(350, 160, 370, 180), 2, std::nullopt},
    {"3", {380, 160}, Rect::inclusive(380, 160, 400, 180), 3, std::nullopt},
    {"5", {410, 160}, Rect::inclusive(410, 160, 430, 180), 5, std::nullopt},
    {"7", {440, 160}, Rect::inclusive(440, 160, 460, 180), 7, std::nullopt},
    {"11", {470, 160}, Rect::inclusive(470, 160, 490, 180), 11, std::nullopt},
    checkWord({350, 220}, kCheck),
    {"Znovu", {500, 220}, Rect::inclusive(500, 220, 550, 240), kStartAgain, std::nullopt},
};

// Encloses both numbers and the bar, so one repaint after a division replaces the whole fraction.
constexpr Rect kFractionArea{88, 120, 148, 180};
// Ends at x = 340, just before the check word at 350; the pieces of kProductPieces must stay
// inside it to be repainted.
constexpr Rect kProductLine{10, 220, 340, 240};
constexpr Rect kExplanationArea{10, 250, 637, 514};

// The explanation, shown once the reduced fraction was checked.
constexpr PageText kExplanationTexts[] = {
    {{10, 280, 637, 514},
     "Číslo 60 je najväčším spoločným deliteľom čísel 2100 a 1320, mohli sme "
     "teda zlomok vydeliť \n"
     "aj týmto číslom. \n"
     "Najväčší spoločný deliteľ (v tomto prípade číslo 60) môžeme určiť aj z "
     "prvočíselného rozkladu \n"
     "daných čísel (2100 a 1320) nasledovným spôsobom."},
    {{10, 450, 637, 514},
     "Za najväčší spoločný deliteľ vyberieme najväčšie číslo, ktoré je "
     "obsiahnuté v prvočíselných \n"
     "rozkladoch obidvoch čísel."},
};

// Both factorisations written out factor by factor, the common factors 2, 2, 3,
// 5 in green and in the same columns, and below them their product 60. Column c
// of the factors starts at x = 240 + 28c.
constexpr int kFactorRow1 = 372;
constexpr int kFactorRow2 = 392;
constexpr int kProductRow = 424;
// Equal factors stand under each other, which leaves a hole where one number lacks a factor.
// Column 0 (x = 240) holds only the third 2 of 1320, column 4 (x = 352) only the second 5 of 2100,
// and column 6 (x = 408) the 7 and the 11, which are not common. Where column 4 is empty, the dot
// after the 3 moves from 340 to 354, towards the middle of the wider gap.
constexpr PageFormula kFactorisation[] = {
    {{20, kFactorRow1}, "2100"},
    {{70, kFactorRow1}, "="},
    {{90, kFactorRow1}, "2^{2}  .  3  .  5^{2}  .  7"},
    {{222, kFactorRow1}, "="},
    {{268, kFactorRow1}, "2", kGreen},
    {{284, kFactorRow1}, "."},
    {{296, kFactorRow1}, "2", kGreen},
    {{312, kFactorRow1}, "."},
    {{324, kFactorRow1}, "3", kGreen},
    {{340, kFactorRow1}, "."},
    {{352, kFactorRow1}, "5"},
    {{368, kFactorRow1}, "."},
    {{380, kFactorRow1}, "5", kGreen},
    {{396, kFactorRow1}, "."},
    {{408, kFactorRow1}, "7"},

    {{20, kFactorRow2}, "1320"},
    {{70, kFactorRow2}, "="},
    {{90, kFactorRow2}, "2^{3}  .  3  .  5  .  11"},
    {{222, kFactorRow2}, "="},
    {{240, kFactorRow2}, "2"},
    {{256, kFactorRow2}, "."},
    {{268, kFactorRow2}, "2", kGreen},
    {{284, kFactorRow2}, "."},
    {{296, kFactorRow2}, "2", kGreen},
    {{312, kFactorRow2}, "."},
    {{324, kFactorRow2}, "3", kGreen},
    {{354, kFactorRow2}, "."},
    {{380, kFactorRow2}, "5", kGreen},
    {{396, kFactorRow2}, "."},
    {{408, kFactorRow2}, "11"},

    {{268, kProductRow}, "2", kGreen},
    {{284, kProductRow}, "."},
    {{296, kProductRow}, "2", kGreen},
    {{312, kProductRow}, "."},
    {{324, kProductRow}, "3", kGreen},
    {{354, kProductRow}, "."},
    {{380, kProductRow}, "5", kGreen},
    {{408, kProductRow}, "="},
    {{428, kProductRow}, "60", kGreen},
};

// The product line: one text per division done, then the result.
struct ProductPiece {
    Point at;
    const char* text;
    // A plain function pointer: the lambdas below capture nothing and so convert to it, which lets
    // the table stay constexpr and also take fractionFullyReduced directly.
    bool (*shown)(const FractionState& state);
};
// Each piece has a fixed place, so the line does not depend on the order of the clicks. After
// dividing by 5 and then by 2 it shows the first "2  ." at x = 10 and the "5" at x = 100 with a
// gap between them; after 2, 2, 3 and 5 the gaps are filled and the result 60 can follow.
constexpr ProductPiece kProductPieces[] = {
    {{10, 220}, "2  .", [](const FractionState& s) { return s.divisionsBy2 >= 1; }},
    {{40, 220}, "2  .", [](const FractionState& s) { return s.divisionsBy2 >= 2; }},
    {{70, 220}, "3  .", [](const FractionState& s) { return s.divisionsBy3 >= 1; }},
    {{100, 220}, "5", [](const FractionState& s) { return s.divisionsBy5 >= 1; }},
    {{120, 220}, "=    60", fractionFullyReduced},
};

void paint(Topic5Context& context, Canvas& canvas) {
    const FractionState& state = roomState<Topic5State>(context).fraction;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    // The numbers come from the state at every paint, so a division needs only a change of state
    // and a repaint of kFractionArea.
    canvas.textOut(100, 125, std::to_string(state.numerator));
    canvas.textOut(100, 160, std::to_string(state.denominator));
    for (const ProductPiece& piece : kProductPieces)
        if (piece.shown(state)) canvas.textOut(piece.at.x, piece.at.y, piece.text);
    // Everything below belongs to the explanation, so nothing that should show before the check
    // may be added after this line.
    if (!state.explanationShown) return;
    for (const PageText& text : kExplanationTexts) drawPageText(canvas, text);
    for (const PageFormula& formula : kFactorisation) {
        // Each formula brings its own colour. The last one is green, so without the reset after
        // the loop the canvas would be left green.
        canvas.setTextColor(formula.colour);
        drawFormula(canvas, formula.at.x, formula.at.y, formula.formula);
    }
    canvas.setTextColor(kBlack);
}

void onWord(Topic5Context& context, int action) {
    FractionState& state = roomState<Topic5State>(context).fraction;
    Host& host = context.host;
    switch (action) {
        case kCheck:
            // The check looks at the fraction in the state, as the page has no answer box. After a
            // right one the explanation area is repainted too, since paint decides there by
            // explanationShown.
            if (checkReducedFraction(state)) {
                showCheckVerdict(host, true, CheckWords::Word);
                host.invalidate(kProductLine, false);
                host.invalidate(kExplanationArea, false);
            } else {
                showCheckVerdict(host, false, CheckWords::Word);
            }
            return;
        case kStartAgain:
            resetFractionState(state);
            // Larger than the areas used elsewhere in this function, because the fraction, the
            // product line and the explanation all have to return to their first look together.
            host.invalidate(Rect{10, 60, 637, 514}, false);
            return;
        default:
            // Any other action is taken as a divisor, so a new command word needs a case of its
            // own above. A refused division shows the message for that divisor and returns without
            // a repaint. Dividing by 2, 2, 3 and 5 takes out 60 in all: 2100 / 60 = 35 and 1320 /
            // 60 = 22.
            if (divideFraction(state, action) == DivisionOutcome::Refused) {
                host.showVerdict({VerdictKind::Refused, refusalMessage(action)});
                return;
            }
            host.invalidate(kFractionArea, false);
            host.invalidate(kProductLine, false);
    }
}

// No click or hover handler is set: the pupil works this page through its click words alone, and
// these arrive in onWord.
constexpr Topic5Behaviour kBehaviour{.paint = paint, .onWord = onWord};

constexpr LessonPage kRow{
    .code = 251,
    .topic = 5,
    .section = 2,
    .subPage = 1,
    .navigation = {25, 252, 25101, 25101},
    .shapes = kShapes,
    .texts = kTexts,
    .clickWords = kWords,
};

}  // namespace

constinit const Topic5Page kFractionPage{kRow, &kBehaviour};

}  // namespace numira
