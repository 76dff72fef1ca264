// Topic 4's exercise set (screen 243): six exercises on primes, the bound by
// the square root, prime factorisation and the number of divisors. Exercise 1
// is answered by joining ten numbers to their kinds; the others are typed.
#include <array>

#include "topics/topic4/match_boards.h"
#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4.h"
#include "topics/topic4/typed_answers.h"

namespace numira {
namespace {

using namespace kind_match;

// Exercise numbers count from 1, so this is the first row of kExercises. The functions below are
// set for the whole exercise set, and each must therefore turn away the other five exercises
// itself.
constexpr int kJoiningExercise = 1;

// Exercise 1: the ten numbers and the two kinds as buttons, and the joins made so far.
void drawJoining(Topic4Context& context, int exercise, Canvas& canvas) {
    if (exercise != kJoiningExercise) return;
    // The joins are read from the room's state, the same kindMatch that clicking changes and
    // judging reads, so the picture and the verdict agree.
    paintMatchBoard(kBoard, roomState<Topic4State>(context).kindMatch, canvas);
}

// Exercise 1 is answered by its joins; it has no boxes.
std::optional<bool> judgeJoining(Topic4Context& context, int exercise, std::span<const std::string>) {
    // An empty result means that no verdict is given here, which differs from false, a wrong
    // answer. Exercises 2 to 6 bring their own check or accepts entry for that.
    if (exercise != kJoiningExercise) return std::nullopt;
    return matchBoardRight(kBoard, roomState<Topic4State>(context).kindMatch);
}

void joinByClick(Topic4Context& context, int exercise, int x, int y) {
    if (exercise != kJoiningExercise) return;
    clickMatchBoard(kBoard, roomState<Topic4State>(context).kindMatch, context.host, x, y);
}

void highlightJoining(Topic4Context& context, int exercise, Canvas& canvas, int x, int y) {
    if (exercise != kJoiningExercise) return;
    hoverMatchBoard(kBoard, roomState<Topic4State>(context).kindMatch, canvas, x, y);
}

// The hand over what highlightJoining lights.
bool joiningReactsAt(Topic4Context& context, int exercise, int x, int y) {
    // The exercise number is tested first, so the board's places cause no reaction in an exercise
    // that does not show it.
    return exercise == kJoiningExercise && matchBoardReactsAt(kBoard, roomState<Topic4State>(context).kindMatch, x, y);
}

// Exercise 2: a row of fifteen cells for the divisors tried and their count.
void drawDivisorGrid(Host&, Canvas& canvas) {
    // The lines end one pixel past the grid's corner at 610, 330, so the corner is closed even
    // when a line leaves out its end point.
    drawLine(canvas, {10, 300}, {611, 300});
    drawLine(canvas, {10, 330}, {611, 330});
    // Sixteen upright lines from 10 to 610 in steps of 40 enclose the fifteen cells.
    for (int x = 10; x <= 610; x += 40) drawLine(canvas, {x, 300}, {x, 331});
}
constexpr FigureText kFigures2[] = {
    {10, 335, "do tabuľky zapisujte delitele od najmenšieho po najväčší"},
    {10, 380, "Počet deliteľov:"},
};
// Cell i has its box at x = 15 + 40 * i, five pixels right of its line, so the last cell's box is
// at 575. The sixteenth box, index 15, stands below the row and takes the count. The primes up to
// 43 are fourteen, since 43 * 43 = 1849 and 47 * 47 = 2209 exceeds 1999, so a right answer leaves
// one cell over.
constexpr std::array<AnswerBoxPlace, 16> kBoxes2{{
    {15, 305, 30, 20, EditBorder::Borderless},
    {55, 305, 30, 20, EditBorder::Borderless},
    {95, 305, 30, 20, EditBorder::Borderless},
    {135, 305, 30, 20, EditBorder::Borderless},
    {175, 305, 30, 20, EditBorder::Borderless},
    {215, 305, 30, 20, EditBorder::Borderless},
    {255, 305, 30, 20, EditBorder::Borderless},
    {295, 305, 30, 20, EditBorder::Borderless},
    {335, 305, 30, 20, EditBorder::Borderless},
    {375, 305, 30, 20, EditBorder::Borderless},
    {415, 305, 30, 20, EditBorder::Borderless},
    {455, 305, 30, 20, EditBorder::Borderless},
    {495, 305, 30, 20, EditBorder::Borderless},
    {535, 305, 30, 20, EditBorder::Borderless},
    {575, 305, 30, 20, EditBorder::Borderless},
    {120, 378, 30, 20},
}};

// The answer 1009 is the first prime past 1000: among the odd candidates not ending in 5, 1001 = 7
// * 143, 1003 = 17 * 59 and 1007 = 19 * 53.
constexpr AnswerBoxPlace kBoxes3[] = {{100, 300, 40, 20}};

// The runs of spaces leave room for the boxes in kBoxes4, whose exponents sit eight pixels above
// their bases. The factors are 2 * 3^2, 2^2 and 2 * 7^2, which together make 2^4 * 3^2 * 7^2 =
// 7056. Changing this text or its place means moving the boxes as well.
constexpr FigureText kFigures4[] = {{100, 330, "18 . 4 . 98  =           .           ."}};
// Base, exponent of each of the three powers.
constexpr AnswerBoxPlace kBoxes4[] = {
    {190, 327, 13, 20}, {205, 319, 13, 20}, {235, 327, 13, 20},
    {250, 319, 13, 20}, {280, 327, 13, 20}, {295, 319, 13, 20},
};

// Exactly five divisors means the fourth power of a prime. 3^4 = 81 is too short and 7^4 = 2401
// too long, so 5^4 = 625 is the one three-digit number.
constexpr AnswerBoxPlace kBoxes5[] = {{100, 300, 40, 20}};

// The statement's last line carries exponents, so it is a formula.
constexpr PageFormula kFormulas6[] = {{{10, 232},
                                       "Určte počet párnych deliteľov čísla, ktoré dostaneme vydelením čísla "
                                       "2^{3}.11^{2}.13^{2} číslom 26."}};
constexpr FigureText kFigures6[] = {{50, 330, "Počet párnych deliteľov:"}};
// Dividing by 26 leaves 2^2 * 11^2 * 13. An even divisor takes 2 once or twice, 11 up to twice and
// 13 at most once, giving 2 * 3 * 2 = 12.
constexpr AnswerBoxPlace kBoxes6[] = {{215, 328, 30, 20}};

// The order of the rows gives the exercise numbers, so a row put before the first would break
// kJoiningExercise. The first row has neither boxes nor a check because judgeJoining decides it.
// Exercise 2 is judged by a function in accepts, the later ones by a check entry. The statement of
// exercise 6 holds only its heading, and kFormulas6 supplies the rest.
constexpr ExerciseDefinition kExercises[] = {
    {.statement = "úloha 1:\n\nUrčte, ktoré z daných čísel sú prvočísla a "
                  "ktoré zložené čísla.",
     .panel = {335, 165, 300},
     .hint = "Stačí zisťovať deliteľnosť prvočíslami po \ndruhú odmocninu z "
             "daných čísel.",
     .solution = "Zložené čísla sú 51, 63, 94, 117, 123, 147 \na prvočísla 53, "
                 "103, 163, 199."},
    {.statement = "úloha 2:\n\nKoľko najmenej deliteľov by ste museli "
                  "vyskúšať, aby ste mohli prehlásiť, že posledný rok \n"
                  "20. storočia začínajúci sa číslicou 1 je prvočíslo?",
     .drawFigures = drawDivisorGrid,
     .figureTexts = kFigures2,
     .boxes = kBoxes2,
     .accepts = topic4_answers::primesBelowRootOf1999,
     .panel = {335, 353, 300},
     .hint = "Stačí skúmať deliteľnosť prvočíslami po \nodmocninu z čísla 1999.",
     .solution = "Keďže odmocnina z čísla 1999 je menšia \nako 45, je potrebné "
                 "overiť deliteľnosť \n"
                 "prvými štrnástimi prvočíslami."},
    {.statement = "úloha 3:\n\nNájdite najmenšie štvorciferné prvočíslo.",
     .boxes = kBoxes3,
     .check = topic4_answers::kSmallestFourDigitPrime,
     .panel = {335, 165, 300},
     .hint = "Najmenšie štvorciferné prvočíslo je \nv prvej desiatke "
             "štvorciferných čísel.",
     .solution = "Najmenším štvorciferným prvočíslom je \nčíslo 1009."},
    {.statement = "úloha 4:\n\nUrčte prvočíselný rozklad čísla  18 . 4 . 98.",
     .figureTexts = kFigures4,
     .boxes = kBoxes4,
     .check = topic4_answers::kPowersOfProduct,
     .panel = {335, 165, 300},
     .hint = "Súčin 18.4.98 obsahuje mocniny prvočísel \n2, 3 a 7.",
     .solution = "Prvočíselný rozklad tvorí súčin prvočísel \n2, 3, 7, pričom "
                 "prvočíslo 2 je umocnené \n"
                 "číslom 4, prvočíslo 3 a 7 číslom 2."},
    {.statement = "úloha 5:\n\nNájdite trojciferné číslo, ktoré má práve "
                  "piatich deliteľov.",
     .boxes = kBoxes5,
     .check = topic4_answers::kFiveDivisors,
     .panel = {335, 165, 300},
     .hint = "Hľadané číslo je mocninou prvočísla 5.",
     .solution = "Trojciferné číslo, ktoré má práve piatich \ndeliteľov, je číslo 625."},
    {.statement = "úloha 6:\n\n",
     .figureTexts = kFigures6,
     .boxes = kBoxes6,
     .check = topic4_answers::kEvenDivisors,
     .panel = {335, 253, 300},
     .hint = "Počet párnych deliteľov určíme po \npredelení číslom 26 (= 2.13) z \n"
             "prvočíselného rozkladu výsledného čísla.",
     .solution = "Počet párnych deliteľov je 12.",
     .formulas = kFormulas6},
};

// Drawing, clicking, hovering and judging of the joins meet only here. They pass nothing to each
// other directly and share the joins kept in the room's state.
constexpr TopicExercises<Topic4State> kTopic4Exercises{.exercises = kExercises,
                                                       .beforeClick = joinByClick,
                                                       .hover = highlightJoining,
                                                       .drawFigures = drawJoining,
                                                       .judge = judgeJoining,
                                                       .reactsAt = joiningReactsAt};

}  // namespace

// The set is a constant with static storage, so the reference stays valid for the whole run.
const TopicExercises<Topic4State>& topic4Exercises() { return kTopic4Exercises; }

}  // namespace numira
