// Screen 25: the divisors of 12 and 30 glide one by one into two overlapping
// ellipses, the pupil types their greatest common divisor, and two lesson boxes
// give the definitions of D(a, b) and n(a, b) and the rule linking them.
#include <algorithm>
#include <array>
#include <string>

#include "topics/topic5/topic5_pages.h"
#include "ui/verdict.h"
#include "ui/bitmap_drawing.h"
#include "ui/captions.h"

namespace numira {
namespace {

// The words in kWords hand these back to onWord, which takes any action other than kPutBack as a
// check.
enum WordAction { kPutBack = 1, kCheck };

constexpr LessonBox kBoxes[] = {
    {{10, 350, 637, 450}, {20, 340}},
    {{10, 470, 637, 510}, {20, 460}},
};

// The ellipses overlap from x = 200 to x = 400, and the placed numbers keep to that: 4 and 12
// stand at x 130 and less, the common ones at 230 to 320, the rest at 450 to 540. The three lines
// run between the captions at y = 270 and the matching parts, so moving one of these means moving
// the others.
constexpr PageShape kShapes[] = {
    {ShapeKind::HollowEllipse, {50, 130, 400, 250}}, {ShapeKind::HollowEllipse, {200, 130, 600, 250}},
    {ShapeKind::Line, {100, 220, 60, 265}},          {ShapeKind::Line, {300, 230, 300, 265}},
    {ShapeKind::Line, {510, 230, 565, 265}},
};

constexpr Rect kDefinitionsBox{20, 360, 627, 514};

constexpr PageText kTexts[] = {
    {{10, 60, 637, 514}, "Viete, aký je najväčší spoločný deliteľ čísel 12 a 30?"},
    lineText(10, 270, "delitele čísla 12"),
    lineText(230, 270, "spoločné delitele čísel 12 a 30"),
    lineText(500, 270, "delitele čísla 30"),
    lineText(10, 300, "Najväčší spoločný deliteľ čísel 12 a 30:"),
    {kDefinitionsBox,
     "{red:Najväčší spoločný deliteľ}                                           prirodzených čísel a, b "
     "(D(a, b)) je najväčší prvok prieniku "
     "množín \ndeliteľov čísla a  a deliteľov čísla b.\n\n"
     "{red:Najmenší spoločný násobok}                                                prirodzených čísel a, b "
     "(n(a, b)) je najmenší prvok "
     "prieniku \nmnožín násobkov čísla a  a násobkov čísla b."},
    {{20, 480, 627, 514},
     "Pre každé dve prirodzené čísla a, b platí    a . b  =  D(a, b) . n(a, "
     "b)."},
};

constexpr ClickWord kWords[] = {
    {"Znovu", {550, 300}, Rect::inclusive(550, 300, 600, 320), kPutBack, std::nullopt},
    checkWord({325, 300}, kCheck),
};

// The page's single answer box, which onWord therefore reads as answer 0.
constexpr PageAnswerBox kAnswerBoxes[] = {{Rect::fromSize(275, 298, 30, 20)}};

// The glide of a number into the diagram.
constexpr int kGlideDelayMs = 60;
constexpr int kGlideStepLength = 10;

// The flag in the state chooses between a number's two fixed places: the 4, at index 3, stands at
// (240, 90) while it waits and at (100, 180) once moved.
Point numberPlace(const VennState& state, int index) {
    const DiagramNumber& number = kDiagramNumbers[static_cast<std::size_t>(index)];
    return state.inPool[static_cast<std::size_t>(index)] ? Point{number.waitingX, kWaitingRowY}
                                                         : Point{number.placedX, kPlacedRowY};
}

// The area in which hover lights a waiting number. It must keep the same bounds as the test in
// waitingNumberAt, which decides the click: for the number 1 both give x 146 to 170 and y 89 to
// 110. Neighbours stand 30 pixels apart, so no two areas overlap.
Rect waitingPlace(int index) {
    const DiagramNumber& number = kDiagramNumbers[static_cast<std::size_t>(index)];
    return Rect::inclusive(number.waitingX - kNumberButtonLeft, kWaitingRowY - kNumberButtonTop,
                           number.waitingX + kNumberHotSize, kWaitingRowY + kNumberHotSize);
}

// Leaves the text colour black, whatever colour was asked for, so that text drawn later is not
// tinted.
void drawNumber(Canvas& canvas, int index, Point at, Rgb colour) {
    canvas.setTextColor(colour);
    canvas.textOut(at.x, at.y, std::to_string(kDiagramNumbers[static_cast<std::size_t>(index)].number));
    canvas.setTextColor(kBlack);
}

constexpr int kTopic5 = 5;  // the colour of the waiting numbers' buttons

std::string numberText(int index) { return std::to_string(kDiagramNumbers[static_cast<std::size_t>(index)].number); }

// A waiting number is a button (red under the pointer), redrawn whole each time.
void drawWaitingNumber(Canvas& canvas, int index, bool highlighted) {
    const DiagramNumber& number = kDiagramNumbers[static_cast<std::size_t>(index)];
    redrawWord(canvas, kTopic5, {number.waitingX, kWaitingRowY}, numberText(index).c_str(), highlighted);
}

// Where a waiting number and its button are drawn.
Rect waitingArea(const Canvas& canvas, int index) {
    const DiagramNumber& number = kDiagramNumbers[static_cast<std::size_t>(index)];
    // The button depends on the text and the place on constants, so neither need contain the
    // other; taking the outermost edge on each side covers both.
    const Rect button = wordButton(canvas, {number.waitingX, kWaitingRowY}, numberText(index));
    const Rect place = waitingPlace(index);
    return {std::min(button.left, place.left), std::min(button.top, place.top), std::max(button.right, place.right),
            std::max(button.bottom, place.bottom)};
}

void paint(Topic5Context& context, Canvas& canvas) {
    const VennState& state = roomState<Topic5State>(context).venn;
    // With an opaque background the cells of the digits would cover what lies under them, such as
    // the outlines of the ellipses.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (int index = 0; index < kDiagramNumberCount; ++index) {
        if (state.inPool[static_cast<std::size_t>(index)])
            drawWaitingNumber(canvas, index, false);
        else
            drawNumber(canvas, index, numberPlace(state, index), kBlack);
    }
}

void click(Topic5Context& context, int x, int y) {
    VennState& state = roomState<Topic5State>(context).venn;
    const std::optional<int> index = waitingNumberAt(state, x, y);
    if (!index) return;
    // The glide is drawn straight to the screen, outside paint, so this handler must first prepare
    // the picture it starts from: the button wiped and the bare number in its place.
    Canvas& screen = context.host.directCanvas();
    // The number glides without its button.
    const Rect area = waitingArea(screen, *index);
    screen.fillRect(area, kWhite);
    screen.setBackgroundMode(BackgroundMode::Transparent);
    drawNumber(screen, *index, {kDiagramNumbers[static_cast<std::size_t>(*index)].waitingX, kWaitingRowY}, kBlack);
    // The state changes before the glide, so a repaint from here on finds the number in the
    // diagram and not in the row. The 4, for example, glides as a block 10 wide and 15 high from
    // (240, 90) to (100, 180).
    placeNumber(state, *index);
    const DiagramNumber& number = kDiagramNumbers[static_cast<std::size_t>(*index)];
    animateBlock(context.host, screen, number.waitingX, kWaitingRowY, number.blockWidth, kNumberBlockHeight,
                 number.placedX, kPlacedRowY, 0, kGlideDelayMs, kGlideStepLength);
    // Has paint redo the vacated place in the row, which was cleared by hand above.
    context.host.invalidate(area, false);
}

void onWord(Topic5Context& context, int action) {
    if (action == kPutBack) {
        putAllNumbersBack(roomState<Topic5State>(context).venn);
        // One repaint both refills the row and clears the diagram: the placed numbers start at y =
        // 180 and their blocks are 15 high, so they end above 200. The typed answer is not
        // touched.
        context.host.invalidate(Rect{10, 90, 637, 200}, false);
        return;
    }
    const bool right = greatestCommonDivisorAccepted(context.answer(0));
    showCheckVerdict(context.host, right);
}

void hover(Topic5Context& context, Canvas& canvas, int x, int y) {
    const VennState& state = roomState<Topic5State>(context).venn;
    // Each waiting number is redrawn, not just the one under the pointer, so that the one the
    // pointer has left loses its highlight. Placed numbers are skipped because they no longer
    // react.
    for (int index = 0; index < kDiagramNumberCount; ++index)
        if (state.inPool[static_cast<std::size_t>(index)])
            drawWaitingNumber(canvas, index, waitingPlace(index).contains(x, y));
}

bool reactsAt(Topic5Context& context, int x, int y) {
    // Asks the same question as click, so the hand appears just where a click would move a number.
    return waitingNumberAt(roomState<Topic5State>(context).venn, x, y).has_value();
}

constexpr Topic5Behaviour kBehaviour{
    .paint = paint, .click = click, .onWord = onWord, .hover = hover, .reactsAt = reactsAt};

constexpr LessonPage kRow{
    .code = 25,
    .topic = 5,
    .section = 1,
    .subPage = 1,
    .navigation = {2, 251, 2501, 2501},
    .lessonBoxes = kBoxes,
    .shapes = kShapes,
    .texts = kTexts,
    .clickWords = kWords,
    .answerBoxes = kAnswerBoxes,
};

}  // namespace

constinit const Topic5Page kCommonDivisorsPage{kRow, &kBehaviour};

}  // namespace numira
