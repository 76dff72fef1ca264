#include "ui/lesson_page.h"

#include "ui/bitmap_drawing.h"
#include "ui/coloured_runs.h"
#include "ui/math_text.h"
#include "ui/topic_page_frame.h"

namespace numira {
namespace {

TopicPageSettings frameSettings(const LessonPage& page, const PageContext& context) {
    return {page.topic,
            page.section,
            page.subPage,
            context.subPageCount,
            {page.navigation.back, page.navigation.forward},
            page.navigation.previousSubPage,
            page.navigation.nextSubPage,
            page.navigation.sections,
            context.openedSectionsOf(page.topic)};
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
            canvas.selectBrush(StockBrush::White);
            break;
    }
}

// The rectangle a word's text covers (inside its frame, if it has one).
Rect wordBackground(const Canvas& canvas, const ClickWord& word) {
    if (word.frame) return {word.frame->left + 1, word.frame->top + 1, word.frame->right - 1, word.frame->bottom - 1};
    return Rect::fromSize(word.text.x, word.text.y, canvas.textWidth(word.label), kPageLineHeight);
}

}  // namespace

void drawPageText(Canvas& canvas, const PageText& text) {
    canvas.setBackgroundMode(text.background);
    canvas.setTextColor(text.colour);
    if (text.font != PageFont::Regular) canvas.selectFont(text.font);
    const bool asLine = text.kind == TextKind::Line;
    const ColouredRunLayout layout = layoutColouredRuns(canvas, text.box, text.text, text.align, asLine);
    if (asLine)
        canvas.textOut(text.box.left, text.box.top, layout.plain);
    else
        canvas.drawText(text.box, layout.plain, text.align);
    for (const ColouredRun& run : layout.runs) {
        canvas.setTextColor(run.colour);
        canvas.textOut(run.at.x, run.at.y, run.text);
    }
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

void drawClickWord(Canvas& canvas, const ClickWord& word, bool highlighted) {
    // The background first: antialiased text drawn over itself would grow bolder.
    canvas.fillRect(wordBackground(canvas, word), kWhite);
    if (word.frame) {
        canvas.selectBrush(StockBrush::Hollow);
        canvas.rectangle(*word.frame);
        canvas.selectBrush(StockBrush::White);
    }
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(highlighted ? word.highlight : kBlack);
    canvas.textOut(word.text.x, word.text.y, word.label);
    canvas.setTextColor(kBlack);
}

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
    for (const ClickWord& word : page.clickWords) drawClickWord(canvas, word, false);
}

void createLessonPageBoxes(const LessonPage& page, PageContext& context) {
    if (context.boxes.created || page.answerBoxes.empty()) return;
    context.boxes.handles.clear();
    for (const PageAnswerBox& box : page.answerBoxes)
        context.boxes.handles.push_back(context.host.createEditBox(box.box, box.border, box.longestAnswer, box.align));
    context.boxes.created = true;
}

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
    for (const ClickWord& word : page.clickWords) drawClickWord(canvas, word, word.highlightedAt(x, y));
}

void destroyLessonPageBoxes(LessonPageBoxes& boxes, Host& host) {
    if (!boxes.created) return;
    for (EditBoxId& handle : boxes.handles) {
        if (handle != kNoEditBox) host.destroyEditBox(handle);
        handle = kNoEditBox;
    }
    boxes.created = false;
}

}  // namespace numira
