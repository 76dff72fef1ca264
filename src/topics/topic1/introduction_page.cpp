// Screen 21, the introduction to topic 1: a short history of writing numbers, from
// notches on bones through Egyptian hieroglyphs and the Babylonians to today's
// decimal system, with four pictures and their captions. Both sub-page buttons open
// the banknote task, always afresh.
#include "topics/topic1/topic1.h"
#include "topics/topic1/topic1_pages.h"

namespace numira {
namespace {

constexpr PagePicture kPictures[] = {
    {{355, 120}, "bmp/t1/kost.bmp"},
    {{450, 250}, "bmp/t1/c2001.bmp"},
    {{395, 345}, "bmp/t1/zc3.bmp"},
    {{70, 240}, "bmp/t1/hieroglyfy.bmp"},
};

constexpr Rgb kCaptionColour{185, 139, 87};

// The lines from the fourth to the twenty-sixth stay short: the right half of the page
// holds the pictures. The blank lines after the eleventh leave room for the hieroglyphs.
constexpr PageText kTexts[] = {
    {Rect::inclusive(360, 170, 600, 522),
     "Fotografia holennej kosti vlka so zá- \n"
     "rezmi, ktorá sa našla v Dolných \n"
     "Věstoniciach na Morave. \n\n\n\n\n\n"
     "Číslo 2001 zapísané pomocou \n"
     "hieroglyfov. \n\n\n\n"
     "A takto zapisovali číslo 3 postupne \n"
     "nasledujúce národy: Sumerovia, \n"
     "Gréci, Rimania, dnešní Arabi \n"
     "a Mayovia.",
     kCaptionColour, TextAlign::Centre},
    {Rect::inclusive(10, 53, 637, 522),
     "   Pomenovanie a zapisovanie čísel má veľmi bohatú históriu, ktorú poznali už naši predkovia \n"
     "pred viac ako 20 000 rokmi. Pastieri potrebovali vedieť, koľko oviec majú v stáde, a náčelníci, \n"
     "koľko ľudí žije v ich kmeni. Na počítanie im slúžili zárezy, ktoré robili do palíc alebo \n"
     "do kostí: každý zárez znamenal jednu ovcu alebo \n"
     "jedného človeka. Zárezy často robili v skupinách \n"
     "po päť, aby sa dali ľahšie spočítať. \n"
     "   Neskôr ľudia potrebovali zapisovať aj väčšie \n"
     "čísla, a tak si pre ne vymysleli nové znaky. Starí \n"
     "Egypťania napríklad zapisovali číslo 1000 zna- \n"
     "kom lotosového kvetu. Pre čísla 1, 10, 100, 1000, \n"
     "10 000, 100 000 a 1 000 000 mali tieto hieroglyfy: \n"
     "\n\n\n\n"
     "Jednotku zapisovali čiarkou, desiatku pätovou \n"
     "kosťou, stovku stočeným povrazom, tisícku lo- \n"
     "tosovým kvetom, desaťtisíc prstom, stotisíc žu- \n"
     "brienkou a milión užasnutým človekom. Číslo \n"
     "zapísali tak, že každý znak nakreslili toľkokrát, \n"
     "koľkokrát bolo treba, a hodnoty znakov sčítali. \n"
     "   Babylončania ako prví zapisovali čísla v po- \n"
     "zičnej sústave: hodnota znaku v nej závisí od \n"
     "toho, na ktorom mieste v zápise čísla stojí. \n"
     "   Dnes používame desiatkovú pozičnú sústavu. \n"
     "Čísla v nej zapisujeme desiatimi číslicami: \n"
     "0, 1, 2, 3, 4, 5, 6, 7, 8 a 9. Okrem nej sa používajú aj iné pozičné sústavy, napríklad \n"
     "v počítačoch dvojková sústava, ktorá má iba dve číslice 0 a 1, a šestnástková sústava, ktorá \n"
     "má šestnásť číslic. Hodnotu každej číslice v nich tiež určuje miesto, na ktorom v čísle stojí."},
};

// Both sub-page buttons lead to the banknote task, which then starts from the beginning.
void beforeLeaving(Topic1Context& context, ScreenId target) {
    if (target == kBanknotePage.code) resetBanknotePage(roomState<Topic1State>(context).banknotes);
}

constexpr Topic1Behaviour kBehaviour{.beforeLeaving = beforeLeaving};

}  // namespace

constinit const Topic1Page kIntroductionPage{
    {
        .code = 21,
        .topic = 1,
        .section = 1,
        .subPage = 1,
        .navigation = {.back = 2, .forward = 211, .previousSubPage = 2101, .nextSubPage = 2101},
        .pictures = kPictures,
        .texts = kTexts,
    },
    &kBehaviour};

}  // namespace numira
