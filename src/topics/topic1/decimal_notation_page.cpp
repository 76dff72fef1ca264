// Screen 211, decimal notation: on the right two lesson panels with the terms digit,
// decimal notation, digit sum and n-digit number and the positional notation; on the
// left the digit cards 1, 4, 5 and 7 and the expanded forms of four numbers. After a
// reset the page first shows rows a and b itself (the demonstration, explained by the
// line above the cards: the cards fly into place; a click ends it at once), then the
// pupil fills rows c and d by picking a card and clicking a box, and gets one verdict. The rules are in
// decimal_notation_rules.*.
#include <array>
#include <string>

#include "topics/topic1/decimal_notation_rules.h"
#include "topics/topic1/topic1.h"
#include "topics/topic1/topic1_pages.h"
#include "ui/bitmap_drawing.h"
#include "ui/captions.h"

namespace numira {
namespace {

DecimalNotationPageState& pageState(Topic1Context& context) { return roomState<Topic1State>(context).decimalNotation; }

constexpr int kCardWidth = 12;
constexpr int kCardHeight = 15;
constexpr int kCardTop = 172;

constexpr DigitCard card(int x, int digit) {
    return {cardClickArea(Rect::inclusive(x, kCardTop, x + kCardWidth, kCardTop + kCardHeight)), {x, kCardTop}, digit};
}
constexpr std::array<DigitCard, 4> kCards{card(63, 1), card(92, 4), card(120, 5), card(148, 7)};
// The strip under the cards, repainted to take away the frame of a pick.
constexpr Rect kCardStrip = Rect::inclusive(62, 171, 161, 188);

constexpr CardGlide kDemonstrationGlide{{kCardWidth, kCardHeight}, 60, 6};
constexpr CardGlide kPupilGlide{{kCardWidth, kCardHeight}, 60, 7};
constexpr int kWaitBeforeRowA = 5000;
constexpr int kWaitBeforeRowB = 2000;

// Everything the demonstration draws on: the cards' strip and rows a to d.
constexpr Rect kDemonstrationArea = Rect::inclusive(0, 171, 300, 393);

// Each row's digits show twice: in the number boxes (the number as it grows) and in
// the boxes of its expanded form.
constexpr std::array<int, kNotationPlaces> kNumberBoxX{222, 236, 250, 264, 278};
// The expanded-form boxes sit in the gaps of the rows' text, which is written in the
// page font's narrow cut so that the whole row fits left of the lesson panel.
constexpr std::array<int, kNotationPlaces> kExpandedBoxX{8, 81, 143, 198, 246};
struct RowBoxes {
    int numberTop;
    int expandedTop;
    int textTop;  // the line of the task's text that holds the row's expanded form
};
constexpr std::array<RowBoxes, kNotationRows> kRows{
    {{200, 218, 219}, {247, 265, 267}, {312, 330, 331}, {359, 378, 379}}};

constexpr Rect boxRect(int x, int y) { return {x, y, x + kCardWidth, y + kCardHeight}; }
constexpr Rect numberBoxesArea(int row) {
    return Rect::inclusive(222, kRows[static_cast<std::size_t>(row)].numberTop, 290,
                           kRows[static_cast<std::size_t>(row)].numberTop + kCardHeight);
}
// Everything rows first..last show: their numbers' boxes, texts and expanded forms.
constexpr Rect rowsArea(int first, int last) {
    return Rect::inclusive(0, kRows[static_cast<std::size_t>(first)].numberTop, 300,
                           kRows[static_cast<std::size_t>(last)].expandedTop + kCardHeight);
}
// The pupil's rows take cards in their expanded-form boxes.
constexpr std::array<Rect, kNotationPlaces> expandedBoxAreas(int row) {
    std::array<Rect, kNotationPlaces> areas{};
    const int top = kRows[static_cast<std::size_t>(row)].expandedTop;
    for (std::size_t place = 0; place < areas.size(); ++place)
        areas[place] = Rect::inclusive(kExpandedBoxX[place], top, kExpandedBoxX[place] + kCardWidth, top + kCardHeight);
    return areas;
}
constexpr std::array<Rect, kNotationPlaces> kRowCBoxes = expandedBoxAreas(kRowC);
constexpr std::array<Rect, kNotationPlaces> kRowDBoxes = expandedBoxAreas(kRowD);

constexpr std::array<PageShape, 24> rowsABShapes() {
    std::array<PageShape, 24> shapes{};
    std::size_t next = 0;
    for (const DigitCard& digitCard : kCards)
        shapes[next++] = {ShapeKind::Rectangle, boxRect(digitCard.at.x, digitCard.at.y)};
    for (int row : {kRowA, kRowB})
        for (int place = 0; place < kNotationPlaces; ++place) {
            const RowBoxes& boxes = kRows[static_cast<std::size_t>(row)];
            shapes[next++] = {ShapeKind::Rectangle,
                              boxRect(kNumberBoxX[static_cast<std::size_t>(place)], boxes.numberTop)};
            shapes[next++] = {ShapeKind::Rectangle,
                              boxRect(kExpandedBoxX[static_cast<std::size_t>(place)], boxes.expandedTop)};
        }
    return shapes;
}
constexpr std::array<PageShape, 24> kShapes = rowsABShapes();

constexpr Rect kTaskText = Rect::inclusive(10, 59, 290, 514);
constexpr const char* kExpandedForm = "   .10 000 +    .1000 +    .100 +    .10 +    .1 =";
constexpr PageText expandedFormText(int row) {
    return {Rect::inclusive(10, kRows[static_cast<std::size_t>(row)].textTop, 290, 514),
            kExpandedForm,
            kBlack,
            TextAlign::Left,
            TextKind::Block,
            BackgroundMode::Transparent,
            PageFont::Narrow};
}
// Rows c and d, shown after the demonstration.
constexpr PageText kRowsCDTexts[] = {
    {kTaskText,
     "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"
     "c>, d> skúste doplniť sami \n"
     "c>\n\n\n"
     "d>"},
    expandedFormText(kRowC),
    expandedFormText(kRowD),
};

// The line above the cards that says what the demonstration shows, in the empty line
// of the task's text under its statement.
constexpr PageText kDemonstrationLine{Rect::inclusive(10, 155, 298, 170),
                                      "Pozri sa, ako sa číslo zapíše; potom skús sám.",
                                      kGreen,
                                      TextAlign::Left,
                                      TextKind::Block,
                                      BackgroundMode::Transparent,
                                      PageFont::Narrow};

constexpr LessonBox kLessonBoxes[] = {
    {{300, 70, 637, 410}, {310, 60}},
    {{10, 420, 637, 514}, {20, 410}},
};

constexpr PagePicture kPictures[] = {
    {{194, 430}, "bmp/t1/cislo.bmp"},
    {{140, 455}, "bmp/t1/tvarcis.bmp"},
    {{70, 476}, "bmp/t1/podm.bmp"},
};

constexpr Rect kTermsPanel = Rect::inclusive(310, 80, 627, 514);
constexpr Rect kNotationPanel = Rect::inclusive(20, 430, 627, 514);

constexpr PageText kTexts[] = {
    {kTaskText,
     "Doplnením daných číslic (cifier) do nasle- \n"
     "dujúceho súčtu vytvorme: \n"
     " a> ľubovoľné číslo   c> najmenšie číslo \n"
     " b> najväčšie číslo     d> najväčšie číslo, \n"
     "                                        ktorého ciferný \n"
     "                                        súčet je 24.\n\n"
     "              1     4     5     7 \n\n"
     "a>\n\n\n"
     "b>"},
    kDemonstrationLine,
    expandedFormText(kRowA),
    expandedFormText(kRowB),
    // The terms in red, the explanations in black around them.
    {kTermsPanel,
     "{red:číslica}             (    {red:cifra}    ) \n"
     "Grafické znaky, ktorými zapisujeme čísla. \n"
     "Pomenúvame ich slovami: jeden, dva, tri, ... \n"
     "Desať číslic 0, 1, 2, ..., 9 nám stačí na zápis \n"
     "každého čísla. \n"
     "{red:číslicový}               (      {red:ciferný}       )     {red:zápis}      čísla 2258 je skrá- \n"
     "teným zápisom súčtu: \n"
     "          2258 =  {red:2}  .1000+  {red:2}  .100+ {red:5}  .10+  {red:8}  .1 \n\n"
     "{red:ciferný súčet}                      čísla je súčet jeho cifier, \n"
     "ktoré sčítame ako jednociferné čísla. \n"
     "Napríklad ciferný súčet čísla 13 241 je \n"
     "1 + 3 + 2 + 4 + 1 = 11 a ciferný súčet čísla \n"
     "2258 je 2 + 2 + 5 + 8 = 17. \n\n\n"
     "{red:n-ciferné číslo}                        je číslo, ktoré má n cifier. \n"
     "Napríklad dvojciferné čísla sú 10, 11, ..., 99."},
    {kNotationPanel,
     "Každé (n + 1)-ciferné číslo                          v desiatkovej sústave vieme zapísať v tvare \n\n\n"
     "pričom \n"
     "Tento zápis nazývame                 {red:pozičným zápisom}                  čísla."},
};

void drawRowDigits(Canvas& canvas, const NotationDigits& digits, const RowBoxes& boxes) {
    for (std::size_t place = 0; place < digits.size(); ++place) {
        if (digits[place] == 0) continue;
        const std::string digit = std::to_string(digits[place]);
        canvas.textOut(kNumberBoxX[place] + 2, boxes.numberTop, digit);
        canvas.textOut(kExpandedBoxX[place] + 2, boxes.expandedTop, digit);
    }
}

void drawRowBoxes(Canvas& canvas, const RowBoxes& boxes) {
    canvas.selectBrush(StockBrush::White);
    for (std::size_t place = 0; place < kNotationPlaces; ++place) {
        canvas.rectangle(boxRect(kNumberBoxX[place], boxes.numberTop));
        canvas.rectangle(boxRect(kExpandedBoxX[place], boxes.expandedTop));
    }
}

// A click during the demonstration ends it: rows a and b are shown as it leaves them.
void endDemonstration(Host& host, DecimalNotationPageState& state, bool clicked) {
    finishDemonstration(state);
    if (clicked) {
        host.invalidate(kDemonstrationArea, false);
        return;
    }
    host.invalidate(numberBoxesArea(kRowA), false);
    host.invalidate(numberBoxesArea(kRowB), false);
    host.invalidate(Rect::inclusive(0, 300, 300, 400), false);
}

// The page shows rows a and b itself: the cards fly into row a's boxes as 7, 1, 5,
// 4, 1 and the card 7 five times into row b's.
void runDemonstration(Host& host, DecimalNotationPageState& state) {
    if (host.sleepUnlessClicked(kWaitBeforeRowA)) return endDemonstration(host, state, true);
    int previousRow = kRowA;
    for (const DemonstrationFlight& flight : demonstrationFlights()) {
        if (flight.row != previousRow && host.sleepUnlessClicked(kWaitBeforeRowB))
            return endDemonstration(host, state, true);
        previousRow = flight.row;
        const DigitCard& flying = kCards[static_cast<std::size_t>(flight.card)];
        const Point to{kExpandedBoxX[static_cast<std::size_t>(flight.place)],
                       kRows[static_cast<std::size_t>(flight.row)].expandedTop};
        if (glideDigitCard(host, flying.at, to, kDemonstrationGlide, GlideWait::EndsOnClick))
            return endDemonstration(host, state, true);
    }
    endDemonstration(host, state, false);
}

void paint(Topic1Context& context, Canvas& canvas) {
    DecimalNotationPageState& state = pageState(context);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    drawRowDigits(canvas, state.rowDigits[kRowA], kRows[kRowA]);
    drawRowDigits(canvas, state.rowDigits[kRowB], kRows[kRowB]);
    if (state.partTwoShown) {
        drawRowBoxes(canvas, kRows[kRowC]);
        drawRowBoxes(canvas, kRows[kRowD]);
        for (const PageText& text : kRowsCDTexts) drawPageText(canvas, text);
        drawRowDigits(canvas, state.rowDigits[kRowC], kRows[kRowC]);
        drawRowDigits(canvas, state.rowDigits[kRowD], kRows[kRowD]);
    }
    if (state.pickedCard.picked) {
        // A frame one pixel outside the picked card.
        const Point at = state.pickedCard.from;
        canvas.selectBrush(StockBrush::Hollow);
        canvas.rectangle({at.x - 1, at.y - 1, at.x + kCardWidth + 1, at.y + kCardHeight + 1});
        canvas.selectBrush(StockBrush::White);
    }
    if (state.demoPending) runDemonstration(context.host, state);
}

void placeCard(Topic1Context& context, int row, int place) {
    DecimalNotationPageState& state = pageState(context);
    Host& host = context.host;
    const Point from = state.pickedCard.from;
    if (!placeNotationCard(state, row, place)) return;
    host.invalidate(kCardStrip, false);
    const Point to{kExpandedBoxX[static_cast<std::size_t>(place)], kRows[static_cast<std::size_t>(row)].expandedTop};
    glideDigitCard(host, from, to, kPupilGlide);
    host.invalidate(numberBoxesArea(row), false);
}

void showVerdict(Topic1Context& context) {
    Host& host = context.host;
    switch (giveNotationVerdict(pageState(context))) {
        case NotationVerdict::None: break;
        case NotationVerdict::Right:
            host.showVerdict({VerdictKind::Right, "Správne. Všetko ste doplnili bez chýb."});
            break;
        case NotationVerdict::Corrected:
            host.showVerdict(
                {VerdictKind::Wrong, "Nie všetko ste doplnili správne. Chyby, ktoré ste urobili, budú opravené."});
            // Both rows change, their numbers as well as their expanded forms.
            host.invalidate(rowsArea(kRowC, kRowD), false);
            break;
    }
}

void click(Topic1Context& context, int x, int y) {
    DecimalNotationPageState& state = pageState(context);
    if (const auto picked = cardUnder(kCards, x, y)) {
        context.host.invalidate(kCardStrip, false);
        pickDigitCard(state.pickedCard, kCards[static_cast<std::size_t>(*picked)], RepickRule::Replace);
    } else if (const auto place = slotUnder(kRowCBoxes, x, y)) {
        placeCard(context, kRowC, *place);
    } else if (const auto place = slotUnder(kRowDBoxes, x, y)) {
        placeCard(context, kRowD, *place);
    }
    showVerdict(context);
}

bool reactsAt(Topic1Context&, int x, int y) {
    return cardUnder(kCards, x, y) || slotUnder(kRowCBoxes, x, y) || slotUnder(kRowDBoxes, x, y);
}

constexpr Topic1Behaviour kBehaviour{.paint = paint, .click = click, .reactsAt = reactsAt};

}  // namespace

constinit const Topic1Page kDecimalNotationPage{
    {
        .code = 211,
        .topic = 1,
        .section = 2,
        .subPage = 0,
        .navigation = {.back = 21, .forward = 212, .previousSubPage = std::nullopt, .nextSubPage = std::nullopt},
        .lessonBoxes = kLessonBoxes,
        .shapes = kShapes,
        .pictures = kPictures,
        .texts = kTexts,
        .hoverSubPageButtons = false,
    },
    &kBehaviour};

}  // namespace numira
