// Topic 2's exercise set (screen 223): five exercises on division with remainder and
// divisibility, as data for the exercise-set frame.
#include <span>
#include <string>

#include "topics/topic2/topic2.h"
#include "ui/answer_reading.h"

namespace numira {
namespace {

// Every exercise but the last has one box at the same place; each still owns its own.
constexpr AnswerBoxPlace kOneBox[] = {{100, 350, 30, 20}};

// Exercise 1: the divisor that leaves the remainder 18 from 768. Any divisor of 768 -
// 18 = 750 that is greater than the remainder is right.
constexpr const char* kStatement1 =
    "úloha 1:\n\n"
    "Akým číslom je potrebné vydeliť číslo 768, aby sme dostali zvyšok 18?";

bool divisorLeavingRemainder18(std::span<const std::string> answers) {
    constexpr int kNumber = 768;
    constexpr int kRemainder = 18;
    const auto value = answerValue(answers[0]);
    return value && *value > kRemainder && (kNumber - kRemainder) % *value == 0;
}

constexpr const char* kHint1 =
    "\n\n\nPokúste sa vyjadriť číslo 768 pomocou \n"
    "dvoch sčítancov, z ktorých práve jeden\n"
    "bude deliteľný hľadaným číslom.";
constexpr const char* kSolution1 =
    "\n\nČíslo 768 môžeme vyjadriť ako súčet \n"
    "750 + 18. Hľadáme číslo, ktoré je väčšie \n"
    "ako 18 a je deliteľom čísla 750. Môže to \n"
    "teda byť napríklad číslo 50.";

// Exercise 2: the last digit of 4 to the 99th plus 1. The power is a formula that
// follows the statement's last line on the same line.
constexpr const char* kStatement2 =
    "úloha 2:\n\n"
    "Určte poslednú cifru čísla";
constexpr PageFormula kFormulas2[] = {{{179, 232}, "4^{99} + 1."}};
constexpr int kAccepted2[] = {5};

constexpr const char* kHint2 =
    "\n\n\nVšimnite si, ako sa menia číslice mocnín\n"
    "čísla 4 na poslednom mieste.";
constexpr const char* kSolution2 =
    "Ak je číslo 4 umocnené nepárnym \n"
    "mocniteľom, posledná číslica je 4, ak je \n"
    "umocnené párnym mocniteľom, posledná \n"
    "číslica je 6.\n"
    "To sa neustále striedavo opakuje. Keďže \n"
    "99 je nepárny mocniteľ a k číslu je priráta-\n"
    "ná 1, bude posledná cifra tohto čísla 5.";

// Exercise 3: the remainder of 265.260 divided by 13 (the dot is multiplication). The
// answer is 0, so the box must hold digits: an empty box is no answer.
constexpr const char* kStatement3 =
    "úloha 3:\n\n"
    "Aký zvyšok pri delení číslom 13 dáva číslo 265.260?";
constexpr int kAccepted3[] = {0};

constexpr const char* kHint3 =
    "\n\n\nZistite, či 13 nie je deliteľom čísla \n"
    "265.260, a podľa toho určte zvyšok.";
constexpr const char* kSolution3 =
    "\n\nPretože číslo 265.260 vieme zapísať súči-\n"
    "nom 265.13.20, je zvyšok, ktorý dáva pri \n"
    "delení 13 rovný 0. ";

// Exercise 4: the fewest arrows that score 142 with the values 2, 3, 5, 11 and 13.
// Eleven arrows score at most 143 and no value is 12, so 12 arrows are the fewest: 142
// = 13.9 + 11.2 + 3.1.
constexpr const char* kStatement4 =
    "úloha 4:\n\n"
    "Aký najmenší počet šípov musel zasiahnuť terč, ak je súčet nastrieľaných bodov 142?  \n"
    "(Bodové hodnoty na terči sú 2, 3, 5, 11, 13)";
constexpr int kAccepted4[] = {12};

constexpr const char* kHint4 =
    "\n\n\nPokúste sa vyjadriť si číslo 142 ako súčet \n"
    "čo najmenšieho počtu násobkov bodových\n"
    "hodnôt.";
constexpr const char* kSolution4 =
    "\n\nNajmenším počtom násobkov bodových \n"
    "hodnôt vieme vyjadriť číslo 142 nasledov-\n"
    "ne: 142 = 13.9 + 11.2 + 3.1. Sčítaním \n"
    "počtu násobkov 9 + 2 + 1 dostávame \n"
    "číslo 12.";

// Exercise 5: 65 as a sum of two multiples of 5 (a divisor of 65 other than 1), one of
// them with the digit sum 6: 15 + 50 or 60 + 5, the summands in either box.
constexpr const char* kStatement5 =
    "úloha 5:\n\n"
    "Rozložte číslo 65 na súčet dvoch kladných nenulových sčítancov, ktoré sú deliteľné jedným \n"
    "z deliteľov tohto čísla rôzneho od 1 tak, aby ciferný súčet jedného z čísel bol 6.";
constexpr FigureText kFigures5[] = {{150, 350, "+"}};
constexpr AnswerBoxPlace kBoxes5[] = {{100, 350, 30, 20}, {180, 350, 30, 20}};
constexpr int kAccepted5[] = {5, 60, 15, 50};

constexpr const char* kHint5 =
    "\n\nPoužitím vlastnosti o deliteľnosti súčtu \n"
    "z druhej časti výkladu nám stačí nájsť\n"
    "jedno číslo menšie ako 65, deliteľné \n"
    "číslom 13 alebo číslom 5 (delitele 65) \n"
    "a ktorého ciferný súčet je rovný 6.";
constexpr const char* kSolution5 =
    "\n\nKeďže číslo 15 je deliteľné piatimi a jeho \n"
    "ciferný súčet je rovný 6, druhé hľadané \n"
    "číslo teda bude 50. \n\n"
    "Úloha má okrem tohto riešenia ešte jedno \n"
    "riešenie: 5 + 60.";

constexpr ExerciseDefinition kExercises[] = {
    {.statement = kStatement1,
     .boxes = kOneBox,
     .check = {{}, AnswerOrder::InPlace, DigitRule::None, false, divisorLeavingRemainder18},
     .panel = {335, 253, 300},
     .hint = kHint1,
     .solution = kSolution1},
    {.statement = kStatement2,
     .boxes = kOneBox,
     .check = {kAccepted2},
     .panel = {335, 165, 300},
     .hint = kHint2,
     .solution = kSolution2,
     .formulas = kFormulas2},
    {.statement = kStatement3,
     .boxes = kOneBox,
     .check = {kAccepted3, AnswerOrder::InPlace, DigitRule::ZeroBoxes},
     .panel = {335, 249, 300},
     .hint = kHint3,
     .solution = kSolution3},
    {.statement = kStatement4,
     .boxes = kOneBox,
     .check = {kAccepted4},
     .panel = {335, 253, 300},
     .hint = kHint4,
     .solution = kSolution4},
    {.statement = kStatement5,
     .figureTexts = kFigures5,
     .boxes = kBoxes5,
     .check = {kAccepted5, AnswerOrder::AnyOrder},
     .panel = {335, 269, 300},
     .hint = kHint5,
     .solution = kSolution5},
};

constexpr TopicExercises<Topic2State> kTopic2Exercises{kExercises};

}  // namespace

const TopicExercises<Topic2State>& topic2Exercises() { return kTopic2Exercises; }

}  // namespace numira
