// Screen 252: three practice tasks, each with its own "Skontroluj": the common
// divisors of 24 and 36, the fraction 528/1848 in lowest terms, and the board
// length that shelves of 50, 60 and 75 cm all divide, set with buttons on three
// rows.
#include <array>
#include <string>
#include <vector>

#include "ui/verdict.h"
#include "topics/topic5/practice_rules.h"
#include "topics/topic5/topic5_pages.h"
#include "ui/captions.h"

namespace numira {
namespace {

// The shelf codes carry their row: kRemoveShelf + row gives 10 to 12 and kAddShelf + row gives 20
// to 22. onWord recovers the row by subtraction, so the check codes must stay below 10 and each
// block of ten must have room for all rows.
enum WordAction { kCheckDivisors = 1, kCheckFraction, kCheckShelves, kRemoveShelf = 10, kAddShelf = 20 };

constexpr PageText kTexts[] = {
    {{10, 60, 637, 514}, "1>  Určte všetky spoločné delitele čísel 24 a 36."},
    {{10, 180, 637, 514}, "2>  Upravte daný zlomok na základný tvar."},
    lineText(65, 230, "528"),
    lineText(60, 255, "1848"),
    lineText(50, 290, "Zlomok"),
    lineText(200, 290, "Základný tvar zlomku"),
    {{10, 350, 637, 514},
     "3>  Nájdite najúspornejšiu dĺžku dosák, z ktorých sa majú podľa potreby "
     "vyrábať poličky dlhé \n"
     "      50 cm, 60 cm a 75 cm."},
};

// The two fraction bars at y = 250: the first between the given 528 and 1848, the second between
// the two bordered answer boxes.
constexpr PageShape kShapes[] = {
    {ShapeKind::Line, {50, 250, 105, 250}},
    {ShapeKind::Line, {200, 250, 240, 250}},
};

// The shelf rows: row r at y = 410 + 20r, shelf k at x = 100 + k . length, each
// (length - 4) x 10; the row's length in cm at (10, y).
constexpr int kFirstShelfRowY = 410;
constexpr int kShelfRowStep = 20;
constexpr int kShelfLeft = 100;
constexpr int kShelfHeight = 10;

// Also called with row 3, which has no shelves: its y of 470 closes the click areas of the last
// row.
constexpr int shelfRowY(int row) { return kFirstShelfRowY + kShelfRowStep * row; }

// Each arrow's area ends one pixel above the next row, so areas of neighbouring rows never
// overlap: row 0 covers y 410 to 429 and row 1 starts at 430. A changed row step moves the arrows,
// shelves and labels together.
constexpr ClickWord kWords[] = {
    checkWord({350, 130}, kCheckDivisors),
    checkWord({500, 290}, kCheckFraction),
    checkWord({500, 485}, kCheckShelves),
    {"<",
     {50, shelfRowY(0)},
     Rect::inclusive(50, shelfRowY(0), 60, shelfRowY(1) - 1),
     kRemoveShelf,
     std::nullopt,
     kGreen},
    {">", {70, shelfRowY(0)}, Rect::inclusive(70, shelfRowY(0), 80, shelfRowY(1) - 1), kAddShelf, std::nullopt, kGreen},
    {"<",
     {50, shelfRowY(1)},
     Rect::inclusive(50, shelfRowY(1), 60, shelfRowY(2) - 1),
     kRemoveShelf + 1,
     std::nullopt,
     kGreen},
    {">",
     {70, shelfRowY(1)},
     Rect::inclusive(70, shelfRowY(1), 80, shelfRowY(2) - 1),
     kAddShelf + 1,
     std::nullopt,
     kGreen},
    {"<",
     {50, shelfRowY(2)},
     Rect::inclusive(50, shelfRowY(2), 60, shelfRowY(3) - 1),
     kRemoveShelf + 2,
     std::nullopt,
     kGreen},
    {">",
     {70, shelfRowY(2)},
     Rect::inclusive(70, shelfRowY(2), 80, shelfRowY(3) - 1),
     kAddShelf + 2,
     std::nullopt,
     kGreen},
};

// The order matters, because onWord reads the boxes by index: 0 to 5 hold the divisors, 6 the
// numerator and 7 the denominator.
constexpr PageAnswerBox kAnswerBoxes[] = {
    {Rect::fromSize(50, 100, 20, 20)},
    {Rect::fromSize(90, 100, 20, 20)},
    {Rect::fromSize(130, 100, 20, 20)},
    {Rect::fromSize(170, 100, 20, 20)},
    {Rect::fromSize(210, 100, 20, 20)},
    {Rect::fromSize(250, 100, 20, 20)},
    // The fraction's numerator and denominator, centred over and under its bar.
    {Rect::fromSize(210, 225, 20, 20), EditBorder::Bordered, EditAlign::Centre},
    {Rect::fromSize(210, 256, 20, 20), EditBorder::Bordered, EditAlign::Centre},
};
constexpr int kNumeratorBox = kCommonDivisorBoxes;

// The missing 4 pixels leave a gap between neighbours: shelf 2 of the 60 cm row starts at x = 220
// and is 56 wide, and shelf 3 starts at 280.
Rect shelfRect(int row, int shelf) {
    const int length = kShelfRows[static_cast<std::size_t>(row)].pieceLength;
    return Rect::fromSize(kShelfLeft + length * shelf, shelfRowY(row), length - 4, kShelfHeight);
}

// The area to repaint when a row's length changes; it ends at x = 41, short of the "<" at x = 50.
Rect rowLengthLabel(int row) { return {10, shelfRowY(row), 41, shelfRowY(row) + kShelfRowStep}; }

// Draws shelves and lengths from the stored counts alone, so a click has to change the count and
// invalidate the affected areas, without drawing anything itself.
void paint(Topic5Context& context, Canvas& canvas) {
    const BoardState& state = roomState<Topic5State>(context).board;
    canvas.selectBrush(StockBrush::White);
    canvas.selectPen(StockPen::Black);
    canvas.setTextColor(kBlack);
    for (int row = 0; row < static_cast<int>(kShelfRows.size()); ++row) {
        const int shelves = state.pieces[static_cast<std::size_t>(row)];
        for (int shelf = 0; shelf < shelves; ++shelf) canvas.rectangle(shelfRect(row, shelf));
        canvas.textOut(10, shelfRowY(row),
                       std::to_string(shelves * kShelfRows[static_cast<std::size_t>(row)].pieceLength));
    }
}

// Collects the texts of `count` boxes from `first` on, in box order; for the fraction this puts
// the numerator before the denominator, as reducedFractionAccepted expects.
std::vector<std::string> answers(const Topic5Context& context, int first, int count) {
    std::vector<std::string> texts;
    for (int box = first; box < first + count; ++box) texts.push_back(context.answer(box));
    return texts;
}

void showVerdict(Topic5Context& context, bool right) { showCheckVerdict(context.host, right); }

void onWord(Topic5Context& context, int action) {
    BoardState& state = roomState<Topic5State>(context).board;
    switch (action) {
        case kCheckDivisors:
            showVerdict(context, commonDivisorsAccepted(answers(context, 0, kCommonDivisorBoxes)));
            return;
        case kCheckFraction: showVerdict(context, reducedFractionAccepted(answers(context, kNumeratorBox, 2))); return;
        // Right with 6 shelves of 50, 5 of 60 and 4 of 75, each 300 cm long and within its row's
        // limit.
        case kCheckShelves: showVerdict(context, rowsReach(state.pieces, kShelfRows, kBoardLength)); return;
        default: break;
    }
    // Any code that is not a check is taken as a shelf code: 21 adds to row 1, and 11 removes from
    // row 1. A new action needs its own case above, or it would be used as a row index here.
    const bool adding = action >= kAddShelf;
    const int row = action - (adding ? kAddShelf : kRemoveShelf);
    // Read before the change, because addPiece and removePiece alter the count in place and the
    // repaint below needs the old one.
    const int before = state.pieces[static_cast<std::size_t>(row)];
    const PieceChange change = adding ? addPiece(state.pieces, kShelfRows, row) : removePiece(state.pieces, row);
    // At a limit the count stays as it was, so there is nothing to repaint.
    if (change == PieceChange::AtLimit) return;
    // Shelves count from 0: with 3 in the row, adding brings shelf 3 and removing takes away shelf
    // 2.
    context.host.invalidate(shelfRect(row, adding ? before : before - 1), false);
    context.host.invalidate(rowLengthLabel(row), false);
}

constexpr Topic5Behaviour kBehaviour{.paint = paint, .onWord = onWord};

constexpr LessonPage kRow{.code = 252,
                          .topic = 5,
                          .section = 3,
                          .subPage = 0,
                          .navigation = {251, 253, std::nullopt, std::nullopt},
                          .shapes = kShapes,
                          .texts = kTexts,
                          .clickWords = kWords,
                          .answerBoxes = kAnswerBoxes,
                          .hoverSubPageButtons = false};

}  // namespace

// Initialised at compile time, so code running during another file's start-up can already read it.
constinit const Topic5Page kPracticePage{kRow, &kBehaviour};

}  // namespace numira
