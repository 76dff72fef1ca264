// Screen 25101: two rods of pieces 20 and 24 long are lengthened and shortened
// until both are as long as the least common multiple of 20 and 24; below, 120
// is found from the prime factorisations, the larger power of each prime in
// green.
#include <string>

#include "topics/topic5/topic5_pages.h"
#include "ui/verdict.h"
#include "ui/captions.h"

namespace numira {
namespace {

enum WordAction { kRemoveUpper = 1, kRemoveLower, kAddUpper, kAddLower, kCheck };

constexpr PageText kTexts[] = {
    {{10, 60, 637, 514},
     "Pokúste sa priradiť daným dvom tyčiam takú dĺžku, ktorá by zodpovedala "
     "najmenšiemu \n"
     "spoločnému násobku čísel 20 a 24."},
    {{10, 300, 637, 514},
     "Najmenší spoločný násobok čísel 20 a 24 vieme určiť aj z ich "
     "prvočíselného rozkladu \n"
     "nasledovným spôsobom."},
    {{10, 430, 637, 514},
     "Do súčinu vyberieme postupne všetky mocniny prvočísel z obidvoch "
     "rozkladov, pričom ak sa \n"
     "v rozkladoch nachádzajú mocniny dvoch rovnakých prvočísel, vyberieme "
     "prvočíslo umocnené \n"
     "väčším mocniteľom.\n"
     "Takto vytvorený súčin zodpovedá najmenšiemu spoločnému násobku daných "
     "čísel."},
};

// 20 = 2^2 . 5 and 24 = 2^3 . 3; the product of the larger powers 2^3 . 3 . 5
// is 120. The powers of 2 stand in one column, 3 and 5 in their own.
constexpr int kRow1 = 352;
constexpr int kRow2 = 372;
constexpr int kProductRow = 404;
constexpr PageFormula kFactorisation[] = {
    {{20, kRow1}, "20"},
    {{50, kRow1}, "="},
    {{75, kRow1}, "2^{2}"},
    {{117, kRow1}, "."},
    {{147, kRow1}, "5", kGreen},
    {{20, kRow2}, "24"},
    {{50, kRow2}, "="},
    {{75, kRow2}, "2^{3}", kGreen},
    {{99, kRow2}, "."},
    {{111, kRow2}, "3", kGreen},
    {{75, kProductRow}, "2^{3}", kGreen},
    {{99, kProductRow}, "."},
    {{111, kProductRow}, "3", kGreen},
    {{133, kProductRow}, "."},
    {{147, kProductRow}, "5", kGreen},
    {{175, kProductRow}, "="},
    {{195, kProductRow}, "120", kGreen},
};

constexpr ClickWord kWords[] = {
    {"ubrať", {50, 125}, Rect::inclusive(50, 125, 90, 145), kRemoveUpper, std::nullopt, kGreen},
    {"ubrať", {50, 210}, Rect::inclusive(50, 210, 90, 230), kRemoveLower, std::nullopt, kGreen},
    {"pridať", {100, 125}, Rect::inclusive(100, 125, 150, 145), kAddUpper, std::nullopt, kGreen},
    {"pridať", {100, 210}, Rect::inclusive(100, 210, 150, 230), kAddLower, std::nullopt, kGreen},
    checkWord({550, 235}, kCheck),
};

// Where each rod is drawn: piece k of rod r covers (left + k . step, top) and
// is `width` x 20; the rod's length stands at (15, top).
struct RodPlace {
    int top;
    int step;
    int width;
};
constexpr RodPlace kRodPlaces[] = {{150, 40, 36}, {180, 48, 44}};
constexpr int kRodLeft = 50;
constexpr int kPieceHeight = 20;

Rect pieceRect(int rod, int piece) {
    const RodPlace& place = kRodPlaces[rod];
    return Rect::fromSize(kRodLeft + place.step * piece, place.top, place.width, kPieceHeight);
}

Rect lengthLabel(int rod) { return {15, kRodPlaces[rod].top, 45, kRodPlaces[rod].top + kPieceHeight}; }

void paint(Topic5Context& context, Canvas& canvas) {
    const RodState& state = roomState<Topic5State>(context).rods;
    canvas.selectBrush(StockBrush::White);
    canvas.selectPen(StockPen::Black);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    for (int rod = 0; rod < 2; ++rod) {
        const int pieces = state.pieces[static_cast<std::size_t>(rod)];
        for (int piece = 0; piece < pieces; ++piece) canvas.rectangle(pieceRect(rod, piece));
        canvas.textOut(15, kRodPlaces[rod].top,
                       std::to_string(pieces * kRods[static_cast<std::size_t>(rod)].pieceLength));
    }
}

void onWord(Topic5Context& context, int action) {
    RodState& state = roomState<Topic5State>(context).rods;
    if (action == kCheck) {
        const bool right = rowsReach(state.pieces, kRods, kRodsCommonLength);
        showCheckVerdict(context.host, right, CheckWords::Word);
        return;
    }
    const int rod = action == kRemoveUpper || action == kAddUpper ? 0 : 1;
    const bool adding = action == kAddUpper || action == kAddLower;
    const int before = state.pieces[static_cast<std::size_t>(rod)];
    const PieceChange change = adding ? addPiece(state.pieces, kRods, rod) : removePiece(state.pieces, rod);
    if (change == PieceChange::AtLimit) return;
    // The piece that came or went: the last one of the longer rod.
    context.host.invalidate(pieceRect(rod, adding ? before : before - 1), false);
    context.host.invalidate(lengthLabel(rod), false);
}

constexpr Topic5Behaviour kBehaviour{.paint = paint, .onWord = onWord};

constexpr LessonPage kRow{
    .code = 25101,
    .topic = 5,
    .section = 2,
    .subPage = 2,
    .navigation = {25, 252, 251, 251},
    .texts = kTexts,
    .formulas = kFactorisation,
    .clickWords = kWords,
};

}  // namespace

constinit const Topic5Page kRodsPage{kRow, &kBehaviour};

}  // namespace numira
