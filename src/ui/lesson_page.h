// The lesson-page row: everything one lesson screen shows and does, as data. One
// generic paint, click and hover serve every row; a page that reacts adds a
// behaviour whose reactions live in a pure rules file beside the row.
//
// Paint order: the topic-page frame (background, bar, title, section markers,
// sub-page buttons and digits), lesson boxes, shapes, pictures, texts, formulas,
// click words, the behaviour's paint, then the answer boxes (created once).
// Click order: the behaviour's click, the click words, then the frame (bar, section
// and sub-page buttons); before the frame leaves the page the page's boxes go.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/page_context.h"
#include "ui/screen_id.h"
#include "ui/topic_page_frame.h"

namespace numira {

// Where the page's buttons lead, written out per page. Previous and next sub-page
// are absent on pages of sections without sub-pages (and where the button does
// nothing); forward is absent where the bar shows no forward arrow.
struct LessonNavigation {
    ScreenId back;
    std::optional<ScreenId> forward;
    std::optional<ScreenId> previousSubPage;
    std::optional<ScreenId> nextSubPage;
    // Section buttons 1..4 that lead elsewhere than their section's first page (the
    // crosswise grid of topics 3 and 4: a lesson's third-section button leads to its
    // practice partner).
    SectionTargets sections = {};
};

enum class TextKind {
    Block,  // drawText into the box: lines break only at the text's own \n, clipped
    Line,   // textOut at the box's top-left corner (the box's size is ignored)
};

// One text of the page. Red or green terms inside its lines are coloured runs
// ("deliteľné        {red:ôsmimi}        práve", see ui/coloured_runs.h), each centred
// in the blank stretch it is written in.
struct PageText {
    Rect box;
    const char* text;
    Rgb colour = kBlack;
    TextAlign align = TextAlign::Left;
    TextKind kind = TextKind::Block;
    BackgroundMode background = BackgroundMode::Transparent;
    // The narrow cut keeps a line written for wider figures inside its box.
    PageFont font = PageFont::Regular;
};

constexpr PageText lineText(int x, int y, const char* text, Rgb colour = kBlack) {
    return {Rect::fromSize(x, y, 0, 0), text, colour, TextAlign::Left, TextKind::Line, BackgroundMode::Transparent};
}

// A formula in the mathematical-text notation of ui/math_text.h, its base line's
// top-left corner at `at`.
struct PageFormula {
    Point at;
    const char* formula;
    Rgb colour = kBlack;
};

// A light-grey rounded panel (corner ellipses 50 x 50) with the book picture at its
// corner.
struct LessonBox {
    Rect panel;  // drawing rectangle: right and bottom exclusive
    Point book;
};
inline constexpr const char* kLessonBookPicture = "bmp/t1/kniha.bmp";

struct PagePicture {
    Point at;
    const char* path;
};

enum class ShapeKind { Line, Rectangle, HollowEllipse };
// Lines run from (box.left, box.top) to (box.right, box.bottom), end point excluded.
struct PageShape {
    ShapeKind kind;
    Rect box;
};

// A clickable word ("Skontroluj", "Znovu", "Ďalej"), drawn as a small button: a
// rounded frame and a light fill in the topic's colour (the frame's rectangle where
// it has one), the word black, red (or its own highlight colour: green for counter
// buttons) while the pointer is on it. A click on `hot` or on the button runs the
// behaviour's onWord with `action`. Every redraw repaints the button whole, so its
// look does not change however often it is redrawn.
struct ClickWord {
    const char* label;
    Point text;  // top-left of the label (textOut)
    Rect hot;    // built with Rect::inclusive
    int action;
    std::optional<Rect> frame;  // the button's rectangle, where it is not the word's own
    Rgb highlight = kRed;       // its colour while the pointer is inside `hot`
    // Where the pointer highlights the word, where that is not `hot` (inclusive).
    std::optional<Rect> hoverArea = std::nullopt;

