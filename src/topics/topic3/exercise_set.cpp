// Topic 3's exercise set (screen 233): six exercises on divisibility criteria,
// as data for the exercise-set frame. Exercise 6 builds its number from the
// digit cards around a middle digit drawn at every change of user.
#include <array>

#include "topics/topic3/cards_view.h"
#include "topics/topic3/practice_rules.h"
#include "topics/topic3/topic3.h"

namespace numira {
namespace {

// Exercise 1: how many divisors of 2 481 240 are below 20 (1, 2, 3, 4, 5, 6, 8,
// 10, 12, 15).
constexpr const char* kStatement1 = "úloha 1:\n\nUrčte počet deliteľov daného čísla, ktoré sú menšie ako 20.";
constexpr FigureText kFigures1[] = {{100, 370, "2 481 240"}, {100, 400, "Číslo"}, {300, 400, "Počet deliteľov"}};
constexpr AnswerBoxPlace kBoxes1[] = {{300, 370, 30, 20}};
constexpr int kAccepted1[] = {10};
constexpr const char* kHint1 = "Počet deliteľov určíme z prvočíselného \nrozkladu daného čísla.";
constexpr const char* kSolution1 = "Počet deliteľov čísla 2 481 240, ktoré sú \nmenšie ako 20, je 10.";

// Exercise 2: 5a4758b divisible by 36; boxes a, b and the number of solutions.
constexpr const char* kStatement2 =
    "úloha 2:\n\nDo nasledujúceho čísla doplňte chýbajúce číslice tak, aby "
    "bolo deliteľné číslom 36, a určte \n"
    "počet riešení.";
constexpr FigureText kFigures2[] = {{100, 380, "5"}, {140, 380, "4"}, {160, 380, "7"},
                                    {180, 380, "5"}, {200, 380, "8"}, {300, 380, "Počet riešení:"}};
constexpr AnswerBoxPlace kBoxes2[] = {{118, 378, 15, 20}, {218, 378, 15, 20}, {400, 377, 15, 20}};
constexpr int kAccepted2[] = {3, 4, 3, 7, 0, 3, 8, 8, 3};
constexpr const char* kHint2 =
    "Chýbajúce číslice je potrebné doplniť tak, \naby výsledné číslo bolo "
    "deliteľné štyrmi \na zároveň deviatimi.";
constexpr const char* kSolution2 =
    "Aby číslo bolo deliteľné 36, je potrebné \ndoplniť jednu z dvojíc 3 a 4, "
    "7 a 0 alebo \n8 a 8. Úloha má teda 3 "
    "riešenia.";

// Exercise 3: the largest five-digit number with different digits divisible
// by 18.
constexpr const char* kStatement3 =
    "úloha 3:\n\nDoplnením do nasledujúcich políčok vytvorte najväčšie "
    "5-ciferné číslo s rôznymi ciframi,\n"
    "ktoré je deliteľné osemnástimi.";
constexpr AnswerBoxPlace kBoxes3[] = {
    {100, 380, 15, 20}, {120, 380, 15, 20}, {140, 380, 15, 20}, {160, 380, 15, 20}, {180, 380, 15, 20}};
constexpr int kAccepted3[] = {9, 8, 7, 3, 0};
constexpr const char* kHint3 =
    "Cifry je potrebné dopĺňať tak, aby \nvýsledné číslo bolo deliteľné dvomi "
    "\na zároveň deviatimi.";
constexpr const char* kSolution3 = "Najväčšie päťciferné číslo s rôznymi \nciframi deliteľné osemnástimi je 98730.";

// Exercise 4: the largest and the smallest even five-digit numbers with
// different digits divisible by eleven, the largest in the left boxes.
constexpr const char* kStatement4 =
    "úloha 4:\n\nDoplnením do nasledujúcich políčok vytvorte najmenšie a "
    "najväčšie párne 5-ciferné čísla \n"
    "s rôznymi ciframi a deliteľné jedenástimi.";
constexpr FigureText kFigures4[] = {{100, 410, "Najväčšie číslo"}, {300, 410, "Najmenšie číslo"}};
constexpr AnswerBoxPlace kBoxes4[] = {{100, 380, 15, 20}, {120, 380, 15, 20}, {140, 380, 15, 20}, {160, 380, 15, 20},
                                      {180, 380, 15, 20}, {300, 380, 15, 20}, {320, 380, 15, 20}, {340, 380, 15, 20},
                                      {360, 380, 15, 20}, {380, 380, 15, 20}};
constexpr int kAccepted4[] = {9, 8, 7, 3, 6, 1, 0, 2, 7, 4};
constexpr const char* kHint4 =
    "Aby čísla boli deliteľné jedenástimi, je \npotrebné, aby bol deliteľný "
    "jedenástimi \nich rozdiel súčtu cifier na "
    "nepárnych \npozíciách a súčtu cifier na párnych \npozíciách.";
constexpr const char* kSolution4 = "Hľadané najväčšie číslo je 98736 \na najmenšie číslo je 10274.";

// Exercise 5: all five-digit numbers of the digits 2 and 4 divisible by twelve,
// in any order.
constexpr const char* kStatement5 =
    "úloha 5:\n\nNájdite všetky 5-ciferné čísla deliteľné dvanástimi, ktoré "
    "pozostávajú z číslic 2 a 4.";
constexpr AnswerBoxPlace kBoxes5[] = {
    {50, 330, 45, 20}, {120, 380, 45, 20}, {190, 330, 45, 20}, {260, 380, 45, 20}, {330, 330, 45, 20}};
constexpr int kAccepted5[] = {22224, 24444, 42444, 44244, 44424};
constexpr const char* kHint5 =
    "Aby hľadané čísla boli deliteľné \ndvanástimi, je potrebné, aby boli "
    "deliteľné \ntromi a súčasne štyrmi.";
constexpr const char* kSolution5 = "Hľadané čísla sú nasledovné 22224, \n24444, 42444, 44244 a 44424.";

// Exercise 6: a three-digit number from the cards around the given middle
// digit, divisible by 12 and 18, and how many such numbers there are.
constexpr const char* kStatement6 =
    "úloha 6:\n\nDoplnením z daných kartičiek vytvorte trojciferné číslo "
    "deliteľné dvanástimi a osemnástimi \n"
    "a určte počet možných doplnení.";
constexpr FigureText kFigures6[] = {{280, 490, "Počet možných doplnení:"}};
constexpr AnswerBoxPlace kBoxes6[] = {{450, 487, 15, 20}};
constexpr const char* kHint6 =
    "Kartičky je potrebné doplniť tak, aby \nvýsledné číslo bolo deliteľné "
    "štyrmi \na súčasne deviatimi.";
constexpr const char* kSolution6 =
    "Počet riešení závisí od číslice, ktorá je na \nmieste desiatok. Ak je "
    "párna, úloha má tri \nriešenia, v opačnom "
    "prípade existujú \ndve riešenia.";
// The pupil fills the outer places; the middle one is given.
constexpr std::array kTakingPlaces{0, 2};

constexpr int kCardExercise = 6;

CardNumberState<3>& exerciseCards(Topic3Context& context) {
    return roomState<Topic3State>(context).practice.exerciseCards;
}

void drawCards(Host&, Canvas& canvas) { drawDigitCards(canvas, DigitCardPick{}); }

// Exercise 6's places with the cards put into them so far, and the frame of a card
// that waits (also after a panel over it closed).
void drawCardPlaces(Topic3Context& context, int exercise, Canvas& canvas) {
    if (exercise != kCardExercise) return;
    drawCardSlots(canvas, exerciseCards(context).slots);
    drawPickFrame(canvas, exerciseCards(context).pick);
}

// Exercise 6 is answered by the cards in its places, read with its box.
std::optional<bool> judgeCards(Topic3Context& context, int exercise, std::span<const std::string> answers) {
    if (exercise != kCardExercise) return std::nullopt;
    return !answers.empty() && exerciseCardsRight(exerciseCards(context).slots, answers[0]);
}

// While exercise 6 is on screen its cards and places take the clicks first.
void clickExerciseCards(Topic3Context& context, int exercise, int x, int y) {
    if (exercise != kCardExercise) return;
    CardNumberState<3>& cards = exerciseCards(context);
    showCardClick(context.host, clickCardNumber(cards.pick, cards.slots, kTakingPlaces, x, y));
}

bool exerciseCardsReactAt(Topic3Context&, int exercise, int x, int y) {
    return exercise == kCardExercise && cardNumberReactsAt(kTakingPlaces, x, y);
}

constexpr AnswerCheck digitsOnly(std::span<const int> accepted, AnswerOrder order = AnswerOrder::InPlace) {
    return {accepted, order, DigitRule::AllBoxes};
}

constexpr ExerciseDefinition kExercises[] = {
    {.statement = kStatement1,
     .figureTexts = kFigures1,
     .boxes = kBoxes1,
     .check = digitsOnly(kAccepted1),
     .panel = {335, 165, 300},
     .hint = kHint1,
     .solution = kSolution1},
    {.statement = kStatement2,
     .figureTexts = kFigures2,
     .boxes = kBoxes2,
     .check = digitsOnly(kAccepted2),
     .panel = {335, 253, 300},
     .hint = kHint2,
     .solution = kSolution2},
    {.statement = kStatement3,
     .boxes = kBoxes3,
     .check = digitsOnly(kAccepted3),
     .panel = {335, 253, 300},
     .hint = kHint3,
     .solution = kSolution3},
    {.statement = kStatement4,
     .figureTexts = kFigures4,
     .boxes = kBoxes4,
     .check = digitsOnly(kAccepted4),
     .panel = {335, 253, 300},
     .hint = kHint4,
     .solution = kSolution4},
    {.statement = kStatement5,
     .boxes = kBoxes5,
     .check = digitsOnly(kAccepted5, AnswerOrder::AnyOrder),
     .panel = {335, 253, 300},
     .hint = kHint5,
     .solution = kSolution5},
    {.statement = kStatement6,
     .drawFigures = drawCards,
     .figureTexts = kFigures6,
     .boxes = kBoxes6,
     .panel = {335, 367, 300},
     .hint = kHint6,
     .solution = kSolution6},
};

constexpr TopicExercises<Topic3State> kTopic3Exercises{.exercises = kExercises,
                                                       .beforeClick = clickExerciseCards,
                                                       .drawFigures = drawCardPlaces,
                                                       .judge = judgeCards,
                                                       .reactsAt = exerciseCardsReactAt};

}  // namespace

const TopicExercises<Topic3State>& topic3Exercises() { return kTopic3Exercises; }

}  // namespace numira
