// Screen 212, the digit-sum puzzles: digit cards are picked with one click and placed
// with a second, gliding into the slots of numbers a and b or into the boxes of the
// addition; once all six boxes are filled the page works the sum out under the line.
// Three "Skontroluj" buttons answer with a message. The rules are in
// digit_sum_rules.*.
#include <array>
#include <string>

#include "topics/topic1/digit_sum_rules.h"
#include "topics/topic1/topic1.h"
#include "topics/topic1/topic1_pages.h"
#include "ui/captions.h"

namespace numira {
namespace {

// The page's whole state lives in the room state, and this returns a reference into it, so what
// click places is what paint and onWord read on their next call.
DigitSumPageState& pageState(Topic1Context& context) { return roomState<Topic1State>(context).digitSums; }

constexpr int kCardWidth = 12;
constexpr int kCardHeight = 15;

// The corner {x, y} is kept beside the click area because a glide starts from a card's corner, not
// from the point that was clicked.
constexpr DigitCard card(int x, int y, int digit) {
    return {cardClickArea(Rect::inclusive(x, y, x + kCardWidth, y + kCardHeight)), {x, y}, digit};
}
// The frame uses the plain edges, unlike the click area, which goes through Rect::inclusive: a
// card at 274, 135 has the frame {274, 135, 286, 150}.
constexpr Rect cardFrame(int x, int y) { return {x, y, x + kCardWidth, y + kCardHeight}; }

// The card row of the first puzzle and the palette of the second.
constexpr std::array<DigitCard, 5> kCardRow{card(274, 135, 1), card(296, 135, 2), card(318, 135, 3), card(340, 135, 7),
                                            card(362, 135, 9)};
// The palette holds a 0, which is why an empty box of the addition is marked by kNoDigit, while
// the slots of a and b can use 0 for empty.
constexpr std::array<DigitCard, 10> kPalette{card(50, 360, 0),  card(72, 360, 1), card(94, 360, 2), card(116, 360, 3),
                                             card(138, 360, 4), card(50, 385, 5), card(72, 385, 6), card(94, 385, 7),
                                             card(116, 385, 8), card(138, 385, 9)};
constexpr CardGlide kGlide{{kCardWidth, kCardHeight}, 60, 10};

// The slots of numbers a and b: an underline with the digit above it.
constexpr std::array<int, kNumberLength> kSlotsA{50, 64, 78, 92};
// Number b is number a moved 400 pixels to the right. The step of 14 leaves two pixels between
// neighbouring card frames, which are 12 wide.
constexpr std::array<int, kNumberLength> kSlotsB{450, 464, 478, 492};
// A card placed here spans 225 to 240, so its frame ends just above the slot's underline at 241.
constexpr int kSlotDigitY = 225;
// The areas reach from 220 to 245, a little above and below the placed card, so a click on the
// underline counts too. Neighbours do not overlap: the first slot of a takes x 50 to 62, the
// second starts at 64.
constexpr std::array<Rect, kNumberLength> slotAreas(const std::array<int, kNumberLength>& lefts) {
    std::array<Rect, kNumberLength> areas{};
    for (std::size_t slot = 0; slot < lefts.size(); ++slot)
        areas[slot] = Rect::inclusive(lefts[slot], 220, lefts[slot] + kCardWidth, 245);
    return areas;
}
constexpr std::array<Rect, kNumberLength> kSlotAreasA = slotAreas(kSlotsA);
constexpr std::array<Rect, kNumberLength> kSlotAreasB = slotAreas(kSlotsB);

// The addition 7A2B78C + 15D9EF4: its digit columns (millions to units), rows and
// the boxes A..F.
constexpr std::array<int, kResultLength> kColumnX{302, 319, 336, 353, 370, 387, 404};
constexpr int kFirstAddendY = 390;
constexpr int kSecondAddendY = 410;
constexpr int kResultY = 435;
constexpr int kDigitSumY = 490;
// The order A to F is the index used by placeInAddition and puzzleDigits: three boxes of the first
// addend, then three of the second. Each x is two less than its column in kColumnX, so a digit
// drawn at x + 2 lines up with the fixed digits: box A at 317 puts its digit at 319, the second
// column.
constexpr std::array<Point, kPuzzleBoxes> kBoxes{{
    {317, kFirstAddendY},
    {351, kFirstAddendY},
    {402, kFirstAddendY},
    {334, kSecondAddendY},
    {368, kSecondAddendY},
    {385, kSecondAddendY},
}};
constexpr std::array<Rect, kPuzzleBoxes> boxAreas() {
    std::array<Rect, kPuzzleBoxes> areas{};
    for (std::size_t box = 0; box < kBoxes.size(); ++box)
        areas[box] =
            Rect::inclusive(kBoxes[box].x, kBoxes[box].y, kBoxes[box].x + kCardWidth, kBoxes[box].y + kCardHeight);
    return areas;
}
// Built in the order of kBoxes, so the index slotUnder finds here also serves for the glide's
// target and the rules.
constexpr std::array<Rect, kPuzzleBoxes> kBoxAreas = boxAreas();

constexpr PageShape rectangle(int x, int y) { return {ShapeKind::Rectangle, cardFrame(x, y)}; }
// The four numbers are the two end points, not the corners of an area, so a horizontal line has
// equal y values.
constexpr PageShape line(int x1, int y1, int x2, int y2) { return {ShapeKind::Line, {x1, y1, x2, y2}}; }

// These frames repeat the coordinates of the card tables, kSlotsA, kSlotsB and kBoxes as plain
// numbers. Moving a card, slot or box means changing both places, and for a card its digit in
// kTexts as well.
constexpr PageShape kShapes[] = {
    // The card row and the palette.
    rectangle(274, 135),
    rectangle(296, 135),
    rectangle(318, 135),
    rectangle(340, 135),
    rectangle(362, 135),
    rectangle(50, 360),
    rectangle(72, 360),
    rectangle(94, 360),
    rectangle(116, 360),
    rectangle(138, 360),
    rectangle(50, 385),
    rectangle(72, 385),
    rectangle(94, 385),
    rectangle(116, 385),
    rectangle(138, 385),
    // The slots of numbers a and b.
    line(50, 241, 62, 241),
    line(64, 241, 76, 241),
    line(78, 241, 90, 241),
    line(92, 241, 104, 241),
    line(450, 241, 462, 241),
    line(464, 241, 476, 241),
    line(478, 241, 490, 241),
    line(492, 241, 504, 241),
    // The boxes A..F and the line under the addition.
    rectangle(317, 390),
    rectangle(351, 390),
    rectangle(402, 390),
    rectangle(334, 410),
    rectangle(368, 410),
    rectangle(385, 410),
    line(278, 430, 419, 430),
    // Small plus signs between the result's digits in the digit-sum line.
    line(312, 498, 317, 498),
    line(314, 496, 314, 501),
    line(329, 498, 334, 498),
    line(331, 496, 331, 501),
    line(346, 498, 351, 498),
    line(348, 496, 348, 501),
    line(363, 498, 368, 498),
    line(365, 496, 365, 501),
    line(380, 498, 385, 498),
    line(382, 496, 382, 501),
    line(397, 498, 402, 498),
    line(399, 496, 399, 501),
};

constexpr PageText kTexts[] = {
    {Rect::inclusive(10, 59, 637, 260),
     "1.)     Z číslic 1, 2, 3, 7, 9 vytvorte štvormiestne číslo, ktorého ciferný súčet je 20. \n"
     "         Pričom: \n"
     "         a> cifry sa môžu opakovať                                 b> cifry sa neopakujú",
     kBlack, TextAlign::Left, TextKind::Block, BackgroundMode::Opaque},
    lineText(276, 135, "1"),
    lineText(298, 135, "2"),
    lineText(320, 135, "3"),
    lineText(342, 135, "7"),
    lineText(364, 135, "9"),
    {Rect::inclusive(10, 287, 637, 524),
     "2.)     Do daného súčtu doplňte cifry tak, aby ciferný súčet výsledku bol čo najväčší."},
    lineText(50, 330, "Cifry:"),
    lineText(52, 360, "0"),
    lineText(74, 360, "1"),
    lineText(96, 360, "2"),
    lineText(118, 360, "3"),
    lineText(140, 360, "4"),
    lineText(52, 385, "5"),
    lineText(74, 385, "6"),
    lineText(96, 385, "7"),
    lineText(118, 385, "8"),
    lineText(140, 385, "9"),
    // The fixed digits of 7A2B78C + 15D9EF4.
    lineText(302, 390, "7"),
    lineText(336, 390, "2"),
    lineText(370, 390, "7"),
    lineText(387, 390, "8"),
    lineText(302, 410, "1"),
    lineText(319, 410, "5"),
    lineText(353, 410, "9"),
    lineText(404, 410, "4"),
    lineText(285, 410, "+"),
    {Rect::inclusive(100, kResultY, 275, 524), "výsledok:", kBlack, TextAlign::Right},
    {Rect::inclusive(100, kDigitSumY, 275, 524), "ciferný súčet výsledku:", kBlack, TextAlign::Right},
    lineText(419, kDigitSumY, "="),
};

// These values travel through kWords to the switch in onWord; a new button needs an entry in both.
enum WordAction { kCheckNumberA, kCheckNumberB, kCheckAddition };
constexpr ClickWord kWords[] = {
    // The first two light up over their whole text box, wider than the button.
    {kCheckWordLabel,
     {52, 250},
     Rect::inclusive(50, 250, 120, 265),
     kCheckNumberA,
     Rect{50, 250, 120, 270},
     kRed,
     Rect::inclusive(50, 250, 150, 265)},
    {kCheckWordLabel,
     {452, 250},
     Rect::inclusive(450, 250, 520, 265),
     kCheckNumberB,
     Rect{450, 250, 520, 270},
     kRed,
     Rect::inclusive(450, 250, 550, 265)},
    {kCheckWordLabel, {569, 490}, Rect::inclusive(567, 490, 637, 510), kCheckAddition, Rect{567, 490, 637, 510}},
};

constexpr const char* kNumberRight = "Správne. Ciferný súčet je rovný 20.";
constexpr const char* kNumberWrongSum = "Nesprávne. Ciferný súčet nie je rovný 20!";
// Meant for digits that reach 20 with a slot still empty, such as 9, 9 and 2 in three slots.
constexpr const char* kNumberIncomplete = "Nesprávne. Vytvorte štvormiestne číslo!";
constexpr const char* kAdditionRight = "          Správne.                 ";
constexpr const char* kAdditionWrong = "Nesprávne. Existuje aj väčší!";

// Takes in the result row at 435, the digit-sum row at 490 and the total at x 438, but leaves out
// the captions, which end at 275, and the button starting at 567.
constexpr Rect kResultArea = Rect::inclusive(283, 435, 520, 524);

// Prints the number as it is, so callers must skip empty places first: kNoDigit would appear as
// -1. The two-digit total goes through here as well.
void drawDigit(Canvas& canvas, int x, int y, int digit) { canvas.textOut(x, y, std::to_string(digit)); }

// A card placed in a number's slot looks as it did when it glided there: its frame
// with its digit.
void drawPlacedCard(Canvas& canvas, int x, int digit) {
    // The rectangle is filled with the selected brush and outlined with the selected pen, so both
    // must be set before it, and the digit must follow or the fill would cover it.
    canvas.selectBrush(StockBrush::White);
    canvas.selectPen(StockPen::Black);
    canvas.rectangle(cardFrame(x, kSlotDigitY));
    drawDigit(canvas, x + 2, kSlotDigitY, digit);
}

// Draws from the state alone, so a repaint at any time brings back the placed digits. The frames
// of the boxes are in kShapes, so here a box gets just its digit, whereas a slot gets a card with
// a frame.
void paint(Topic1Context& context, Canvas& canvas) {
    const DigitSumPageState& state = pageState(context);
    // Keeps the digits' text background from painting over the frames around them.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (std::size_t slot = 0; slot < kSlotsA.size(); ++slot) {
        if (state.leftDigits[slot]) drawPlacedCard(canvas, kSlotsA[slot], state.leftDigits[slot]);
        if (state.rightDigits[slot]) drawPlacedCard(canvas, kSlotsB[slot], state.rightDigits[slot]);
    }
    for (std::size_t box = 0; box < kBoxes.size(); ++box)
        if (state.puzzleDigits[box] != kNoDigit)
            drawDigit(canvas, kBoxes[box].x + 2, kBoxes[box].y, state.puzzleDigits[box]);
    // The result under the line and again in the digit-sum line, millions first.
    for (std::size_t column = 0; column < kColumnX.size(); ++column) {
        // resultDigits runs from the units up while the columns run from the millions down, so the
        // index is reversed: column 0 reads element 6 and column 6 reads element 0.
        const int digit = state.resultDigits[kResultLength - 1 - column];
        if (digit == kNoDigit) continue;
        drawDigit(canvas, kColumnX[column], kResultY, digit);
        drawDigit(canvas, kColumnX[column], kDigitSumY, digit);
    }
    // For example, 7420785 + 1579214 = 8999999 gives 8 + 6 * 9 = 62, the value of
    // kLargestResultDigitSum.
    if (state.resultDigitSum != kNoDigit) drawDigit(canvas, 438, kDigitSumY, state.resultDigitSum);
}

// Two separate picks are kept: one from the card row for the slots of a and b, one from the
// palette for the boxes. A digit therefore cannot cross from one puzzle to the other, and picking
// in one leaves the other's pick alone.
void click(Topic1Context& context, int x, int y) {
    DigitSumPageState& state = pageState(context);
    Host& host = context.host;
    if (const auto picked = cardUnder(kCardRow, x, y)) {
        pickDigitCard(state.pickedCard, kCardRow[static_cast<std::size_t>(*picked)], RepickRule::Replace);
        return;
    }
    if (const auto picked = cardUnder(kPalette, x, y)) {
        pickDigitCard(state.pickedPaletteDigit, kPalette[static_cast<std::size_t>(*picked)], RepickRule::Replace);
        return;
    }
    // Copied before placing, because the place functions get the state for writing and may change
    // the pick, while the glide still needs its starting point.
    const Point cardFrom = state.pickedCard.from;
    if (const auto slot = slotUnder(kSlotAreasA, x, y)) {
        if (placeInNumberA(state, *slot))
            glideDigitCard(host, cardFrom, {kSlotsA[static_cast<std::size_t>(*slot)], kSlotDigitY}, kGlide);
        return;
    }
    if (const auto slot = slotUnder(kSlotAreasB, x, y)) {
        // Number b refuses a digit that another of its slots holds; nothing is returned then, so
        // no card glides.
        if (placeInNumberB(state, *slot))
            glideDigitCard(host, cardFrom, {kSlotsB[static_cast<std::size_t>(*slot)], kSlotDigitY}, kGlide);
        return;
    }
    const Point paletteFrom = state.pickedPaletteDigit.from;
    if (const auto box = slotUnder(kBoxAreas, x, y)) {
        // The test asks whether a digit was placed, not what it is, so placing a 0 still starts
        // the glide.
        if (placeInAddition(state, *box)) {
            glideDigitCard(host, paletteFrom, kBoxes[static_cast<std::size_t>(*box)], kGlide);
            // The sum stays kNoDigit until the sixth box is filled, so earlier placements leave
            // the result area alone. Replacing a digit later works the sum out again and repaints
            // it.
            if (state.resultDigitSum != kNoDigit) host.invalidate(kResultArea, false);
        }
        return;
    }
}

// Serves both numbers with the same check. The ban on repeated digits in b is not tested here,
// since placeInNumberB enforces it when a card is placed.
void showNumberVerdict(Host& host, const std::array<int, kNumberLength>& digits) {
    switch (checkNumber(digits)) {
        case NumberVerdict::Right: host.showVerdict({VerdictKind::Right, kNumberRight}); break;
        case NumberVerdict::WrongSum: host.showVerdict({VerdictKind::Wrong, kNumberWrongSum}); break;
        case NumberVerdict::Incomplete: host.showVerdict({VerdictKind::Refused, kNumberIncomplete}); break;
    }
}

void onWord(Topic1Context& context, int action) {
    const DigitSumPageState& state = pageState(context);
    Host& host = context.host;
    switch (action) {
        case kCheckNumberA: showNumberVerdict(host, state.leftDigits); break;
        case kCheckNumberB: showNumberVerdict(host, state.rightDigits); break;
        case kCheckAddition:
            host.showVerdict({additionRight(state) ? VerdictKind::Right : VerdictKind::Wrong,
                              additionRight(state) ? kAdditionRight : kAdditionWrong});
            break;
    }
}

// Tests the same five groups of areas as click and must be kept in step with it. It ignores
// whether a card is waiting, so an empty slot reacts even without a pick.
bool reactsAt(Topic1Context&, int x, int y) {
    return cardUnder(kCardRow, x, y) || cardUnder(kPalette, x, y) || slotUnder(kSlotAreasA, x, y) ||
           slotUnder(kSlotAreasB, x, y) || slotUnder(kBoxAreas, x, y);
}

constexpr Topic1Behaviour kBehaviour{.paint = paint, .click = click, .onWord = onWord, .reactsAt = reactsAt};

}  // namespace

// constinit makes the compiler reject an initialiser that would have to run at start-up, so the
// page is ready before any dynamic initialisation. The tables and kBehaviour it refers to have
// static storage and outlive its users.
constinit const Topic1Page kDigitSumPage{
    {
        .code = 212,
        .topic = 1,
        .section = 3,
        .subPage = 0,
        .navigation = {.back = 211, .forward = 213, .previousSubPage = std::nullopt, .nextSubPage = std::nullopt},
        .shapes = kShapes,
        .texts = kTexts,
        .clickWords = kWords,
        .hoverSubPageButtons = false,
    },
    &kBehaviour};

}  // namespace numira
