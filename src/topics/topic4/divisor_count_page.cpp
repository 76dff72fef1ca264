// Screen 24102: the number of divisors read off the prime factorisation, worked
// out for 675 and then stated in general.
#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"

namespace numira {
namespace {

// The line with the factorisation of 675 is a formula (below), so its exponents
// sit raised; the text leaves that line empty.
constexpr PageText kTexts[] = {
    {{10, 60, 637, 514},
     "Ak poznáme prvočíselný rozklad prirodzeného čísla, môžeme z neho určiť "
     "počet deliteľov\n"
     "tohto čísla bez toho, aby sme ich všetky vypisovali.\n\n"
     "Ukážeme si to na čísle 675. Jeho prvočíselný rozklad je\n\n\n\n"
     "Každý deliteľ čísla 675 je súčinom mocniny čísla 3 s exponentom 0, 1, 2 "
     "alebo 3 a mocniny\n"
     "čísla 5 s exponentom 0, 1 alebo 2. Mocninu trojky teda môžeme vybrať 4 "
     "spôsobmi a mocninu\n"
     "päťky 3 spôsobmi. Číslo 675 má preto  4 . 3 = 12  deliteľov:\n"
     "1, 3, 5, 9, 15, 25, 27, 45, 75, 135, 225, 675.\n\n"
     "Tento poznatok možno zovšeobecniť nasledovne:"},
    {{20, 330, 627, 514},
     "Ak prirodzené číslo     má prvočíselný rozklad v tvare\n\n\n\n"
     "potom sa počet deliteľov čísla          rovná súčinu                     "
     "                               .\n\n"
     "pričom                                sú prvočísla a                     "
     "sú prirodzené čísla."},
};

// Adding 1 to each exponent and multiplying gives the count stated in the text: 3^{3} . 5^{2}
// gives (3 + 1) . (2 + 1) = 12. Another number here means rewriting the choices, the product and
// the list of divisors in kTexts too.
constexpr PageFormula kFormulas[] = {{{60, 140}, "675  =  3 . 3 . 3 . 5 . 5  =  3^{3} . 5^{2}"}};

// The rectangle surrounds the general statement, whose text starts at (20, 330); the second point
// lies 10 above the top edge.
constexpr LessonBox kLessonBoxes[] = {{{10, 320, 637, 460}, {20, 310}}};
// The pictures stand in gaps that runs of spaces and blank lines leave in the second text, so a
// change to its wording, spacing or position means moving them as well.
constexpr PagePicture kPictures[] = {
    {{149, 328}, "bmp/t4/n2.bmp"},     {{240, 392}, "bmp/t4/n2.bmp"},     {{250, 355}, "bmp/t4/prvroz.bmp"},
    {{350, 393}, "bmp/t4/pocdel.bmp"}, {{72, 424}, "bmp/t4/nerovn3.bmp"}, {{290, 424}, "bmp/t4/lka.bmp"},
};

}  // namespace

// constinit makes the compiler build the page, so the pointer to it in the table of lesson pages
// refers to a finished object even during start-up. There is no behaviour object, since this
// screen has no click words, answer boxes or state of its own.
constinit const Topic4Page kDivisorCountPage{{.code = 24102,
                                              .topic = 4,
                                              .section = 2,
                                              .subPage = 3,
                                              .navigation = {24, 24202, 24101, 241, sectionLeadsTo(3, 24202)},
                                              .lessonBoxes = kLessonBoxes,
                                              .pictures = kPictures,
                                              .texts = kTexts,
                                              .formulas = kFormulas}};

}  // namespace numira
