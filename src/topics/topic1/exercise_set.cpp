// Topic 1's exercise set (screen 213): five exercises on the decimal notation of
// numbers and on digit sums, as data for the exercise-set frame.
#include "topics/topic1/topic1.h"

#include <array>

#include "ui/bitmap_drawing.h"

namespace numira {
namespace {

// Exercise 1: digit sums of a number and of three expressions with powers of ten.
// The expressions are formulas: their exponents sit raised right after their base.
constexpr const char* kStatement1 =
    "úloha 1: \n\n"
    "Určte ciferný súčet čísel:   a> 12811375 \n\n"
    "                                           b> \n\n"
    "                                           c> \n\n"
    "                                           d>\n\n\n"
    "a>\n\n"
    "b>\n\n"
    "c>\n\n"
    "d>";

// Each formula keeps from its label the blank a> keeps from its number.
constexpr PageFormula kFormulas1[] = {
    {{204, 265}, "128.10^{3} + 3.10^{2} + 5"},
    {{204, 295}, "25.10^{5}"},
    {{204, 330}, "10^{6} + 11"},
};
constexpr AnswerBoxPlace kBoxes1[] = {
    {30, 375, 30, 20},
    {30, 405, 30, 20},
    {30, 440, 30, 20},
    {30, 470, 30, 20},
};
constexpr int kAccepted1[] = {28, 19, 7, 3};

constexpr const char* kHint1 =
    "Ciferný súčet daných čísel určíme sčítaním \n"
    "cifier v ich číslicovom zápise. \n\n"
    "(b>, c>, d> - je potrebné najprv určiť \n\n"
    "číslicový zápis čísel)";

constexpr const char* kSolution1 =
    "Ciferný súčet čísel je \n\n"
    "a> 28, \n\n"
    "b> 19, \n\n"
    "c> 7, \n\n"
    "d> 3.";

// Exercise 2: decimal notation and digit sum of two expressions. Boxes: a's notation
// and sum, then b's.
constexpr const char* kStatement2 =
    "úloha 2: \n\n"
    "Určte číslicový zápis a ciferný súčet čísel: \n\n"
    "  a> 21.100 + 48                                                          b> 4.1000 + 11.100 + 12.10 + 17 "
    "\n\n\n\n\n"
    "  a>                                                                              b>\n"
    "  číslicový zápis:                                                        číslicový zápis:\n\n\n"
    "  ciferný súčet:                                                            ciferný súčet:";

constexpr AnswerBoxPlace kBoxes2[] = {
    {130, 360, 40, 20},
    {130, 405, 20, 20},
    {450, 360, 40, 20},
    {450, 405, 20, 20},
};
constexpr int kAccepted2[] = {2148, 15, 5237, 17};

constexpr const char* kHint2 =
    "\n"
    "Vypočítaním daných čísel určíme ich \n\n"
    "číslicový zápis a sčítaním cifier v tomto \n\n"
    "zápise určíme ich ciferný súčet.";

constexpr const char* kSolution2 =
    "Číslicový zápis a ciferný súčet daných čí- \n"
    "sel je: \n\n"
    "a> 2148, 15  \n\n"
    "b> 5237, 17";

// Exercise 3: a table whose second row holds the digit sum of the number above and
// whose third row its number of digits. Four of its cells are borderless boxes.
constexpr const char* kStatement3 =
    "úloha 3: \n\n"
    "Doplňte tabuľku na základe pravidiel, ktoré platia medzi jednotlivými číslami.";

void drawTable(Host&, Canvas& canvas) {
    canvas.rectangle({50, 300, 450, 420});
    for (int y : {340, 380}) {
        canvas.moveTo(50, y);
        canvas.lineTo(450, y);
    }
    for (int x : {150, 200, 250, 300, 350, 400}) {
        canvas.moveTo(x, 300);
        canvas.lineTo(x, 420);
    }
}
constexpr FigureText kFigures3[] = {
    {70, 320, "Číslo 1"}, {170, 320, "1"},      {215, 320, "23"}, {260, 320, "123"}, {307, 320, "7481"},
    {70, 360, "Číslo 2"}, {170, 360, "1"},      {220, 360, "5"},  {270, 360, "6"},   {370, 360, "1"},
    {415, 360, "45"},     {70, 400, "Číslo 3"}, {170, 400, "1"},  {220, 400, "2"},   {320, 400, "4"},
    {370, 400, "4"},      {420, 400, "5"},
};
constexpr AnswerBoxPlace kBoxes3[] = {
    {359, 320, 35, 20, EditBorder::Borderless, " 1000"},  // a leading blank is read as well
    {405, 320, 40, 20, EditBorder::Borderless},
    {315, 360, 20, 20, EditBorder::Borderless},
    {270, 399, 10, 20, EditBorder::Borderless},
};
constexpr int kAccepted3[] = {1000, 99999, 20, 3};

constexpr const char* kHint3 =
    "\n\n"
    "Pokúste sa nájsť vzťah, ktorý platí pre \n\n"
    "všetky stĺpce tabuľky.";

constexpr const char* kSolution3 =
    "Čísla v druhom riadku určujú ciferný súčet \n"
    "čísel v prvom riadku a čísla v treťom riad- \n"
    "ku určujú počet cifier čísel v prvom riadku. \n\n"
    "Do tabuľky treba teda doplniť tieto čísla: \n\n"
    "1000, 99999, 20, 3.";

// Exercise 4: missing digits of two written additions of six-digit numbers, digits 25
// pixels apart. Boxes per addition: the first addend's left box, the second addend's
// four boxes from left to right, the first addend's right box.
constexpr const char* kStatement4 =
    "úloha 4: \n\n"
    "Doplňte cifry do nasledujúcich súčtov tak, aby dávali zadaný výsledok.\n\n\n\n\n"
    "  a>                                                                    b>";

void drawSumLines(Host&, Canvas& canvas) {
    canvas.moveTo(30, 395);
    canvas.lineTo(205, 395);
    canvas.moveTo(330, 395);
    canvas.lineTo(505, 395);
}
constexpr FigureText kFigures4[] = {
    // Addition a: [ ] 1 1 3 0 [ ] + 4 [ ] [ ] [ ] [ ] 1 = 732501.
    {75, 330, "1"},
    {100, 330, "1"},
    {125, 330, "3"},
    {150, 330, "0"},
    {32, 365, "+"},
    {50, 365, "4"},
    {175, 365, "1"},
    {50, 405, "7"},
    {75, 405, "3"},
    {100, 405, "2"},
    {125, 405, "5"},
    {150, 405, "0"},
    {175, 405, "1"},
    // Addition b: [ ] 7 0 6 6 [ ] + 1 [ ] [ ] [ ] [ ] 4 = 732501.
    {375, 330, "7"},
    {400, 330, "0"},
    {425, 330, "6"},
    {450, 330, "6"},
    {332, 365, "+"},
    {350, 365, "1"},
    {475, 365, "4"},
    {350, 405, "7"},
    {375, 405, "3"},
    {400, 405, "2"},
    {425, 405, "5"},
    {450, 405, "0"},
    {475, 405, "1"},
};
constexpr AnswerBoxPlace kBoxes4[] = {
    {50, 330, 12, 20},  {75, 365, 12, 20},  {100, 365, 12, 20}, {125, 365, 12, 20},
    {150, 365, 12, 20}, {175, 330, 12, 20}, {350, 330, 12, 20}, {375, 365, 12, 20},
    {400, 365, 12, 20}, {425, 365, 12, 20}, {450, 365, 12, 20}, {475, 330, 12, 20},
};
// The boxes whose digit is 0 must hold a typed digit, not be empty.
constexpr int kAccepted4[] = {3, 2, 1, 2, 0, 0, 5, 6, 1, 8, 3, 7};

constexpr const char* kHint4 =
    "\n\n\n"
    "Pri doplňovaní cifier do daných súčtov \n\n"
    "zvážte aj možnosť prechodu cez desiatku.";

constexpr const char* kSolution4 =
    "O prechode cez desiatku má zmysel uva- \n"
    "žovať len v úlohe b>. \n\n"
    "Je teda potrebné doplniť postupne tieto \n"
    "číslice: \n\n"
    "a> 3, 0, 2, 1, 2, 0  \n\n"
    "b> 5, 7, 6, 1, 8, 3";

// Exercise 5: the loads of a train of five wagons, 15 tons in all; wagons 1 and 3 are
// known, wagon 4 carries twice wagon 5 and no wagon is empty.
constexpr const char* kStatement5 =
    "úloha 5: \n\n"
    "Karol pracoval v továrni, kde spracovávali železnú rudu a po spracovaní ju vyvážali vlakom \n"
    "preč. Vlak mal 5 vagónov, v ktorých vyvážal stále po 15 ton železnej rudy. Karlovou úlohou bolo \n"
    "rozpísať, v ktorom vagóne je koľko ton železnej rudy. Avšak Karol stále chcel len oddychovať, \n"
    "a tak sa mu stalo, že kým naložili posledné dva vagóny, zaspal. Keď sa prebudil, vlak už odchá- \n"
    "dzal preč a on nevedel, koľko ton je naložených v posledných dvoch vagónoch. Jeho kamarát \n"
    "žeriavnik mu povedal, že do predposledného vagóna naložil dvakrát viac ako do posledného. \n"
    "Karol zistil, že si nenapísal, ani koľko ton bolo v druhom vagóne. Pomôžte Karlovi zistiť, koľko \n"
    "ton bolo v druhom, štvrtom a piatom vagóne, ak viete, že žiaden vagón nebol prázdny.";

void drawTrain(Host& host, Canvas& canvas) { drawBitmapFile(host, canvas, 23, 380, "bmp/t1/vlacik.bmp"); }
constexpr FigureText kFigures5[] = {{215, 445, "3"}, {385, 445, "5"}};
constexpr AnswerBoxPlace kBoxes5[] = {{300, 445, 12, 20}, {470, 445, 12, 20}, {555, 445, 12, 20}};
// Wagons 2, 4 and 5: two loadings fit.
constexpr int kAccepted5[] = {1, 4, 2, 4, 2, 1};

constexpr const char* kHint5 =
    "\n\n"
    "Je potrebné určiť 5-ciferné číslo, ktorého \n"
    "ciferný súčet je 15. Dve číslice poznáme \n"
    "(3 a 5). Ostáva nám číslo 7 rozdeliť do \n"
    "troch čísel tak, aby jedno bolo dvakrát \n"
    "väčšie ako druhé a tretie je rozdielom \n"
    "čísla 7 a súčtu týchto dvoch.";

constexpr const char* kSolution5 =
    "Číslo 7 rozdelíme na tieto čísla: 1, 4, 2. \n"
    "Štvorka je dvakrát väčšia ako dvojka \n"
    "a jednotka je rozdielom 7 a 6 (2+4). \n\n"
    "Treba teda doplniť tieto čísla a v tomto \n"
    "poradí: 1, 4, 2.\n\n"
    "Okrem toho má úloha ešte jedno riešenie \n"
    "a to poradie: 4, 2, 1.";

constexpr ExerciseDefinition kExercises[] = {
    {.statement = kStatement1,
     .boxes = kBoxes1,
     .check = {kAccepted1},
     .panel = {295, 281, 340},
     .hint = kHint1,
     .solution = kSolution1,
     .formulas = kFormulas1},
    {.statement = kStatement2,
     .boxes = kBoxes2,
     .check = {kAccepted2},
     .panel = {80, 60, 480},
     .hint = kHint2,
     .solution = kSolution2},
    {.statement = kStatement3,
     .drawFigures = drawTable,
     .figureTexts = kFigures3,
     .boxes = kBoxes3,
     .check = {kAccepted3},
     .panel = {80, 60, 480},
     .hint = kHint3,
     .solution = kSolution3},
    {.statement = kStatement4,
     .drawFigures = drawSumLines,
     .figureTexts = kFigures4,
     .boxes = kBoxes4,
     .check = {kAccepted4, AnswerOrder::InPlace, DigitRule::ZeroBoxes},
     .panel = {80, 60, 480},
     .hint = kHint4,
     .solution = kSolution4},
    {.statement = kStatement5,
     .drawFigures = drawTrain,
     .figureTexts = kFigures5,
     .boxes = kBoxes5,
     .check = {kAccepted5},
     .panel = {80, 60, 480},
     .hint = kHint5,
     .solution = kSolution5},
};

constexpr TopicExercises<Topic1State> kTopic1Exercises{kExercises};

}  // namespace

const TopicExercises<Topic1State>& topic1Exercises() { return kTopic1Exercises; }

}  // namespace numira
