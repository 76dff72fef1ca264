// Screen 2101, the banknote task: a click on a note adds it to Tomáš's savings and
// the note flies into its money box; two sum lines show the amount added and the
// savings in expanded form, one colour per place value. The rules are in
// banknote_rules.*; this file maps clicks to them and draws their state.
#include <array>
#include <string>

#include "topics/topic1/banknote_rules.h"
#include "topics/topic1/topic1.h"
#include "topics/topic1/topic1_pages.h"
#include "ui/bitmap_drawing.h"
#include "ui/captions.h"

namespace numira {
namespace {

BanknotePageState& pageState(Topic1Context& context) { return roomState<Topic1State>(context).banknotes; }

// The notes the pupil clicks, each with its money box below it.
struct NoteButton {
    Banknote note;
    int x;  // left edge of the note (its money box picture starts 31 px further left)
};
constexpr std::array<NoteButton, 4> kNoteButtons{{
    {Banknote::Thousand, 40},
    {Banknote::Hundred, 200},
    {Banknote::Ten, 360},
    {Banknote::One, 520},
}};
constexpr int kNoteTop = 200;
constexpr Size kNoteClickSize{19, 32};

constexpr Rect noteHotArea(const NoteButton& button) {
    return Rect::fromSize(button.x, kNoteTop, kNoteClickSize.width, kNoteClickSize.height);
}

// A note flies from its place to (x + 50, 380), into its money box, and vanishes.
constexpr Size kFlyingNote{18, 31};
constexpr Point kFlightOffset{50, 180};
constexpr int kFlightDelayMs = 8;
constexpr int kFlightStep = 5;

constexpr PagePicture kPictures[] = {
    {{40, 200}, "bmp/t1/sk_1000.bmp"}, {{200, 200}, "bmp/t1/sk_100.bmp"}, {{360, 200}, "bmp/t1/sk_10.bmp"},
    {{520, 200}, "bmp/t1/sk_1.bmp"},   {{9, 364}, "bmp/t1/pok1000.bmp"},  {{169, 364}, "bmp/t1/pok100.bmp"},
    {{329, 364}, "bmp/t1/pok10.bmp"},  {{489, 364}, "bmp/t1/pok1.bmp"},
};

constexpr Rect kTextBox = Rect::inclusive(50, 80, 597, 200);
constexpr PageText kQuestion{kTextBox,
                             "   Tomáš si už našetril 2258 korún. Rozhodol sa, že si kúpi bicykel, ktorého cena je \n"
                             "7500 Sk. Koľko korún ešte potrebuje, ak si ho chce kúpiť?    Koľko je možností do- \n"
                             "loženia chýbajúcej sumy pomocou týchto dostupných bankoviek?"};
constexpr PageText kCongratulation{kTextBox,
                                   "Správne! \n"
                                   "Ak ho chce Tomáš kúpiť, potrebuje ešte 5242 korún. \n\n\n"
                                   " Dá sa doložiť táto suma aj iným spôsobom?",
                                   kBlack, TextAlign::Centre};

constexpr const char* kPassedMessage = "Presiahli ste najväčšiu povolenú hodnotu!";

// The two sum lines: the amount added (under the question) and the savings (under the
// money boxes), each as "d . 1000 + d . 100 + d . 10 + d . 1 = V Sk".
constexpr int kAddedLineTop = 180;
constexpr int kAddedLineBottom = 200;
constexpr int kSavingsLineTop = 490;
constexpr int kSavingsLineBottom = 524;

enum class CellContent { Text, Digit, Value };
struct SumLineCell {
    int left;
    int right;  // inclusive
    CellContent content;
    const char* text = "";  // for Text
    int digit = 0;          // for Digit: 0 thousands .. 3 ones
    Rgb colour = kBlack;
    TextAlign align = TextAlign::Left;
};
// One colour per place value, the same on both lines.
constexpr Rgb kThousandsColour{0, 128, 255};
constexpr Rgb kHundredsColour{255, 0, 0};
constexpr Rgb kTensColour{175, 175, 0};
constexpr Rgb kOnesColour{185, 139, 87};
constexpr SumLineCell kSumLine[] = {
    {20, 40, CellContent::Digit, "", 0, kThousandsColour, TextAlign::Right},
    {41, 134, CellContent::Text, ". 1000"},
    {135, 179, CellContent::Text, "+"},
    {180, 200, CellContent::Digit, "", 1, kHundredsColour, TextAlign::Right},
    {201, 294, CellContent::Text, ". 100"},
    {295, 339, CellContent::Text, "+"},
    {340, 360, CellContent::Digit, "", 2, kTensColour, TextAlign::Right},
    {361, 454, CellContent::Text, ". 10"},
    {455, 499, CellContent::Text, "+"},
    {500, 520, CellContent::Digit, "", 3, kOnesColour, TextAlign::Right},
    {521, 535, CellContent::Text, ". 1"},
    {536, 575, CellContent::Text, "=", 0, kBlack, TextAlign::Right},
    {580, 620, CellContent::Value, "", 0, kBlack, TextAlign::Right},
    {625, 642, CellContent::Text, "Sk"},
};

void drawSumLine(Canvas& canvas, int top, int bottom, int value) {
    const std::array<int, 4> digits = sumLineDigits(value);
    for (const SumLineCell& cell : kSumLine) {
        std::string text = cell.text;
        if (cell.content == CellContent::Digit) text = std::to_string(digits[static_cast<std::size_t>(cell.digit)]);
        if (cell.content == CellContent::Value) text = std::to_string(value);
        canvas.setTextColor(cell.colour);
        canvas.drawText(Rect::inclusive(cell.left, top, cell.right, bottom), text, cell.align);
    }
    canvas.setTextColor(kBlack);
}

// What a click changes is repainted: the text above the notes, both sum lines, or the
// whole page below the title.
constexpr Rect kTextArea = Rect::inclusive(0, 50, 647, 180);
constexpr Rect kAddedLineArea = Rect::inclusive(0, kAddedLineTop, 647, kAddedLineBottom);
constexpr Rect kSavingsLineArea = Rect::inclusive(0, kSavingsLineTop, 647, kSavingsLineBottom);
constexpr Rect kTaskArea = Rect::inclusive(0, 49, 647, 647);

void paint(Topic1Context& context, Canvas& canvas) {
    const BanknotePageState& state = pageState(context);
    drawPageText(canvas, state.asking ? kQuestion : kCongratulation);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    drawSumLine(canvas, kAddedLineTop, kAddedLineBottom, addedAmount(state));
    drawSumLine(canvas, kSavingsLineTop, kSavingsLineBottom, savings(state));
}

void flyIntoMoneyBox(Host& host, const NoteButton& button) {
    animateBlock(host, host.directCanvas(), button.x, kNoteTop, kFlyingNote.width, kFlyingNote.height,
                 button.x + kFlightOffset.x, kNoteTop + kFlightOffset.y, 1, kFlightDelayMs, kFlightStep);
}

void click(Topic1Context& context, int x, int y) {
    BanknotePageState& state = pageState(context);
    Host& host = context.host;
    // After a success any click starts again and then counts on the fresh task.
    if (startAgainAfterSuccess(state)) host.invalidate(kTaskArea, false);
    for (const NoteButton& button : kNoteButtons) {
        if (!noteHotArea(button).contains(x, y)) continue;
        const BanknoteOutcome outcome = addBanknote(state, button.note);
        host.invalidate(kAddedLineArea, false);
        host.invalidate(kSavingsLineArea, false);
        flyIntoMoneyBox(host, button);
        if (outcome == BanknoteOutcome::Reached) host.invalidate(kTextArea, false);
        if (outcome == BanknoteOutcome::Passed) {
            host.showVerdict({VerdictKind::Wrong, kPassedMessage});
            resetBanknotePage(state);
            host.invalidate(kTaskArea, false);
        }
        return;
    }
}

bool reactsAt(Topic1Context&, int x, int y) {
    for (const NoteButton& button : kNoteButtons)
        if (noteHotArea(button).contains(x, y)) return true;
    return false;
}

constexpr Topic1Behaviour kBehaviour{.paint = paint, .click = click, .reactsAt = reactsAt};

}  // namespace

constinit const Topic1Page kBanknotePage{
    {
        .code = 2101,
        .topic = 1,
        .section = 1,
        .subPage = 2,
        .navigation = {.back = 2, .forward = 211, .previousSubPage = 21, .nextSubPage = 21},
        .pictures = kPictures,
    },
    &kBehaviour};

}  // namespace numira
