// Screen 241: three numbers joined by clicks to their lists of divisors and to
// "Prvočíslo" or "Zložené číslo", and the rule that a composite number has a
// prime divisor not above its square root.
#include "ui/verdict.h"
#include "topics/topic4/page_parts.h"
#include "topics/topic4/topic4_pages.h"
#include "ui/captions.h"

namespace numira {
namespace {

using namespace prime_match;

constexpr const char* kKindLabels[] = {"Prvočíslo", "Zložené číslo"};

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

MatchState& stateOf(Topic4Context& context) { return roomState<Topic4State>(context).primeMatch; }

void drawLinks(const MatchState& state, Canvas& canvas) {
    for (int row = 0; row < kRows; ++row) {
        const int y = rowLinkY(row);
        if (const int kind = state.kindLink[static_cast<std::size_t>(row)])
            drawLine(canvas, {325, y}, kindLinkEnd(kind));
        if (const int list = state.divisorLink[static_cast<std::size_t>(row)])
            drawLine(canvas, {300, y}, listLinkEnd(list));
    }
}

// The words as buttons, then the links over them.
void paint(Topic4Context& context, Canvas& canvas) {
    for (int list = 1; list <= kLists; ++list)
        redrawWord(canvas, kTopic4, listText(list), kListTexts[static_cast<std::size_t>(list - 1)], false);
    for (int row = 0; row < kRows; ++row)
        redrawWord(canvas, kTopic4, numberText(row), kNumbers[static_cast<std::size_t>(row)], false);
    for (int kind : {kPrimeKind, kCompositeKind})
        redrawWord(canvas, kTopic4, kindText(kind), kKindLabels[kind - 1], false);
    drawLinks(stateOf(context), canvas);
}

void click(Topic4Context& context, int x, int y) {
    MatchState& state = stateOf(context);
    const int pickedBefore = state.selectedRow;
    switch (prime_match::click(state, x, y)) {
        case MatchOutcome::Nothing:
        case MatchOutcome::Picked: return;
        case MatchOutcome::JoinedDivisor: {
            const int list = state.divisorLink[static_cast<std::size_t>(pickedBefore)];
            redrawWord(context.host.directCanvas(), kTopic4, listText(list),
                       kListTexts[static_cast<std::size_t>(list - 1)], false);
            context.host.invalidate(kDivisorLinkArea, false);
            return;
        }
        case MatchOutcome::JoinedKind: {
            const int kind = state.kindLink[static_cast<std::size_t>(pickedBefore)];
            redrawWord(context.host.directCanvas(), kTopic4, kindText(kind), kKindLabels[kind - 1], false);
            context.host.invalidate(kKindLinkArea, false);
            return;
        }
    }
}

void onWord(Topic4Context& context, int action) {
    if (action != kCheck) return;
    const bool right = answerRight(stateOf(context));
    showCheckVerdict(context.host, right, CheckWords::Word);
}

// Only what can be clicked next turns red: the numbers while none is picked,
// the lists and kinds while one waits.
void hover(Topic4Context& context, Canvas& canvas, int x, int y) {
    const MatchState& state = stateOf(context);
    if (!state.rowPicked) {
        for (int row = 0; row < kRows; ++row)
            redrawWord(canvas, kTopic4, numberText(row), kNumbers[static_cast<std::size_t>(row)],
                       numberHot(row).contains(x, y));
    } else {
        for (int list = 1; list <= kLists; ++list)
            redrawWord(canvas, kTopic4, listText(list), kListTexts[static_cast<std::size_t>(list - 1)],
                       listHot(list).contains(x, y));
        for (int kind : {kPrimeKind, kCompositeKind})
            redrawWord(canvas, kTopic4, kindText(kind), kKindLabels[kind - 1], kindHot(kind).contains(x, y));
    }
    // The links end on the words' buttons: drawn again over them.
    drawLinks(state, canvas);
}

// The hand over what the hover lights.
bool reactsAt(Topic4Context& context, int x, int y) {
    const MatchState& state = stateOf(context);
    if (!state.rowPicked) {
        for (int row = 0; row < kRows; ++row)
            if (numberHot(row).contains(x, y)) return true;
        return false;
    }
    for (int list = 1; list <= kLists; ++list)
        if (listHot(list).contains(x, y)) return true;
    return kindHot(kPrimeKind).contains(x, y) || kindHot(kCompositeKind).contains(x, y);
}

constexpr Topic4Behaviour kBehaviour{
    .paint = paint, .click = click, .onWord = onWord, .hover = hover, .reactsAt = reactsAt};

}  // namespace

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
