/*
 * Paints a lesson row, lights its words under the pointer, answers hit tests and manages its
 * answer boxes, all from the page's tables. The frame around the row is handed to the topic-page
 * functions, with settings rebuilt from the page and context on each call. Drawing helpers share
 * one canvas and put back the colour, font or brush they change, because the next helper relies on
 * it. The box handles in the context run parallel to the page's answer boxes from creation until
 * teardown.
 */
#include "ui/lesson_page.h"

#include <algorithm>
#include <string_view>

#include "ui/bitmap_drawing.h"
#include "ui/coloured_runs.h"
#include "ui/math_text.h"
#include "ui/palette.h"
#include "ui/topic_page_frame.h"

namespace numira {
namespace {

// Paint, hover, hit test and click all take their settings from here, so the frame drawn and the
// frame that reacts agree on the targets.
TopicPageSettings frameSettings(const LessonPage& page, const PageContext& context) {
    return {page.topic,
            page.section,
            page.subPage,
            context.subPageCount,
            {page.navigation.back, page.navigation.forward},
            page.navigation.previousSubPage,
            page.navigation.nextSubPage,
            page.navigation.sections,
            context.openedSectionsOf(page.topic),
            context.hoverLights};
}

void drawShape(Canvas& canvas, const PageShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Line:
            canvas.moveTo(shape.box.left, shape.box.top);
            canvas.lineTo(shape.box.right, shape.box.bottom);
            break;
        case ShapeKind::Rectangle:
            canvas.selectBrush(StockBrush::White);
            canvas.rectangle(shape.box);
            break;
        case ShapeKind::HollowEllipse:
            canvas.selectBrush(StockBrush::Hollow);
            canvas.ellipse(shape.box);
            // White goes back in so that a shape drawn later is not left unfilled by the hollow
            // brush.
            canvas.selectBrush(StockBrush::White);
            break;
    }
}

// The button's margins around its word (the side's in the header).
constexpr int kButtonSidePadding = kWordButtonSidePadding;
constexpr int kButtonTopPadding = 1;
constexpr int kButtonBottomPadding = 2;

// The smallest rectangle holding both. Sides 100 to 171 and 96 to 164 give 96 to 171; a gap
// between the two would be covered as well.
Rect boundingUnion(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The button with the word on it, the background cleared first: antialiased edges
// and text drawn over themselves would grow bolder.
void drawWordButton(Canvas& canvas, const Rect& button, Point at, const char* text, Rgb colour, int topic) {
    canvas.fillRect(button, kWhite);
    canvas.roundedButton(button, palette::buttonFill(topic), palette::buttonFrame(topic));
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(colour);
    canvas.textOut(at.x, at.y, text);
    canvas.setTextColor(kBlack);
}

}  // namespace

void drawPageText(Canvas& canvas, const PageText& text) {
    canvas.setBackgroundMode(text.background);
    canvas.setTextColor(text.colour);
    if (text.font != PageFont::Regular) canvas.selectFont(text.font);
    const bool asLine = text.kind == TextKind::Line;
    // Most texts hold no run: they are drawn as they stand, with no layout to make.
    const bool coloured = hasColouredRuns(text.text);
    // The font has to be selected before this, since the layout measures widths in the canvas's
    // current font. Without runs the layout stays empty and the loop over its runs draws nothing.
    const ColouredRunLayout layout =
        coloured ? layoutColouredRuns(canvas, text.box, text.text, text.align, asLine) : ColouredRunLayout{};
    const std::string_view plain = coloured ? std::string_view(layout.plain) : std::string_view(text.text);
    if (asLine)
        canvas.textOut(text.box.left, text.box.top, plain);
    else
        canvas.drawText(text.box, plain, text.align);
    // Run positions are already canvas coordinates, so each is written straight into the blanks
    // the plain text left, in its own colour.
    for (const ColouredRun& run : layout.runs) {
        canvas.setTextColor(run.colour);
        canvas.textOut(run.at.x, run.at.y, run.text);
    }
    // Back to the regular font, black and transparent, the state that texts, formulas and words
    // drawn next start from.
    if (text.font != PageFont::Regular) canvas.selectFont(PageFont::Regular);
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
}

void drawLessonBox(Host& host, Canvas& canvas, const LessonBox& box) {
    canvas.selectBrush(StockBrush::LightGrey);
    canvas.selectPen(StockPen::Black);
    canvas.roundRect(box.panel, 50, 50);
    canvas.selectBrush(StockBrush::White);
    drawBitmapFile(host, canvas, box.book.x, box.book.y, kLessonBookPicture);
}

// The width follows the measured word, so the font selected now must be the one the word is drawn
// in. A word 60 pixels wide at x = 100 gets a button from 96 to 164.
Rect wordButton(const Canvas& canvas, Point at, std::string_view text) {
    return {at.x - kButtonSidePadding, at.y - kButtonTopPadding, at.x + canvas.textWidth(text) + kButtonSidePadding,
            at.y + kPageLineHeight + kButtonBottomPadding};
}

Rect clickWordButton(const Canvas& canvas, const ClickWord& word) {
    return word.frame ? *word.frame : wordButton(canvas, word.text, word.label);
}

Rect clickWordArea(const Canvas& canvas, const ClickWord& word) {
    return boundingUnion(word.hot, clickWordButton(canvas, word));
}

void drawClickWord(Canvas& canvas, const ClickWord& word, bool highlighted, int topic) {
    drawWordButton(canvas, clickWordButton(canvas, word), word.text, word.label, highlighted ? word.highlight : kBlack,
                   topic);
}

void redrawWord(Canvas& canvas, int topic, Point at, const char* text, bool highlighted) {
    drawWordButton(canvas, wordButton(canvas, at, text), at, text, highlighted ? kRed : kBlack, topic);
}

// Later items cover earlier ones, so the click words end up on top of the row. They are painted in
// their normal look; a following hover lights the one under the pointer.
void paintLessonRow(const LessonPage& page, PageContext& context, Canvas& canvas) {
    Host& host = context.host;
    paintTopicPageFrame(host, canvas, frameSettings(page, context));
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (const LessonBox& box : page.lessonBoxes) drawLessonBox(host, canvas, box);
    for (const PageShape& shape : page.shapes) drawShape(canvas, shape);
    for (const PagePicture& picture : page.pictures)
        drawBitmapFile(host, canvas, picture.at.x, picture.at.y, picture.path);
    for (const PageText& text : page.texts) drawPageText(canvas, text);
    for (const PageFormula& formula : page.formulas) {
        canvas.setTextColor(formula.colour);
        drawFormula(canvas, formula.at.x, formula.at.y, formula.formula);
        canvas.setTextColor(kBlack);
    }
    for (const ClickWord& word : page.clickWords) drawClickWord(canvas, word, false, page.topic);
}

void createLessonPageBoxes(const LessonPage& page, PageContext& context) {
    // The created flag makes repeated paints harmless: the boxes, and what was typed in them, are
    // not made anew. A page without answer boxes leaves the flag unset.
    if (context.boxes.created || page.answerBoxes.empty()) return;
    context.boxes.handles.clear();
    // Each handle is pushed in table order, whatever createEditBox returns, so handle i belongs to
    // answer box i. lessonCheckPointFor depends on that.
    for (const PageAnswerBox& box : page.answerBoxes)
        context.boxes.handles.push_back(context.host.createEditBox(box.box, box.border, box.longestAnswer, box.align));
    context.boxes.created = true;
}

// Only looks up the target and moves nowhere. clickLessonPage asks this first, so that it can
// destroy the boxes before clickLessonFrame changes the screen.
std::optional<ScreenId> lessonFrameTarget(const LessonPage& page, const PageContext& context, ScreenId current, int x,
                                          int y) {
    return topicFrameTarget(frameSettings(page, context), current, x, y);
}

void clickLessonFrame(const LessonPage& page, PageContext& context, int x, int y) {
    clickTopicFrame(context.navigator, frameSettings(page, context), x, y);
}

void hoverLessonRow(const LessonPage& page, PageContext& context, Canvas& canvas, int x, int y) {
    Host& host = context.host;
    const TopicPageSettings settings = frameSettings(page, context);
    if (page.hoverSubPageButtons)
        lessonPageHover(host, canvas, settings, x, y);
    else
        hoverBarAndSectionButtons(host, canvas, settings, x, y);
    // Click word i is the page's highlight kTopicFrameLights + i.
    for (std::size_t index = 0; index < page.clickWords.size(); ++index) {
        // The button is tested beside the word's own hover area because its padding or frame can
        // reach outside that area.
        const ClickWord& word = page.clickWords[index];
        const bool highlighted = word.highlightedAt(x, y) || clickWordButton(canvas, word).contains(x, y);
        // The offset keeps the words' lights clear of the frame's. With no lights kept,
        // needsDrawing is true and the word is redrawn on each move.
        if (needsDrawing(context.hoverLights, kTopicFrameLights + index, highlighted))
            drawClickWord(canvas, word, highlighted, page.topic);
    }
}

bool lessonRowReactsAt(const LessonPage& page, const PageContext& context, int x, int y) {
    // The canvas is needed only for measuring, as a word's button is as wide as its text.
    const Canvas& canvas = context.host.directCanvas();
    for (const ClickWord& word : page.clickWords)
        if (clickWordArea(canvas, word).contains(x, y)) return true;
    return topicFrameHit(frameSettings(page, context), x, y);
}

std::optional<Point> lessonCheckPointFor(const LessonPage& page, const PageContext& context, EditBoxId box) {
    const auto& handles = context.boxes.handles;
    const auto found = std::find(handles.begin(), handles.end(), box);
    // Destroyed boxes leave kNoEditBox in the list, so that value could be found there and has to
    // be turned away explicitly.
    if (box == kNoEditBox || found == handles.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(found - handles.begin());
    // The handles belong to the context, not to the page passed in, so the index is checked before
    // it is used on this page's table.
    if (index >= page.answerBoxes.size()) return std::nullopt;
    const Rect& typedIn = page.answerBoxes[index].box;
    const ClickWord* chosen = nullptr;
    for (const ClickWord& word : page.clickWords) {
        // Compares the characters, not the pointers, so a label spelled out in a page's table
        // counts as well.
        if (std::string_view(word.label) != kCheckWordLabel) continue;
        chosen = &word;
        // Stops at the first check word reaching below the box's top. For a top of 100 and check
        // words with bottoms 60 and 130, the second is chosen; for a top of 200 neither stops the
        // loop and the last one stays.
        if (word.hot.bottom > typedIn.top) break;
    }
    if (!chosen) return std::nullopt;
    return hotAreaMiddle(chosen->hot);
}

bool isLessonPageBox(const PageContext& context, EditBoxId box) {
    const auto& handles = context.boxes.handles;
    return box != kNoEditBox && std::find(handles.begin(), handles.end(), box) != handles.end();
}

// Does nothing unless boxes were created, so it may be called twice. The handles are blanked but
// stay in the list until the next creation clears it; meanwhile an old handle no longer matches.
void destroyLessonPageBoxes(LessonPageBoxes& boxes, Host& host) {
    if (!boxes.created) return;
    for (EditBoxId& handle : boxes.handles) {
        if (handle != kNoEditBox) host.destroyEditBox(handle);
        handle = kNoEditBox;
    }
    boxes.created = false;
}

}  // namespace numira
