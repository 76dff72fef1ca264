// Topic 3's practice pages as rows of the page kit: two numbered tasks on each,
// with their texts, check words and answer boxes; the reactions are the pages'
// behaviours.
#include <array>

#include "topics/topic3/practice_pages.h"
#include "topics/topic3/topic3_pages.h"

namespace numira {
namespace {

// Its bottom edge lies far below the first task, so the second task's box overlaps it; the two
// texts stay apart only through their top edges, 60 here against 200 or 250 there.
constexpr Rect kTask1Area{10, 60, 637, 514};

constexpr ClickWord kCardsCheck = checkWord({320, 490}, kCheckTask2);

// Takes a width, not a right edge, unlike the hot area of a check word. The height is the same for
// each box, so a row needs only the position and the room for its digits.
constexpr PageAnswerBox answerBox(int x, int y, int width) { return {Rect::fromSize(x, y, width, 20)}; }

// Screen 232.
constexpr PageText kSwapTexts[] = {
    {kTask1Area,
     "1>  Vymeňte v čísle 54703682 navzájom dve číslice tak, aby "
     "vzniknuté číslo bolo deliteľné \n      štyrmi."},
    {{10, 200, 637, 514},
     "2>  Vytvorte z kartičiek čo najväčšie štvorciferné číslo s rôznymi "
     "číslicami, deliteľné štyrmi \n"
     "      a piatimi."},
};
constexpr ClickWord kSwapWords[] = {checkWord({280, 100}, kCheckTask1), kCardsCheck};

// Screen 23201.
constexpr PageText kMatchTexts[] = {
    {kTask1Area,
     "1>  Priradením správnych deliteľov nasledujúcim číslam "
     "vytvorte 5 rôznych dvojíc."},
    lineText(50, 90, "Čísla", kGreen),
    lineText(300, 90, "Ich delitele", kGreen),
    {{10, 250, 637, 514},
     "2>  Z daných kartičiek vytvorte čo najväčšie štvorciferné číslo s "
     "rôznymi ciframi, ktoré by bolo \n"
     "      deliteľné deviatimi a štyrmi."},
};
constexpr ClickWord kMatchWords[] = {checkWord({500, 200}, kCheckTask1), kCardsCheck};

// Screen 23202: the boxes are the second and the last digit of 6_905_ and the
// count.
constexpr PageText kElevenTexts[] = {
    // Its first line is written close to the width: in the narrow cut of the page font.
    {.box = kElevenTaskArea, .text = kElevenTaskText, .font = PageFont::Narrow},
    lineText(100, 130, "6"),
    lineText(140, 130, "9"),
    lineText(160, 130, "0"),
    lineText(180, 130, "5"),
    lineText(100, 180, "Počet riešení:"),
    {{10, 250, 637, 514},
     "2>  Vytvorte štvorciferné číslo s rôznymi ciframi, ktoré by bolo "
     "deliteľné jedenástimi a malo čo\n"
     "      najväčší ciferný súčet."},
    lineText(65, 490, "Ciferný súčet:"),
};
constexpr ClickWord kElevenWords[] = {checkWord({255, 180}, kCheckTask1), kCardsCheck};
constexpr PageAnswerBox kElevenBoxes[] = {answerBox(120, 128, 15), answerBox(200, 128, 15), answerBox(200, 178, 15)};

// Screen 23203: three divisors; the boxes of 6__80 and the count.
constexpr PageText kTwentyFourTexts[] = {
    {kTask1Area, "1>  Určte troch deliteľov rôznych od jednotky a zadaného čísla."},
    lineText(50, 100, "Číslo"),
    lineText(50, 120, "10 695"),
    lineText(200, 100, "Delitele"),
    {{10, 250, 637, 514},
     "2>  Doplňte chýbajúce cifry do nasledujúceho čísla tak, aby bolo "
     "deliteľné číslom 24, a určte \n"
     "      počet riešení."},
    lineText(100, 350, "6"),
    lineText(160, 350, "8"),
    lineText(180, 350, "0"),
    lineText(100, 400, "Počet riešení:"),
};
constexpr ClickWord kTwentyFourWords[] = {checkWord({270, 185}, kCheckTask1), checkWord({270, 400}, kCheckTask2)};
constexpr PageAnswerBox kTwentyFourBoxes[] = {answerBox(200, 120, 40), answerBox(200, 150, 40),
                                              answerBox(200, 180, 40), answerBox(120, 348, 15),
                                              answerBox(140, 348, 15), answerBox(200, 398, 25)};

// Within the section the page buttons go round the four pages; back and the
// second section's button lead to the partner page of the second section
// (sectionLeadsTo), forward to the exercise set.
}  // namespace

// No answer boxes are given, as both tasks are worked by clicking. The row holds only the address
// of its behaviour, which is a constant even though the object is defined in another source file,
// so constinit holds and no start-up order matters.
constinit const Topic3Page kSwapPage{{.code = 232,
                                      .topic = 3,
                                      .section = 3,
                                      .subPage = 1,
                                      .navigation = {231, 233, 23203, 23201},
                                      .texts = kSwapTexts,
                                      .clickWords = kSwapWords},
                                     &kSwapPageBehaviour};

// The third and fourth navigation entries are the neighbours in the ring, here 232 and 23202. A
// page added to the ring needs these entries changed in both of its neighbours as well.
constinit const Topic3Page kMatchPage{{.code = 23201,
                                       .topic = 3,
                                       .section = 3,
                                       .subPage = 2,
                                       .navigation = {23101, 233, 232, 23202, sectionLeadsTo(2, 23101)},
                                       .texts = kMatchTexts,
                                       .clickWords = kMatchWords},
                                      &kMatchPageBehaviour};

// The partner screen 23102 appears twice, as the first navigation entry and in sectionLeadsTo, and
// both must change together. Designated initializers must follow the order of the members'
// declaration, so answerBoxes comes after clickWords.
constinit const Topic3Page kElevenPage{{.code = 23202,
                                        .topic = 3,
                                        .section = 3,
                                        .subPage = 3,
                                        .navigation = {23102, 233, 23201, 23203, sectionLeadsTo(2, 23102)},
                                        .texts = kElevenTexts,
                                        .clickWords = kElevenWords,
                                        .answerBoxes = kElevenBoxes},
                                       &kElevenPageBehaviour};

// Closes the ring: its fourth navigation entry is 232, whose third entry in turn is 23203.
constinit const Topic3Page kTwentyFourPage{{.code = 23203,
                                            .topic = 3,
                                            .section = 3,
                                            .subPage = 4,
                                            .navigation = {23103, 233, 23202, 232, sectionLeadsTo(2, 23103)},
                                            .texts = kTwentyFourTexts,
                                            .clickWords = kTwentyFourWords,
                                            .answerBoxes = kTwentyFourBoxes},
                                           &kTwentyFourPageBehaviour};

}  // namespace numira
