// Topic 2's two divisibility lessons (screens 221 and 22101): static pages, data only.
// Each is texts and lesson boxes on the topic-page frame; the red terms are a second
// text in the same rectangle whose blank lines and blanks put each term into a gap left
// in the black text. Their only reactions are the frame's buttons.
#include <array>

#include "topics/topic2/topic2_pages.h"

namespace numira {
namespace {

// The page's text area, and the narrower one of texts inside lesson boxes.
constexpr Rect kPageArea = Rect::inclusive(10, 60, 637, 524);
constexpr Rect kInBoxArea = Rect::inclusive(20, 60, 627, 524);

// Screen 221: divisor and multiple, from pupils standing in two rows.
constexpr const char* kRowsOfPupils =
    "Ak sa pokúsime zoradiť 21 študentov do dvoch radov tak, aby sme mali v každom rade rovnaký\n"
    "počet, zistíme, že to nie je možné. Buď bude jeden študent prebývať, alebo bude jeden chýbať:\n\n"
    "   21 = 10.2 + 1   (2 desaťčlenné rady, 1 študent je navyše) \n"
    "   21 = 11.2 - 1   (2 jedenásťčlenné rady, 1 študent chýba)\n\n"
    "Číslo 21 sa nedá zapísať ako súčin čísla 2 a nejakého prirodzeného čísla, lebo pri delení\n"
    "21 : 2 dostaneme zvyšok 1. Preto hovoríme, že číslo 2 nie je deliteľom čísla 21.\n\n"
    "Ak by však študentov bolo 20, do dvoch rovnako dlhých radov by sme ich zoradiť vedeli:\n\n"
    "   20 = 10.2   (2 rady po 10 študentov)\n\n"
    "Číslo 20 sa dá zapísať ako súčin čísla 2 a prirodzeného čísla 10, delenie 20 : 2 vyjde bez\n"
    "zvyšku. Preto hovoríme, že číslo 2 je deliteľom čísla 20 a číslo 20 je násobkom čísla 2.\n\n"
    "Tieto úvahy môžeme zovšeobecniť nasledovne:";

// The definition, in the lesson box: twenty blank lines bring it below the text above.
constexpr const char* kDivisorDefinition =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
    "O ľubovoľných dvoch prirodzených číslach a, b hovoríme, že číslo a je "
    "          {red:násobkom}           čísla b a\n"
    "naopak číslo b je          {red:deliteľom}           "
    "čísla a, ak existuje prirodzené číslo k také, že platí a = k.b.\n\n"
    "Hovoríme tiež, že a je deliteľné b alebo že b delí a, a zapisujeme to  b\\a.\n"
    "Napríklad  2\\20, lebo 20 = 10.2, teda k = 10.\n\n"
    "Každé prirodzené číslo a je deliteľné číslom 1 aj samým sebou, lebo a = a.1 = 1.a.";

constexpr LessonBox kDivisorBoxes[] = {{{10, 370, 637, 514}, {20, 360}}};
constexpr PageText kDivisorTexts[] = {
    {kPageArea, kRowsOfPupils},
    {kInBoxArea, kDivisorDefinition},
};

// Screen 22101: division with remainder, common divisors, divisibility of sums and
// products.
constexpr const char* kDivisionWithRemainder =
    "Ak by číslo b nebolo deliteľom čísla a, vedeli by sme číslo a vyjadriť pomocou podielu k a nenu-\n"
    "lového zvyšku z, ktorý dostaneme pri delení čísla a číslom b:\n\n"
    "          a = k.b + z,  kde a, b, k, z sú prirodzené čísla a číslo z<b\n\n"
    "Napríklad každé párne číslo vieme zapísať v tvare 2k a každé nepárne číslo v tvare 2k + 1.\n"
    "Podobne podľa zvyšku po delení tromi zapíšeme každé prirodzené číslo v tvare 3k, 3k + 1\n"
    "alebo 3k + 2, podľa zvyšku po delení štyrmi v tvare 4k, 4k + 1, 4k + 2 alebo 4k + 3 a podľa\n"
    "zvyšku po delení piatimi v tvare 5k, 5k + 1, 5k + 2, 5k + 3 alebo 5k + 4.";

// In the first lesson box, after eleven blank lines.
constexpr const char* kCommonDivisors =
    "\n\n\n\n\n\n\n\n\n\n\n"
    "Hovoríme, že prirodzené číslo d je                   {red:spoločným deliteľom}                    "
    "čísel a, b, ak d delí obe čísla, teda\n"
    "d\\a,  d\\b.\n\n"
    "Ak je spoločný deliteľ d väčší ako 1, sú a, b          {red:súdeliteľné}           čísla.\n"
    "Napríklad čísla 15 a 20 sú súdeliteľné, lebo ich spoločným deliteľom je číslo 5.\n"
    "Čísla 8 a 15 súdeliteľné nie sú, ich jediným spoločným deliteľom je číslo 1.";

// Between the two boxes, after nineteen blank lines.
constexpr const char* kSumsAndProductsIntroduction =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
    "Z hľadiska vlastnosti deliteľnosti súčtu, resp. súčinu dvoch prirodzených čísel platí:";

// In the second lesson box, after twenty-two blank lines.
constexpr const char* kSumsAndProducts =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
    "Ak z troch prirodzených čísel a, b, a+b sú dve deliteľné prirodzeným číslom c, \n"
    "tak c delí aj zvyšné tretie číslo.\n\n"
    "Ak je aspoň jedno z prirodzených čísel a, b deliteľné prirodzeným číslom c, \n"
    "tak c delí aj ich súčin a.b.";

constexpr LessonBox kRemainderBoxes[] = {
    {{10, 225, 637, 345}, {20, 215}},
    {{10, 400, 637, 500}, {20, 390}},
};
constexpr PageText kRemainderTexts[] = {
    {kPageArea, kDivisionWithRemainder},
    {kInBoxArea, kCommonDivisors},
    {kPageArea, kSumsAndProductsIntroduction},
    {kInBoxArea, kSumsAndProducts},
};

}  // namespace

// Both lessons lead back to the fruit crates and on to the divisor tasks; each sub-page
// button leads to the other lesson.
constinit const Topic2Page kDivisorsLessonPage{{
    .code = 221,
    .topic = 2,
    .section = 2,
    .subPage = 1,
    .navigation = {.back = 22, .forward = 222, .previousSubPage = 22101, .nextSubPage = 22101},
    .lessonBoxes = kDivisorBoxes,
    .texts = kDivisorTexts,
}};

constinit const Topic2Page kRemainderLessonPage{{
    .code = 22101,
    .topic = 2,
    .section = 2,
    .subPage = 2,
    .navigation = {.back = 22, .forward = 222, .previousSubPage = 221, .nextSubPage = 221},
    .lessonBoxes = kRemainderBoxes,
    .texts = kRemainderTexts,
}};

}  // namespace numira
