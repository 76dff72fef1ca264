// Topic 3's lessons and derivations as rows of the page kit: the introduction
// with its question (23), divisibility by four (231), by nine and three
// (23101), by eleven (23102) and the combined criteria with their question
// (23103).
#include <array>

#include "topics/topic3/lesson_behaviours.h"
#include "topics/topic3/topic3_pages.h"

namespace numira {
namespace {

// Shared by every lesson and derivation page here except the introduction, whose text area reaches
// ten lower.
constexpr Rect kPageText{10, 60, 637, 514};
// Inset by ten on either side of kPageText but with the same top, so blank lines at the start of a
// box's text count from the same height as the page text's lines.
constexpr Rect kBoxText{20, 60, 627, 514};

// Screen 23: the introduction.

constexpr std::array kIntroBoxes{LessonBox{{10, 305, 637, 445}, {20, 295}}};

// The introduction has its own pair of areas, ending at 524 instead of 514. Both must keep the
// same top, because the two texts are laid over each other and aligned by counting lines.
constexpr Rect kIntroPageText{10, 60, 637, 524};
constexpr Rect kIntroRuleText{20, 60, 627, 524};

const std::array kIntroTexts{
    PageText{kIntroPageText,
             "Skúste určiť bez delenia niektorých deliteľov prirodzeného čísla "
             "12 233 450 rôznych od 1."
             "\n\n\n\n\n\n\n\n\n"
             "Zhrnutie:\n"
             "Číslo 12 233 450 sa končí číslicou 0, a preto je deliteľné "
             "desiatimi. Keďže 10 = 2 . 5, je\n"
             "deliteľné aj dvoma a piatimi. O deliteľnosti číslami 10, 5 a 2 "
             "rozhoduje iba posledná číslica,\n"
             "lebo každé prirodzené číslo je súčtom násobku desiatich a svojej "
             "poslednej číslice a násobok\n"
             "desiatich je deliteľný číslami 10, 5 aj 2."
             "\n\n\n\n\n\n\n\n\n\n\n\n"
             "V tejto časti budeme hľadať deliteľov aj iných prirodzených "
             "čísel. Ukážeme si, ako bez delenia\n"
             "zistiť, či je číslo deliteľné štyrmi, ôsmimi, deviatimi, tromi "
             "alebo jedenástimi, a ako môžeme\n"
             "kritériá deliteľnosti kombinovať, napríklad pri deliteľnosti "
             "šiestimi."},
    PageText{kIntroRuleText,
             "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
             "Prirodzené číslo je deliteľné\n\n"
             "             {red:desiatimi}             práve vtedy, keď sa jeho zápis končí "
             "číslicou 0.\n\n"
             "             {red:piatimi}             práve vtedy, keď sa jeho zápis končí "
             "číslicou 0 alebo 5.\n\n"
             "             {red:dvoma}             práve vtedy, keď sa jeho zápis končí "
             "niektorou z číslic 0, 2, 4, 6, 8."},
};

// The action is the number checkIntroAnswer compares with, and any other value is ignored there.
// The word starts at x 150, clear of the answer box that ends at 120.
constexpr std::array kIntroWords{
    checkWord({150, 130}, kCheckAnswerAction),
};

// The only box of the page, so it is answer 0 for checkIntroAnswer.
constexpr std::array kIntroAnswer{PageAnswerBox{Rect::fromSize(50, 130, 70, 20)}};

// Screen 231: divisibility by four (the derivation is the behaviour's).

const std::array kByFourTexts{
    PageText{kPageText, "Zadajte 4-ciferné číslo, ktorého DELITEĽNOSŤ ŠTYRMI budeme skúmať."},
};

// The position and the clickable rectangle are given separately here, so both have to move
// together. The word carries kStartAgainAction, as this page restarts the derivation instead of
// checking an answer.
constexpr std::array kByFourWords{
    ClickWord{"Znovu", {550, 480}, Rect::inclusive(550, 480, 600, 500), kStartAgainAction, std::nullopt},
};

// One narrow box per digit, box i starting at x = 10 + 40 * i: 10, 50, 90 and 130. The array order
// is the order from left to right, so the entries should not be rearranged.
constexpr std::array kFourDigitBoxes{
    PageAnswerBox{Rect::fromSize(10, 90, 15, 20)},
    PageAnswerBox{Rect::fromSize(50, 90, 15, 20)},
    PageAnswerBox{Rect::fromSize(90, 90, 15, 20)},
    PageAnswerBox{Rect::fromSize(130, 90, 15, 20)},
};

// Screen 23101: divisibility by nine and by three.

// The equals signs of the later lines stand under the first line's.
constexpr int kByNineEquals = 141;

// The second pair is a point ten to the right of the box's left edge and ten above its top, the
// same offset as on the other pages with a lesson box.
constexpr std::array kByNineBoxes{LessonBox{{10, 445, 637, 505}, {20, 435}}};

// The runs of blank lines hold the places of kByNineFormulas, and the box text reaches the box
// through its 25 leading line breaks: at sixteen per line that is 60 + 25 * 16 = 460, between the
// box's edges 445 and 505. A line added to the explanation pushes the later gaps away from their
// formulas.
const std::array kByNineTexts{
    PageText{kPageText,
             "DELITEĽNOSŤ DEVIATIMI (TROMI)\n\n"
             "Z prvej témy vieme, že ľubovoľné (n+1)-ciferné "
             "prirodzené číslo môžeme rozpísať pomocou \n"
             "mocnín desiatky nasledovne:\n"
             "\n\n\n"
             "Každú mocninu desiatky zmenšíme o 1 a hneď ju o 1 "
             "zväčšíme, jej hodnota sa tým nezmení:\n"
             "\n\n\n"
             "\n\n\n"
             "Zátvorky roznásobíme a sčítance usporiadame tak, aby "
             "samotné cifry stáli na začiatku:\n"
             "\n\n"
             "Z ostatných sčítancov vyberieme pred zátvorku "
             "deviatku, lebo 99 = 9 . 11, 999 = 9 . 111, ...:\n"
             "\n\n"
             "V prvej zátvorke je ciferný súčet čísla. Druhý "
             "sčítanec je násobkom deviatich, preto je deliteľný\n"
             "deviatimi. Číslo je teda deliteľné deviatimi práve "
             "vtedy, keď je ním deliteľný jeho ciferný súčet.\n"
             "Druhý sčítanec je deliteľný aj tromi (9 = 3 . 3), a "
             "tak to isté platí aj pre deliteľnosť tromi."},
    PageText{kBoxText,
             "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
             "Prirodzené číslo je deliteľné         {red:deviatimi}          (      {red:tromi}      ) "
             "práve vtedy, keď je deliteľný deviatimi \n"
             "(tromi) jeho ciferný súčet."},
};

// Each y is the text's top plus a multiple of sixteen: 140 = 60 + 5 * 16, 204 = 60 + 9 * 16, and
// so on with 11, 12, 15 and 18. Those are lines the page text leaves empty. Formulas that begin
// with an equals sign continue the first one and start at kByNineEquals; the sentence about 10^{k}
// - 1 is a remark of its own and starts at the left margin.
constexpr std::array kByNineFormulas{
    PageFormula{{10, 140},
                "a_{n}a_{n-1} … a_{2}a_{1}a_{0} = a_{0}.10^{0} + a_{1}.10^{1} "
                "+ a_{2}.10^{2} + … + a_{n-1}.10^{n-1} + "
                "a_{n}.10^{n}"},
    PageFormula{{kByNineEquals, 204},
                "= a_{0}.(10^{0} - 1 + 1) + a_{1}.(10^{1} - 1 + 1) + … + "
                "a_{n}.(10^{n} - 1 + 1)"},
    PageFormula{{10, 236},
                "Čísla 10^{k} - 1 sa zapisujú samými deviatkami: 10 - 1 = 9, "
                "100 - 1 = 99, 1000 - 1 = 999, ..."},
    PageFormula{{kByNineEquals, 252},
                "= a_{0}.(0 + 1) + a_{1}.(9 + 1) + a_{2}.(99 + 1) + … + "
                "a_{n}.(99…9 + 1)"},
    PageFormula{{kByNineEquals, 300},
                "= a_{0} + a_{1} + a_{2} + … + a_{n} + 9.a_{1} + 99.a_{2} + … "
                "+ 99…9.a_{n}"},
    PageFormula{{kByNineEquals, 348},
                "= (a_{0} + a_{1} + a_{2} + … + a_{n}) + 9.(a_{1} + 11.a_{2} + "
                "… + 11…1.a_{n})"},
};

// Screen 23102: divisibility by eleven (the derivation is the behaviour's).

const std::array kByElevenTexts{
    PageText{kPageText,
             "Zadajte 6-ciferné číslo, ktorého DELITEĽNOSŤ "
             "JEDENÁSTIMI budeme skúmať."},
};

// Fifteen lower than the same word on the page for four. As there, the position and the rectangle
// repeat the same corner and must be changed together.
constexpr std::array kByElevenWords{
    ClickWord{"Znovu", {550, 495}, Rect::inclusive(550, 495, 600, 515), kStartAgainAction, std::nullopt},
};

// Continues the spacing of the four-digit page, forty from box to box, so the sixth starts at 10 +
// 40 * 5 = 210.
constexpr std::array kSixDigitBoxes{
    PageAnswerBox{Rect::fromSize(10, 90, 15, 20)},  PageAnswerBox{Rect::fromSize(50, 90, 15, 20)},
    PageAnswerBox{Rect::fromSize(90, 90, 15, 20)},  PageAnswerBox{Rect::fromSize(130, 90, 15, 20)},
    PageAnswerBox{Rect::fromSize(170, 90, 15, 20)}, PageAnswerBox{Rect::fromSize(210, 90, 15, 20)},
};

// Screen 23103: combining two criteria.

constexpr std::array kCriteriaBoxes{LessonBox{{10, 380, 637, 450}, {20, 370}}};

// Unlike the other lesson boxes, the rule here has an area of its own, starting at 390, ten below
// the top of kCriteriaBoxes, so it needs no leading line breaks. The page text above still has to
// end before the box, and the question starts at 470, below the box's bottom at 450. The
// question's answer follows from the explanation: 18 = 2 . 9 has coprime factors, while 3 and 6
// share the divisor 3, and 6 is divisible by both without being divisible by 18.
const std::array kCriteriaTexts{
    PageText{kPageText,
             "KOMBINOVANIE KRITÉRIÍ DELITEĽNOSTI\n\n"
             "Niekedy skúmame deliteľnosť prirodzenými číslami, ktoré možno "
             "rozložiť na súčin dvoch čísel,\n"
             "napríklad 6 = 2 . 3 alebo 12 = 3 . 4. Vtedy stačí zistiť "
             "deliteľnosť oboma činiteľmi. Tieto dva\n"
             "činitele však musia byť nesúdeliteľné, to znamená, že okrem "
             "čísla 1 nemajú iného spoločného\n"
             "deliteľa. Preto deliteľnosť dvanástimi neskúmame pomocou čísel 2 "
             "a 6: číslo 18 je deliteľné\n"
             "dvoma aj šiestimi, ale dvanástimi deliteľné nie je.\n\n"
             "Príklad: Ktorými párnymi číslami menšími ako 10 je deliteľné "
             "číslo 5 670 382 680?\n\n"
             "Číslo je párne, preto je deliteľné dvoma. Jeho posledné "
             "dvojčíslie 80 je deliteľné štyrmi, a preto\n"
             "je celé číslo deliteľné štyrmi. Posledné trojčíslie 680 je "
             "deliteľné ôsmimi (680 = 8 . 85), takže\n"
             "číslo je deliteľné aj ôsmimi. Ciferný súčet čísla je 5 + 6 + 7 + "
             "0 + 3 + 8 + 2 + 6 + 8 + 0 = 45\n"
             "a číslo 45 je deliteľné tromi, preto je deliteľné tromi aj "
             "zadané číslo. Keďže je deliteľné dvoma\n"
             "aj tromi, je deliteľné aj šiestimi.\n\n"
             "Zadané číslo je teda deliteľné všetkými párnymi číslami menšími "
             "ako 10: číslami 2, 4, 6 a 8."},
    PageText{{20, 390, 635, 514},
             "Prirodzené číslo je deliteľné       {red:šiestimi}        práve vtedy, keď je "
             "deliteľné dvoma a súčasne tromi.\n\n"
             "Prirodzené číslo je deliteľné          {red:dvanástimi}          práve vtedy, "
             "keď je deliteľné tromi a súčasne štyrmi."},
    PageText{{10, 470, 637, 514},
             "Ktorými číslami je potrebné zistiť deliteľnosť, ak chceme "
             "vedieť, či zadané číslo je deliteľné \n"
             "osemnástimi?"},
};

// Stands to the right of the second answer box, which ends at x 225, on the same height as both
// boxes.
constexpr std::array kCriteriaWords{
    checkWord({250, 495}, kCheckAnswerAction),
};

// Answers 0 and 1 of checkCriteriaAnswer. The check takes the pair in either order, so it does not
// matter which box gets which number.
constexpr std::array kCriteriaAnswers{
    PageAnswerBox{Rect::fromSize(170, 495, 15, 20)},
    PageAnswerBox{Rect::fromSize(210, 495, 15, 20)},
};

}  // namespace

// The navigation lists back, forward, previous page and next page. This is the only page of its
// section, so the last two are empty, its subPage is 0 and the hover of the page buttons is
// switched off.
constinit const Topic3Page kIntroQuestionPage{{.code = 23,
                                               .topic = 3,
                                               .section = 1,
                                               .subPage = 0,
                                               .navigation = {2, 231, std::nullopt, std::nullopt},
                                               .lessonBoxes = kIntroBoxes,
                                               .texts = kIntroTexts,
                                               .clickWords = kIntroWords,
                                               .answerBoxes = kIntroAnswer,
                                               .hoverSubPageButtons = false},
                                              &kIntroQuestionBehaviour};

// First of the four pages of section 2, whose previous and next codes form a ring: 231, 23101,
// 23102, 23103 and back to 231. Hence the previous page here is the last one, 23103. The result
// texts are only declared in this file, so the constant initialiser can refer to the array but not
// read it; the array must live as long as the page.
constinit const Topic3Page kByFourPage{{.code = 231,
                                        .topic = 3,
                                        .section = 2,
                                        .subPage = 1,
                                        .navigation = {23, 232, 23103, 23101},
                                        .texts = kByFourTexts,
                                        .clickWords = kByFourWords,
                                        .answerBoxes = kFourDigitBoxes,
                                        .behaviourTexts = kByFourResultTexts},
                                       &kByFourDerivationBehaviour};

// A page to read only: it has no click words, no answer boxes and no behaviour. Forward and the
// third section's button both lead to 23201, the practice page with the same place in its section,
// and that page leads back here. Changing one code means changing the partner's row too.
constinit const Topic3Page kByNinePage{{.code = 23101,
                                        .topic = 3,
                                        .section = 2,
                                        .subPage = 2,
                                        .navigation = {23, 23201, 231, 23102, sectionLeadsTo(3, 23201)},
                                        .lessonBoxes = kByNineBoxes,
                                        .texts = kByNineTexts,
                                        .formulas = kByNineFormulas}};

// The behaviour goes with exactly these six boxes and the restart word. Its partner in the third
// section is 23202, which also deals with eleven.
constinit const Topic3Page kByElevenPage{{.code = 23102,
                                          .topic = 3,
                                          .section = 2,
                                          .subPage = 3,
                                          .navigation = {23, 23202, 23101, 23103, sectionLeadsTo(3, 23202)},
                                          .texts = kByElevenTexts,
                                          .clickWords = kByElevenWords,
                                          .answerBoxes = kSixDigitBoxes,
                                          .behaviourTexts = kByElevenResultTexts},
                                         &kByElevenDerivationBehaviour};

// Closes the ring of the section: its next page is 231. A page added after it has to take over
// that link and become the previous page of 231.
constinit const Topic3Page kCriteriaPage{{.code = 23103,
                                          .topic = 3,
                                          .section = 2,
                                          .subPage = 4,
                                          .navigation = {23, 23203, 23102, 231, sectionLeadsTo(3, 23203)},
                                          .lessonBoxes = kCriteriaBoxes,
                                          .texts = kCriteriaTexts,
                                          .clickWords = kCriteriaWords,
                                          .answerBoxes = kCriteriaAnswers},
                                         &kCriteriaQuestionBehaviour};

// Clears the numbers kept by both derivation pages. Nothing is drawn at random here, so the
// generator reaches the practice reset, which resetTopic3State calls next, unchanged.
void resetTopic3Lessons(Topic3LessonState& state, RandomGenerator&) { state = {}; }

}  // namespace numira
