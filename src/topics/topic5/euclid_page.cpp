// Screen 2501: Euclid's algorithm as a static text with the worked example 36
// and 28.
#include "topics/topic5/topic5_pages.h"

namespace numira {
namespace {

constexpr Rect kTextBox{10, 60, 637, 514};

// In the example each divisor becomes the next dividend and each remainder the next divisor: 36 =
// 1 . 28 + 8, 28 = 3 . 8 + 4, 8 = 2 . 4 + 0. The line breaks and blanks inside the text align
// these columns, so they are part of the layout.
constexpr PageText kTexts[] = {
    {kTextBox,
     "{green:EUKLIDOV ALGORITMUS}\n\n"
     "Jeden z ďalších spôsobov, ako nájsť najväčšieho spoločného deliteľa dvoch "
     "prirodzených čísel \n"
     "je Euklidov algoritmus. Väčšie z oboch čísel vydelíme menším a "
     "zapamätáme si zvyšok. \n"
     "Potom vždy vydelíme predchádzajúceho deliteľa zvyškom, až kým "
     "nedostaneme zvyšok 0.\n\n"
     "Nájdime takto najväčšieho spoločného deliteľa čísel 36 a 28:\n\n"
     "  36 : 28 = 1,     zvyšok 8\n"
     "  28 :   8 = 3,     zvyšok 4\n"
     "    8 :   4 = 2,     zvyšok 0\n\n"
     "Posledný zvyšok, ktorý nie je nula, je najväčší spoločný deliteľ daných "
     "čísel. \n"
     "V tomto prípade je to číslo 4."},
};

constexpr LessonPage kRow{
    .code = 2501, .topic = 5, .section = 1, .subPage = 2, .navigation = {2, 251, 25, 25}, .texts = kTexts};

}  // namespace

// No behaviour is given, as the page has no click words, answer boxes or state.
constinit const Topic5Page kEuclidPage{kRow};

}  // namespace numira