    bool highlightedAt(int x, int y) const { return hoverArea.value_or(hot).contains(x, y); }
};

inline constexpr const char* kCheckWordLabel = "Skontroluj";

// A "Skontroluj" at `text`, reacting in the 70 x 20 rectangle from there on.
constexpr ClickWord checkWord(Point text, int action) {
    return {kCheckWordLabel, text, Rect::inclusive(text.x, text.y, text.x + 70, text.y + 20), action, std::nullopt};
}

// How far a word's button reaches left and right of the word.
inline constexpr int kWordButtonSidePadding = 4;
// The button a word drawn at `at` sits on (the word in the page font).
Rect wordButton(const Canvas& canvas, Point at, std::string_view text);
// The click word's button, and where it reacts: `hot` and the button (the smallest
// rectangle holding both).
Rect clickWordButton(const Canvas& canvas, const ClickWord& word);
Rect clickWordArea(const Canvas& canvas, const ClickWord& word);

struct PageAnswerBox {
    Rect box;  // position and size in client pixels
    EditBorder border = EditBorder::Bordered;
    EditAlign align = EditAlign::Left;
    // The longest text the box must hold whole (it decides the box's font, and typing
    // stops where the text no longer fits); empty: as many digits as fit.
    const char* longestAnswer = "";
};

struct LessonPage {
    ScreenId code;
    int topic;    // 1..5
    int section;  // 1..3 (the exercise set is section 4 and not a lesson page)
    int subPage;  // 1.. on sections with sub-pages, else 0
    LessonNavigation navigation;
    std::span<const LessonBox> lessonBoxes = {};
    std::span<const PageShape> shapes = {};
    std::span<const PagePicture> pictures = {};
    std::span<const PageText> texts = {};
    std::span<const PageFormula> formulas = {};
    std::span<const ClickWord> clickWords = {};
    std::span<const PageAnswerBox> answerBoxes = {};
    // Texts the page's behaviour draws in some of its states (the row does not draw
    // them), so that the row checks see them as they see the row's own.
    std::span<const PageText> behaviourTexts = {};
    // The generic hover redraws the sub-page buttons too; pages of sections without
    // sub-pages may leave them out.
    bool hoverSubPageButtons = true;
};

// What a page that reacts adds to its data, for a page of the room whose state is
// `State`. Every hook may be nullptr.
template <typename State>
struct LessonBehaviour {
    // Drawn after the row's data, before the answer boxes are created.
    void (*paint)(RoomContext<State>& context, Canvas& canvas) = nullptr;
    // Offered every click first. The click words and the frame get the click after
    // it, unless the reaction left the page.
    void (*click)(RoomContext<State>& context, int x, int y) = nullptr;
    // A click word's action.
    void (*onWord)(RoomContext<State>& context, int action) = nullptr;
    // After the generic hover.
    void (*hover)(RoomContext<State>& context, Canvas& canvas, int x, int y) = nullptr;
    // Just before the frame takes the pupil to `target` (after the boxes went).
    void (*beforeLeaving)(RoomContext<State>& context, ScreenId target) = nullptr;
    // Whether the point is on something the behaviour's click reacts to (cards,
    // slots, its own words): the pointer is the hand there.
    bool (*reactsAt)(RoomContext<State>& context, int x, int y) = nullptr;
    // The word that reads the boxes (one the behaviour draws, or the row's) on a page
    // whose row has no "Skontroluj": Enter in a box clicks it.
    const ClickWord* checks = nullptr;
};

// A lesson page of the room whose state is `State`: its row and, if it reacts, its
// behaviour. Each page file defines one (constinit); the topic's list gathers them.
template <typename State>
struct RoomLessonPage : LessonPage {
    const LessonBehaviour<State>* behaviour = nullptr;
};

// The generic parts every lesson page shares; paintLessonPage & co. below call the
// behaviour between them.
void paintLessonRow(const LessonPage& page, PageContext& context, Canvas& canvas);
void createLessonPageBoxes(const LessonPage& page, PageContext& context);
// The click words under the point, in the row's order.
template <typename OnWord>
void forEachClickedWord(const LessonPage& page, const Canvas& canvas, int x, int y, OnWord onWord) {
    for (const ClickWord& word : page.clickWords)
        if (clickWordArea(canvas, word).contains(x, y)) onWord(word.action);
}
// Whether `box` is one of the page's answer boxes.
bool isLessonPageBox(const PageContext& context, EditBoxId box);
// The middle pixel of an inclusive rectangle.
constexpr Point hotAreaMiddle(const Rect& area) {
    return {(area.left + area.right - 1) / 2, (area.top + area.bottom - 1) / 2};
}
// Whether the point is on one of the row's targets: a click word or a frame button.
bool lessonRowReactsAt(const LessonPage& page, const PageContext& context, int x, int y);
// Where a click checks the answer typed in `box`: the middle of the first
// "Skontroluj" not above the box (reading on), else of the page's last one; nullopt
// on a page without one or for a box not on the page.
std::optional<Point> lessonCheckPointFor(const LessonPage& page, const PageContext& context, EditBoxId box);
// The same, or the middle of the behaviour's checking word on a page whose row has no
// "Skontroluj".
template <typename State>
std::optional<Point> lessonCheckPointFor(const RoomLessonPage<State>& page, const RoomContext<State>& context,
                                         EditBoxId box) {
    if (const std::optional<Point> row = lessonCheckPointFor(static_cast<const LessonPage&>(page), context, box))
        return row;
    const ClickWord* word = page.behaviour ? page.behaviour->checks : nullptr;
    if (!word || !isLessonPageBox(context, box)) return std::nullopt;
    return hotAreaMiddle(word->hot);
}
// Where the frame's button under the point leads (`current` for the log-out); nullopt
// off the frame's buttons.
std::optional<ScreenId> lessonFrameTarget(const LessonPage& page, const PageContext& context, ScreenId current, int x,
                                          int y);
void clickLessonFrame(const LessonPage& page, PageContext& context, int x, int y);
void hoverLessonRow(const LessonPage& page, PageContext& context, Canvas& canvas, int x, int y);

template <typename State>
void paintLessonPage(const RoomLessonPage<State>& page, RoomContext<State>& context, Canvas& canvas) {
    paintLessonRow(page, context, canvas);
    if (page.behaviour && page.behaviour->paint) page.behaviour->paint(context, canvas);
    createLessonPageBoxes(page, context);
}

template <typename State>
void clickLessonPage(const RoomLessonPage<State>& page, RoomContext<State>& context, int x, int y) {
    const LessonBehaviour<State>* behaviour = page.behaviour;
    const ScreenId before = context.navigator.currentScreen();
    if (behaviour && behaviour->click) behaviour->click(context, x, y);
    if (behaviour && behaviour->onWord)
        forEachClickedWord(page, context.host.directCanvas(), x, y,
                           [&](int action) { behaviour->onWord(context, action); });
    // A reaction that left the page (a log-out from a message, say) ends the click.
    if (context.navigator.currentScreen() != before) return;
    const std::optional<ScreenId> target = lessonFrameTarget(page, context, before, x, y);
    if (!target) return;
    destroyLessonPageBoxes(context.boxes, context.host);
    if (behaviour && behaviour->beforeLeaving) behaviour->beforeLeaving(context, *target);
    clickLessonFrame(page, context, x, y);
}

template <typename State>
void hoverLessonPage(const RoomLessonPage<State>& page, RoomContext<State>& context, int x, int y) {
    Canvas& canvas = context.host.directCanvas();
    hoverLessonRow(page, context, canvas, x, y);
    if (page.behaviour && page.behaviour->hover) page.behaviour->hover(context, canvas, x, y);
    const bool reacts = lessonRowReactsAt(page, context, x, y) ||
                        (page.behaviour && page.behaviour->reactsAt && page.behaviour->reactsAt(context, x, y));
    if (reacts) context.host.setPointer(PointerShape::Hand);
}

// Destroys the page's answer boxes when they are on screen (the page's teardown).
void destroyLessonPageBoxes(LessonPageBoxes& boxes, Host& host);

// Pieces the behaviours use too.
void drawPageText(Canvas& canvas, const PageText& text);
void drawLessonBox(Host& host, Canvas& canvas, const LessonBox& box);
// The word on its button in topic `topic`'s colours.
void drawClickWord(Canvas& canvas, const ClickWord& word, bool highlighted, int topic);
// A word a behaviour draws and highlights itself, as a button like the click words.
void redrawWord(Canvas& canvas, int topic, Point at, const char* text, bool highlighted);

}  // namespace numira
