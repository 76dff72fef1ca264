// Topic 4's first page (screen 24): what divisors tell about a number, the
// divisor counter with five number boxes, a little history and the two
// definitions.
#include <array>
#include <string>

#include "topics/topic4/divisor_counter_rules.h"
#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"

namespace numira {
namespace {

// The empty line in the text about Euler is kept free for the formula from kFormulas. Adding or
// removing a line above it would put the formula over the words.
constexpr PageText kTexts[] = {
    {{10, 60, 637, 514},
     "Skúmajme deliteľnosť v množine prirodzených čísel.\n"
     "Zaujímavou vlastnosťou každého prirodzeného čísla je počet jeho "
     "deliteľov.\n"
     "Najmenej deliteľov má číslo 1, ktoré je deliteľné iba samým sebou. Čísla "
     "2 a 3 majú\n"
     "práve dvoch deliteľov: číslo 1 a samých seba.\n"
     "Do tabuľky napíšte prirodzené čísla menšie ako 1000 a program spočíta "
     "ich delitele.\n"
     "Skúste nájsť dvojciferné a trojciferné čísla, ktoré majú práve troch "
     "deliteľov."},
    lineText(15, 175, "Číslo"),
    lineText(15, 205, "Počet deliteľov"),
    {{10, 250, 637, 514},
     "Matematici už oddávna skúmali čísla, ktoré majú práve dvoch deliteľov "
     "alebo aspoň troch\n"
     "deliteľov. Starogrécky matematik Euklides dokázal, že čísel s práve "
     "dvoma deliteľmi je\n"
     "nekonečne veľa. Švajčiarsky matematik Leonhard Euler zistil, že hodnoty "
     "výrazu\n"
     "\n"
     "sú pre prvých 40 prirodzených čísel x (vrátane nuly) čísla, ktoré majú "
     "práve dvoch deliteľov."},
    {{20, 390, 627, 514},
     "Prirodzené čísla, ktoré majú práve dvoch rôznych deliteľov, samých seba "
     "a číslo 1, sa \n"
     "nazývajú        {red:prvočísla}         .\n\n\n"
     "Prirodzené čísla, ktoré majú aspoň troch rôznych deliteľov, sa nazývajú "
     "            {red:zložené čísla}             ."},
};

// The claim in the text covers x from 0 to 39. At x = 40 the value is 1681 = 41 * 41, which has
// three divisors.
constexpr PageFormula kFormulas[] = {{{260, 298}, "x^{2} + x + 41"}};

// The table: its frame, the column lines and the line between its two rows.
constexpr PageShape kShapes[] = {
    {ShapeKind::Line, {10, 170, 320, 170}},  {ShapeKind::Line, {320, 170, 320, 230}},
    {ShapeKind::Line, {320, 230, 10, 230}},  {ShapeKind::Line, {10, 230, 10, 170}},
    {ShapeKind::Line, {120, 170, 120, 230}}, {ShapeKind::Line, {160, 170, 160, 230}},
    {ShapeKind::Line, {200, 170, 200, 230}}, {ShapeKind::Line, {240, 170, 240, 230}},
    {ShapeKind::Line, {280, 170, 280, 230}}, {ShapeKind::Line, {10, 200, 320, 200}},
};

constexpr LessonBox kLessonBoxes[] = {{{10, 380, 637, 485}, {20, 370}}};

// The number of boxes and of result cells. The column lines in kShapes are written out by hand for
// this count, so a sixth column needs new lines as well.
constexpr int kColumns = 5;
// The action number that the click word carries and countColumns tests.
constexpr int kCount = 1;
constexpr ClickWord kWords[] = {
    {"Spočítať delitele", {360, 215}, Rect::inclusive(360, 215, 470, 235), kCount, std::nullopt}};

// Numbers below 1000: three digits in the page font.
constexpr PageAnswerBox counterBox(int x) {
    // Each box starts five pixels right of its column line and is 30 wide in a column of 40, so it
    // covers no table line. It needs no border because the table's lines frame it.
    return {Rect::fromSize(x, 173, 30, 20), EditBorder::Borderless, EditAlign::Left, "999"};
}
// The position in this array is the column number that countColumns passes to context.answer, and
// the x values follow 125 + 40 * column.
constexpr std::array<PageAnswerBox, kColumns> kBoxes{
    {counterBox(125), counterBox(165), counterBox(205), counterBox(245), counterBox(285)}};

// The counts go straight onto the screen and are not kept: a full repaint shows
// the result row empty again.
void countColumns(Topic4Context& context, int action) {
    if (action != kCount) return;
    Canvas& canvas = context.host.directCanvas();
    for (int column = 0; column < kColumns; ++column) {
        // An empty box, a text with anything but digits, or a zero gives no number here.
        const std::optional<int> number = counterInput(context.answer(column));
        // Skipping comes before the erasing, so a count painted earlier in this column stays
        // visible when its box no longer holds a usable number.
        if (!number) continue;
        // The x of the column's left line: column 2 gives 200.
        const int left = 120 + 40 * column;
        // The text is drawn with a transparent background, so an old count would show through the
        // new one unless the cell is cleared first. The fill starts one pixel inside the left and
        // upper lines to leave them standing.
        canvas.fillRect({left + 1, 201, left + 40, 230}, kWhite);
        canvas.setBackgroundMode(BackgroundMode::Transparent);
        canvas.setTextColor(kBlack);
        // For 49 the count is 3: d = 1 adds the pair 1 and 49, and d = 7 adds one because it pairs
        // with itself. The text starts at the same x as the number typed above it.
        canvas.textOut(125 + 40 * column, 205, std::to_string(countDivisors(*number)));
    }
}

// Enter in a box counts, as the word does.
constexpr Topic4Behaviour kBehaviour{.onWord = countColumns, .checks = &kWords[0]};

}  // namespace

// The row ties the three parts of the counter together: kShapes draws the table, kBoxes takes the
// numbers and kWords starts the count through kBehaviour. It is initialised at compile time, so it
// does not depend on the start-up order of other files.
constinit const Topic4Page kCounterPage{{.code = 24,
                                         .topic = 4,
                                         .section = 1,
                                         .subPage = 0,
                                         .navigation = {2, 241, std::nullopt, std::nullopt},
                                         .lessonBoxes = kLessonBoxes,
                                         .shapes = kShapes,
                                         .texts = kTexts,
                                         .formulas = kFormulas,
                                         .clickWords = kWords,
                                         .answerBoxes = kBoxes,
                                         .hoverSubPageButtons = false},
                                        &kBehaviour};

}  // namespace numira
