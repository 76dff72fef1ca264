// Topic 2's first page (screen 22): the fruit-crates puzzle. The row holds the
// statement, the pictures, the "kg" labels and "Znovu"; the behaviour draws the crates'
// weights and the covers of picked fruits, and maps clicks to the rules.
#include <array>
#include <string>

#include "topics/topic2/topic2_pages.h"
#include "ui/bitmap_drawing.h"

namespace numira {
namespace {

constexpr Rect kStatementArea = Rect::inclusive(10, 60, 637, 524);
constexpr const char* kStatement =
    "Predavač končil predaj na trhu a zostávalo mu 30 kg pomarančov, 20 kg citrónov, 14 kg jabĺk, \n"
    "10 kg čerešní, 9 kg banánov, 6 kg ananásov a 1 kg hrozna. Na poslednú chvíľu ešte dopredal \n"
    "1 druh ovocia. Ostatné uložil do 2 debničiek tak, že jedna debnička bola 3-krát ťažšia ako \n"
    "druhá, pritom žiaden druh ovocia nerozdeľoval do oboch debničiek (t. j. jeden druh ovocia \n"
    "bol vždy spolu). \n\n"
    "a> Ktoré druhy určite nevypredal? \n"
    "b> Aké ovocie bolo v ľahšej debničke?";

constexpr const char* kFruitPicture = "bmp/t2/ovocie.bmp";
constexpr const char* kCratePicture = "bmp/t2/debnicka.bmp";

constexpr PagePicture kPictures[] = {
    {{50, 200}, kFruitPicture},
    {{60, 390}, kCratePicture},
    {{400, 390}, kCratePicture},
};

// Each crate's weight is written before its "kg".
constexpr std::array<Point, kCrateCount> kWeightAt{{{100, 500}, {450, 500}}};
constexpr PageText kTexts[] = {
    {kStatementArea, kStatement},
    lineText(130, 500, "kg"),
    lineText(480, 500, "kg"),
};

constexpr int kRestart = 1;
constexpr ClickWord kWords[] = {{"Znovu", {580, 500}, Rect::inclusive(580, 500, 630, 520), kRestart, std::nullopt}};

// What a change of the state repaints: the weights line and the row of fruits.
constexpr Rect kWeightsLine = Rect::inclusive(100, 500, 480, 520);
constexpr Rect kFruitRow = Rect::inclusive(70, 200, 570, 265);

// A packed fruit flies to its crate and vanishes there.
constexpr int kFlightDelayMs = 5;
constexpr int kFlightStep = 10;
constexpr int kEraseAtEnd = 1;

FruitBoxPageState& pageState(Topic2Context& context) { return roomState<Topic2State>(context).fruitCrates; }

void repaintChangedParts(Host& host) {
    host.invalidate(kWeightsLine, false);
    host.invalidate(kFruitRow, false);
}

void paintState(Topic2Context& context, Canvas& canvas) {
    const FruitBoxPageState& state = pageState(context);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    for (std::size_t crate = 0; crate < kCrateCount; ++crate)
        canvas.textOut(kWeightAt[crate].x, kWeightAt[crate].y, std::to_string(state.crateWeights[crate]));
    canvas.selectPen(StockPen::White);
    canvas.selectBrush(StockBrush::White);
    for (std::size_t fruit = 0; fruit < kFruitCount; ++fruit)
        if (state.fruitTaken[fruit]) canvas.rectangle(kFruits[fruit].block());
    canvas.selectPen(StockPen::Black);
}

void click(Topic2Context& context, int x, int y) {
    FruitBoxPageState& state = pageState(context);
    // A picked fruit stays visible until it is packed.
    if (pickFruit(state, x, y)) return;
    const auto packed = packFruit(state, x, y);
    if (!packed) return;
    const Point landing = kCrates[static_cast<std::size_t>(packed->crate)].landing;
    const Rect& from = packed->from;
    animateBlock(context.host, context.host.directCanvas(), from.left, from.top, from.width(), from.height(), landing.x,
                 landing.y, kEraseAtEnd, kFlightDelayMs, kFlightStep);
    repaintChangedParts(context.host);
}

void onWord(Topic2Context& context, int action) {
    if (action != kRestart) return;
    restartFruitBoxPage(pageState(context));
    repaintChangedParts(context.host);
}

bool reactsAt(Topic2Context& context, int x, int y) { return fruitPageReactsAt(pageState(context), x, y); }

constexpr Topic2Behaviour kBehaviour{.paint = paintState, .click = click, .onWord = onWord, .reactsAt = reactsAt};

constexpr LessonPage kRow{.code = 22,
                          .topic = 2,
                          .section = 1,
                          .subPage = 0,
                          .navigation = {2, 221, std::nullopt, std::nullopt},
                          .pictures = kPictures,
                          .texts = kTexts,
                          .clickWords = kWords,
                          .hoverSubPageButtons = false};

}  // namespace

constinit const Topic2Page kFruitCratesPage{kRow, &kBehaviour};

}  // namespace numira
