// Screen 241: three numbers joined by clicks to their lists of divisors and to
// "Prvočíslo" or "Zložené číslo", and the rule that a composite number has a
// prime divisor not above its square root.
#include "ui/verdict.h"
#include "topics/topic4/match_boards.h"
#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"
#include "ui/captions.h"

namespace numira {
namespace {

using namespace prime_match;

// The runs of spaces in the last text are gaps for the three pictures of kPictures, which lie on
// the same line; a change of wording there means moving the pictures too.
constexpr PageText kTexts[] = {
    {{10, 60, 637, 514},
     "Rozhodnite, ktoré z daných čísel je prvočíslo alebo zložené číslo a "
     "priraďte mu správnych \ndeliteľov."},
    lineText(50, 100, "Delitele", kGreen),
    lineText(300, 100, "Číslo", kGreen),
    {{10, 300, 637, 514},
     "Ak by nás nezaujímali všetky delitele daných čísel, ale len odpoveď na "
     "otázku, či je to prvočíslo \n"
     "alebo zložené číslo, pomôže nám pri rozhodovaní nasledujúca vlastnosť."},
    {{20, 410, 627, 514},
     "Každé zložené číslo     je deliteľné aspoň jedným prvočíslom     , pre "
     "ktoré platí                ."},
};

constexpr LessonBox kLessonBoxes[] = {{{10, 390, 637, 450}, {20, 380}}};
constexpr PagePicture kPictures[] = {
    {{155, 414}, "bmp/t4/n.bmp"}, {{420, 414}, "bmp/t4/p.bmp"}, {{530, 406}, "bmp/t4/nerovn.bmp"}};

constexpr int kCheck = 1;
constexpr ClickWord kWords[] = {checkWord({550, 260}, kCheck)};

// The links live in the room's state and not in the page, so they are still there when the pupil
// comes back. Painting, clicking, checking and hovering all go through this one reference.
MatchLinks& stateOf(Topic4Context& context) { return roomState<Topic4State>(context).primeMatch; }

void paint(Topic4Context& context, Canvas& canvas) { paintMatchBoard(kBoard, stateOf(context), canvas); }

void click(Topic4Context& context, int x, int y) { clickMatchBoard(kBoard, stateOf(context), context.host, x, y); }

void onWord(Topic4Context& context, int action) {
    // Other actions are ignored, so a second word on this page needs its own action number and its
    // own branch here.
    if (action != kCheck) return;
    // The board carries the answers: 93 = 3 . 31 belongs to list 5 and is composite, 215 = 5 . 43
    // to list 3 and is composite, 269 to list 2 and is prime.
    const bool right = matchBoardRight(kBoard, stateOf(context));
    showCheckVerdict(context.host, right, CheckWords::Word);
}

// Works from the same board and links as reactsAt below, so the highlight and the hand have one
// source; change both together.
void hover(Topic4Context& context, Canvas& canvas, int x, int y) {
    hoverMatchBoard(kBoard, stateOf(context), canvas, x, y);
}

// The hand over what the hover lights.
bool reactsAt(Topic4Context& context, int x, int y) { return matchBoardReactsAt(kBoard, stateOf(context), x, y); }

constexpr Topic4Behaviour kBehaviour{
    .paint = paint, .click = click, .onWord = onWord, .hover = hover, .reactsAt = reactsAt};

}  // namespace

// With constinit the compiler rejects the row unless it can be built before any code runs, so a
// list of pages never meets an unfinished one.
constinit const Topic4Page kPrimeMatchPage{{.code = 241,
                                            .topic = 4,
                                            .section = 2,
                                            .subPage = 1,
                                            .navigation = {24, 242, 24102, 24101},
                                            .lessonBoxes = kLessonBoxes,
                                            .pictures = kPictures,
                                            .texts = kTexts,
                                            .clickWords = kWords},
                                           &kBehaviour};

}  // namespace numira
