// Screen 24101: 56 taken apart into primes step by step, as a factor tree (a>)
// and as a division table (b>), and the fundamental theorem of arithmetic.
#include <array>
#include <string>

#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"
#include "ui/math_text.h"

namespace numira {
namespace {

using namespace factor_tree;

// Several gaps in these texts are filled from elsewhere: the empty line about 56 by kFormulas, and
// the wide spaces and empty lines of the theorem by kPictures. Editing the wording shifts the gaps
// but not what fills them.
constexpr PageText kTexts[] = {
    {{10, 60, 637, 514},
     "V tejto časti budeme hľadať rozklad kladných celých čísel na súčin ich "
     "prvočíselných deliteľov.\n\n"
     "Napríklad číslo 56 môžeme rozložiť na súčin jeho prvočíselných deliteľov "
     "pomocou \n"
     "nasledujúcich dvoch spôsobov.\n\n"
     "a>                                                                       "
     "  b>"},
    lineText(350, 175, "Číslo"),
    lineText(350, 210, "Deliteľ"),
    lineText(410, 175, "56"),
    // The second line of this text is a formula (below), so its exponent sits
    // raised.
    {{10, 330, 637, 514},
     "Na základe týchto dvoch schém vidno, že číslo 56 vieme rozložiť na súčin "
     "prvočíselných \n"
     "\n"
     "čísla. Toto zistenie zovšeobecňuje                      {red:základná veta aritmetiky}                       ."},
    {{20, 420, 627, 514},
     "Každé prirodzené číslo               môžeme zapísať jediným spôsobom v "
     "tvare\n\n\n\n"
     "pričom                                   sú prvočísla,                   "
     "        sú prirodzené čísla."},
};

// Drawn 16 pixels below the start of the text at y = 330, which puts it on that text's empty
// second line.
constexpr PageFormula kFormulas[] = {{{10, 346},
                                      "deliteľov v tvare 2^{3}.7. Pomocou popísaného postupu by sme vedeli "
                                      "rozložiť aj iné prirodzené "}};

// The upright lines are 40 apart from x = 400, and the table's numbers start ten pixels right of
// them, at 410, 450 and so on up to 570.
constexpr PageShape kShapes[] = {
    {ShapeKind::Line, {350, 200, 600, 200}}, {ShapeKind::Line, {400, 175, 400, 225}},
    {ShapeKind::Line, {440, 175, 440, 225}}, {ShapeKind::Line, {480, 175, 480, 225}},
    {ShapeKind::Line, {520, 175, 520, 225}}, {ShapeKind::Line, {560, 175, 560, 225}},
};

constexpr LessonBox kLessonBoxes[] = {{{10, 410, 637, 510}, {20, 400}}};
constexpr PagePicture kPictures[] = {
    {{177, 419}, "bmp/t4/nerovn2.bmp"},
    {{200, 445}, "bmp/t4/nko.bmp"},
    {{70, 482}, "bmp/t4/nerovn3.bmp"},
    {{300, 488}, "bmp/t4/rka.bmp"},
};

constexpr int kAgain = 1;
constexpr ClickWord kWords[] = {{"Znovu", {580, 300}, kAgainHot, kAgain, std::nullopt}};

// What each step adds: the branches of the tree, the factor 2 with its dot and
// the quotient in the tree, then the divisor and the quotient in the table.
struct StepItems {
    // The two feet of a branch and its tip: the line runs from the left foot up to branchTop and
    // down to the right foot.
    Point branchLeft, branchTop, branchRight;
    // Where the factor 2 starts. The dot between it and the quotient belongs to the same text, so
    // the two always move together.
    Point two;
    Point quotient;
    // One text for both schemes, so the tree and the table cannot show different quotients.
    const char* quotientText;
    // The divisor stands in the lower row under the number it divides, and the quotient goes to
    // the upper row of the next column. In step 1 the 2 appears at x = 410 under 56, and 28 at x =
    // 450.
    Point tableDivisor;
    Point tableQuotient;
};
// Step n is entry n - 1. The steps halve 56 to 28, 14 and 7, and each branch lies 40 pixels right
// of and 40 below the one before, so its tip comes just under the previous quotient.
constexpr std::array<StepItems, kFactorSteps> kSteps{{
    {{68, 190}, {108, 165}, {148, 190}, {63, 190}, {138, 190}, "28", {410, 210}, {450, 175}},
    {{108, 230}, {148, 205}, {188, 230}, {103, 230}, {178, 230}, "14", {450, 210}, {490, 175}},
    {{148, 270}, {188, 245}, {228, 270}, {143, 270}, {223, 270}, "7", {490, 210}, {530, 175}},
}};
// The formula text for 2^3 * 7 = 8 * 7 = 56, drawn once under each scheme.
constexpr const char* kResult = "56  =  2 . 2 . 2 . 7  =  2^{3} . 7";
// Everything the steps draw lies here.
constexpr Rect kSchemesArea{10, 140, 637, 325};

FactorTreeState& stateOf(Topic4Context& context) { return roomState<Topic4State>(context).factorTree; }

// Sets neither colour nor background mode, so the caller must have set both before.
void drawStep(Canvas& canvas, const StepItems& step) {
    drawLine(canvas, step.branchLeft, step.branchTop);
    drawLine(canvas, step.branchTop, step.branchRight);
    canvas.textOut(step.two.x, step.two.y, "2        .");
    canvas.textOut(step.quotient.x, step.quotient.y, step.quotientText);
    canvas.textOut(step.tableDivisor.x, step.tableDivisor.y, "2");
    canvas.textOut(step.tableQuotient.x, step.tableQuotient.y, step.quotientText);
}

void paint(Topic4Context& context, Canvas& canvas) {
    const FactorTreeState& state = stateOf(context);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    // No step draws this first number, so it is painted whatever has been revealed.
    canvas.textOut(100, 150, kStepNumbers[0]);
    for (int step = 1; step <= kFactorSteps; ++step)
        if (state.stepShown[static_cast<std::size_t>(step - 1)])
            drawStep(canvas, kSteps[static_cast<std::size_t>(step - 1)]);
    // After the third step the 7 left over is prime, so the table is closed without a further
    // click: 7 divided by 7 leaves 1. The results below appear at the same moment.
    if (state.stepShown[kFactorSteps - 1]) {
        canvas.textOut(530, 210, "7");
        canvas.textOut(570, 175, "1");
        drawFormula(canvas, 63, 300, kResult);
        drawFormula(canvas, 350, 300, kResult);
    }
    // The number to click next is a button.
    if (const std::optional<int> next = nextFactorStep(state)) {
        const std::size_t index = static_cast<std::size_t>(*next - 1);
        // This comes after the steps because the next number can stand where a quotient was just
        // drawn, and the button has to lie on top. The last argument leaves it unlit, and hover
        // lights it.
        redrawWord(canvas, kTopic4, kStepNumberText[index], kStepNumbers[index], false);
    }
}

void click(Topic4Context& context, int x, int y) {
    const std::optional<int> step = stepAt(x, y);
    // The empty case is tested first, since *step may only be read when a number was hit. When
    // revealFactorStep reports false, nothing is redrawn.
    if (!step || !revealFactorStep(stateOf(context), *step)) return;
    const Point at = kStepNumberText[static_cast<std::size_t>(*step - 1)];
    // The clicked number may still be lit from hovering. From now on hover handles only the new
    // next number, so this one is put back to its unlit look here.
    redrawWord(context.host.directCanvas(), kTopic4, at, kStepNumbers[static_cast<std::size_t>(*step - 1)], false);
    context.host.invalidate(kSchemesArea, false);
}

void onWord(Topic4Context& context, int action) {
    if (action != kAgain) return;
    // The steps are hidden before the repaint is asked for, so that paint finds the cleared state.
    hideFactorSteps(stateOf(context));
    context.host.invalidate(kSchemesArea, false);
}

void hover(Topic4Context& context, Canvas& canvas, int x, int y) {
    const std::optional<int> next = nextFactorStep(stateOf(context));
    if (!next) return;
    const std::size_t index = static_cast<std::size_t>(*next - 1);
    // Redrawn on each call, lit or not, so that moving the pointer off the number also puts its
    // light out.
    redrawWord(canvas, kTopic4, kStepNumberText[index], kStepNumbers[index], stepNumberHot(*next).contains(x, y));
}

bool reactsAt(Topic4Context& context, int x, int y) {
    const std::optional<int> next = nextFactorStep(stateOf(context));
    // Once all steps are shown there is no next number and nothing reacts. The area is the one
    // hover tests, so the two agree.
    return next && stepNumberHot(*next).contains(x, y);
}

// The number to click moves with the state, so it cannot be a fixed row in kWords. It is handled
// by click, hover and reactsAt, while onWord serves the fixed word that starts the page again.
constexpr Topic4Behaviour kBehaviour{
    .paint = paint, .click = click, .onWord = onWord, .hover = hover, .reactsAt = reactsAt};

}  // namespace

constinit const Topic4Page kFactorTreePage{{.code = 24101,
                                            .topic = 4,
                                            .section = 2,
                                            .subPage = 2,
                                            .navigation = {24, 24201, 241, 24102, sectionLeadsTo(3, 24201)},
                                            .lessonBoxes = kLessonBoxes,
                                            .shapes = kShapes,
                                            .pictures = kPictures,
                                            .texts = kTexts,
                                            .formulas = kFormulas,
                                            .clickWords = kWords},
                                           &kBehaviour};

}  // namespace numira
