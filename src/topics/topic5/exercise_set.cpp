// Topic 5's exercise set (screen 253): five word problems and calculations on the
// greatest common divisor and the least common multiple, as data for the
// exercise-set frame.
#include <algorithm>
#include <array>
#include <utility>

#include "topics/topic5/topic5.h"
#include "ui/answer_reading.h"

namespace numira {
namespace {

// Exercise 1: square tiles for a 13,8 m x 11,4 m area, as few as possible: the tile's
// side is D(1380, 1140) = 60 cm, and 23 . 19 = 437 tiles.
constexpr const char* kStatement1 =
    "úloha 1:\n\n"
    "V parku chcú vyložiť rovnakými štvorcovými dlaždicami plochu 13,8 metra širokú a 11,4 metra \n"
    "dlhú. Určte rozmery a počet dlaždíc, ak ich treba použiť čo najmenej.";
constexpr FigureText kFigures1[] = {
    {50, 300, "Rozmery dlaždice:           cm   X            cm"},
    {50, 350, "Počet dlaždíc:                  kusov"},
};
// The order is that of kAccepted1: the two sides of the tile, then the number of tiles. The first
// two share a line at y 298 and fill the gaps around the X.
constexpr AnswerBoxPlace kBoxes1[] = {{180, 298, 30, 20}, {270, 298, 30, 20}, {180, 348, 30, 20}};
// In centimetres 1380 = 60 . 23 and 1140 = 60 . 19. The side is listed twice because the tile is
// square and both sides are typed.
constexpr int kAccepted1[] = {60, 60, 437};
constexpr const char* kHint1 =
    "Rozmery a počet dlaždíc získate určením \n"
    "najväčšieho spoločného deliteľa čísel \n"
    "1140 a 1380.";
constexpr const char* kSolution1 =
    "Keďže D(1140, 1380)=60, rozmery \n"
    "dlaždice budú 60 cm X 60 cm a počet \n"
    "dlaždíc bude 437 (19.23=437, čísla 19 a 23 \n"
    "získame predelením čísel 1140 a 1380 \n"
    "číslom 60).";

// Exercise 2: 1/9 + 3/4 + 5/6 + 1/15 over the common denominator n(9, 4, 6, 15) = 180.
constexpr const char* kStatement2 =
    "úloha 2:\n\n"
    "Určte súčet daných zlomkov.";
constexpr int kFractionBarRight[] = {90, 180, 270, 360};
// Draws only the bars; the digits and signs come from kFigures2, with numerators at y 330 and
// denominators at y 355. Each bar runs 40 pixels to the left of its right end, so the first goes
// from x 50 to 90.
void drawFractionBars(Host&, Canvas& canvas) {
    for (int right : kFractionBarRight) {
        canvas.moveTo(right - 40, 350);
        canvas.lineTo(right, 350);
    }
    // The bar of the result is 50 long, a little wider than the others, because the two answer
    // boxes above and below it are 30 wide.
    canvas.moveTo(410, 350);
    canvas.lineTo(460, 350);
}
constexpr FigureText kFigures2[] = {
    {65, 330, "1"},  {155, 330, "3"},  {245, 330, "5"}, {335, 330, "1"}, {65, 355, "9"},  {155, 355, "4"},
    {245, 355, "6"}, {330, 355, "15"}, {110, 342, "+"}, {200, 342, "+"}, {290, 342, "+"}, {380, 342, "="},
};
constexpr AnswerBoxPlace kBoxes2[] = {{420, 326, 30, 20}, {420, 355, 30, 20}};
// Over 180 the fractions are 20, 135, 150 and 12, which add up to 317. No prime divisor of 180
// divides 317, so the sum cannot be reduced.
constexpr int kAccepted2[] = {317, 180};
// 634/360 and the like: the right sum, not in lowest terms.
constexpr AnswerCheck kEqualSum{kAccepted2, AnswerOrder::EqualFraction, DigitRule::AllBoxes};
constexpr NearMiss kSumNotReduced[] = {{&kEqualSum, "Zlomok je správny, ale dá sa ešte skrátiť."}};
constexpr const char* kHint2 =
    "Menovateľ zlomku je najmenším \n"
    "spoločným násobkom čísel 4, 6, 9, 15.";
constexpr const char* kSolution2 =
    "Keďže najmenším spoločným násobkom \n"
    "čísel 4, 6, 9, 15 je číslo 180, čitateľ zlomku \n"
    "je číslo 317.";

// Exercise 3: two bus lines meet only in the rush hour, at 14:48, 15:48, 16:48, 17:48.
constexpr const char* kStatement3 =
    "úloha 3:\n\n"
    "Zo zastávky odchádzajú autobusy dvoch liniek. Prvý autobus odchádza zo zastávky vždy \n"
    "v 12-minútových intervaloch počnúc celou hodinou. Druhý odchádza v 30-minútových \n"
    "intervaloch v časoch 8 a 38 minút po celej hodine. \n"
    "Určte, koľkokrát za deň budú mať spoločný odchod zo zastávky, ak viete, že v špičke \n"
    "(medzi 14:08 a 18:08) odchádza druhý autobus v 20-minútových intervaloch počnúc \n"
    "8 minútami po celej hodine.";
constexpr FigureText kFigures3[] = {{10, 350, "Spoločný odchod zo zastávky budú mať         -krát za deň."}};
constexpr AnswerBoxPlace kBoxes3[] = {{280, 348, 20, 20}};
// The first bus leaves at 0, 12, 24, 36 and 48 minutes past the hour, the second usually at 8 and
// 38, which never meet. In the rush hour it leaves at 8, 28 and 48, so they meet once in each of
// the four hours.
constexpr int kAccepted3[] = {4};
constexpr const char* kHint3 =
    "Stačí hľadať spoločné časy odchodov \n"
    "autobusov v špičke, t. j. medzi 14:08 \n"
    "a 18:08, pretože mimo nej nie sú.";
constexpr const char* kSolution3 =
    "V špičke sa autobusy stretnú na zastávke \n"
    "v časoch 14:48, 15:48, 16:48, 17:48. Teda \n"
    "spoločný odchod zo zastávky počas \n"
    "jedného dňa budú mať štyrikrát.";

// Exercise 4: the unordered pairs of different numbers among 24, 36, 48, 60, 72, 84, 96
// whose greatest common divisor is 12.
constexpr const char* kStatement4 =
    "úloha 4:\n\n"
    "Určte počet všetkých dvojíc dvojciferných čísel väčších ako 20, ktorých najväčším spoločným \n"
    "deliteľom je číslo 12.";
constexpr FigureText kFigures4[] = {{50, 350, "Počet dvojíc:"}};
constexpr AnswerBoxPlace kBoxes4[] = {{140, 348, 30, 20}};
// Divided by 12 the numbers are 2 to 8, and a pair counts when its quotients have no common
// divisor. Taking the smaller quotient from 2 to 7 gives 3 + 4 + 2 + 3 + 1 + 1 = 14 pairs.
constexpr int kAccepted4[] = {14};
constexpr const char* kHint4 =
    "Je potrebné, aby hľadané čísla boli \n"
    "deliteľné štyrmi a súčasne tromi, pretože \n"
    "číslo 12 je ich najväčší spoločný deliteľ.";
constexpr const char* kSolution4 = "Počet všetkých dvojíc je 14.";

// Exercise 5: four pairs a, b with n(a, b) = 180 and D(a, b) = 2. There are exactly
// four such pairs, so the four answers must be the four different pairs, each in
// either order and in any place.
constexpr const char* kStatement5 =
    "úloha 5:\n\n"
    "Nájdite štyri dvojice prirodzených čísel a, b, ktorých najmenším spoločným násobkom je číslo \n"
    "180 a najväčším spoločným deliteľom je číslo 2.";
constexpr FigureText kFigures5[] = {
    {50, 330, "(            ,            )"},
    {180, 330, "(            ,            )"},
    {310, 330, "(            ,            )"},
    {440, 330, "(            ,            )"},
};
// Borderless, with their text centred between the brackets.
constexpr AnswerBoxPlace centredPairBox(int x) {
    return {x, 331, 30, 20, EditBorder::Borderless, nullptr, EditAlign::Centre};
}
// Two boxes in a row belong to one bracket, which fourDifferentPairs relies on. The brackets are
// 130 pixels apart, and so are the boxes: 60 and 115, then 190 and 245.
constexpr AnswerBoxPlace kBoxes5[] = {
    centredPairBox(60),  centredPairBox(115), centredPairBox(190), centredPairBox(245),
    centredPairBox(320), centredPairBox(375), centredPairBox(450), centredPairBox(505),
};
// The pairs, smaller number first.
constexpr std::array<std::pair<int, int>, 4> kPairs5{{{18, 20}, {10, 36}, {4, 90}, {2, 180}}};

// The two numbers multiply to 180 . 2 = 360. Halved, they have no common divisor and multiply to
// 90, which leaves 1 . 90, 2 . 45, 5 . 18 and 9 . 10, the halves of the four pairs in kPairs5.
bool fourDifferentPairs(std::span<const std::string> answers) {
    if (answers.size() != 2 * kPairs5.size()) return false;
    std::array<bool, kPairs5.size()> found{};
    for (std::size_t pair = 0; pair < kPairs5.size(); ++pair) {
        const auto first = answerValue(answers[2 * pair]);
        const auto second = answerValue(answers[2 * pair + 1]);
        // One unreadable box makes the whole answer wrong, even when the other three pairs are
        // right.
        if (!first || !second) return false;
        // Sorting the two numbers makes 36, 10 match the stored (10, 36). The result is copied
        // into a pair of ints, as minmax itself returns references.
        const std::pair<int, int> typed = std::minmax(*first, *second);
        const auto match = std::find(kPairs5.begin(), kPairs5.end(), typed);
        if (match == kPairs5.end()) return false;
        // The place of the match in kPairs5 serves as the index of its flag, so (18, 20) and (20,
        // 18) meet at the same flag and the second one is refused.
        bool& seen = found[static_cast<std::size_t>(match - kPairs5.begin())];
        if (seen) return false;
        seen = true;
    }
    // Four pairs were typed, each is in the list of four and none came twice, so all of them have
    // been found.
    return true;
}

constexpr const char* kHint5 =
    "Dvojice určíme pomocou prvočíselného \n"
    "rozkladu čísla 180 a čísla 2.";
constexpr const char* kSolution5 =
    "Hľadané dvojice čísel sú: (18,20), (10,36), \n"
    "(4,90) a (2,180).";

// The order here is the order of the exercises, and each row gathers the pieces defined above for
// one of them. Exercise 5 has an empty accepted list because its pairs may come in any order, so
// the predicate decides; the others compare box by box.
constexpr ExerciseDefinition kExercises[] = {
    {.statement = kStatement1,
     .figureTexts = kFigures1,
     .boxes = kBoxes1,
     .check = {kAccepted1, AnswerOrder::InPlace, DigitRule::AllBoxes},
     .panel = {335, 269, 300},
     .hint = kHint1,
     .solution = kSolution1},
    {.statement = kStatement2,
     .drawFigures = drawFractionBars,
     .figureTexts = kFigures2,
     .boxes = kBoxes2,
     .check = {.accepted = kAccepted2, .digits = DigitRule::AllBoxes, .nearMisses = kSumNotReduced},
     .panel = {335, 165, 300},
     .hint = kHint2,
     .solution = kSolution2},
    {.statement = kStatement3,
     .figureTexts = kFigures3,
     .boxes = kBoxes3,
     .check = {kAccepted3, AnswerOrder::InPlace, DigitRule::AllBoxes},
     .panel = {335, 365, 300},
     .hint = kHint3,
     .solution = kSolution3},
    {.statement = kStatement4,
     .figureTexts = kFigures4,
     .boxes = kBoxes4,
     .check = {kAccepted4, AnswerOrder::InPlace, DigitRule::AllBoxes},
     .panel = {335, 253, 300},
     .hint = kHint4,
     .solution = kSolution4},
    {.statement = kStatement5,
     .figureTexts = kFigures5,
     .boxes = kBoxes5,
     .check = {.accepted = {}, .digits = DigitRule::AllBoxes, .predicate = fourDifferentPairs},
     .panel = {335, 165, 300},
     .hint = kHint5,
     .solution = kSolution5},
};

constexpr TopicExercises<Topic5State> kTopic5Exercises{kExercises};

}  // namespace

// The set is a constant that exists for the whole run, so the reference can be kept.
const TopicExercises<Topic5State>& topic5Exercises() { return kTopic5Exercises; }

}  // namespace numira
