// The exercise-set frame: painting, hover, the click steps, checking, help and the
// solution panel.
#include "exercises/exercise_frame.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "ui/verdict.h"
#include "ui/bitmap_drawing.h"
#include "ui/captions.h"
#include "ui/lesson_page.h"
#include "ui/math_text.h"
#include "ui/topic_page_frame.h"

namespace numira {
namespace {

constexpr const char* kHelpNormal = "bmp/su/helpn.bmp";
constexpr const char* kHelpHighlighted = "bmp/su/helpa.bmp";
constexpr const char* kQuestionMark = "bmp/su/otaznik.bmp";
// Indexed by ExerciseSlot::result.
constexpr std::array<const char*, 3> kResultIcons{"bmp/su/neries.bmp", "bmp/su/ano.bmp", "bmp/su/nie.bmp"};

constexpr int kSelectorTop = 60;
constexpr int kStatusIconTop = 112;
constexpr int kPointsTop = 140;
// Offsets from the left edge of the exercise's column: for a column at x = 10 the two marks stand
// at 46 and 64, inside the cell that ends at 79.
constexpr int kQuestionMarkOffset = 36;
constexpr int kSecondQuestionMarkOffset = 54;
constexpr int kCellWidth = 69;  // the cell covers x(i)..x(i) + 69
// The two bottoms are the last rows covered, as they go into Rect::inclusive.
constexpr int kStatusCellBottom = 160;
constexpr int kQuestionMarkCellBottom = 133;
// Taken off on both sides, so the text is 20 narrower than its panel.
constexpr int kPanelTextInset = 10;
// Dark green on the panel's light grey: a contrast of 4.8:1, enough for children's
// reading (the program's brighter green would give 2.8:1).
constexpr Rgb kPanelTextColor{0, 88, 0};

// Painting, hovering, hit testing and clicking all take their settings from here, so they agree on
// the frame's buttons. The opened sections are read anew at each call. The 4 is the exercise
// page's section.
TopicPageSettings frameSettings(const ExercisePage& page, const PageContext& context) {
    return {page.topic,
            4,
            0,
            0,
            NavTargets{page.back, page.forward},
            std::nullopt,
            std::nullopt,
            {},
            context.openedSectionsOf(page.topic),
            context.hoverLights};
}

// An ExerciseScreen is built anew for each event, so whatever must last from one event to the next
// is written through this reference.
ExercisePageState& stateOf(ExerciseScreen& screen) { return screen.exercises.page(screen.page.topic); }

// The "Skontroluj" button: a framed click word.
constexpr ClickWord kCheckWord{kCheckWordLabel, kCheckText, kCheckButton, 0, kCheckFrame};

// Exercises count from 1 and the arrays from 0, so exercise 1 is index 0. Callers make sure that
// an exercise is selected or defined before they come here.
std::size_t indexOf(int exercise) {
    assert(exercise >= 1 && exercise <= kMaxExercisesPerPage);
    return static_cast<std::size_t>(exercise - 1);
}

// A number outside 1..count, such as 0, means that no exercise is selected; the check button, the
// help and the room's steps then do nothing.
bool isSelected(const ExercisePageState& state, const ExercisePage& page) {
    return state.currentExercise >= 1 && state.currentExercise <= exerciseCount(page.topic);
}

// The set may be shorter than exerciseCount() for the topic, so a selected exercise can lack a
// definition. Callers must handle nullptr.
const ExerciseDefinition* definitionOf(std::span<const ExerciseDefinition> exercises, int exercise) {
    if (exercise < 1) return nullptr;
    if (exercise > static_cast<int>(exercises.size())) return nullptr;
    return &exercises[static_cast<std::size_t>(exercise - 1)];
}

// Whether every line of the text fits the width in the selected font (blanks at a
// line's end show nothing and may fall outside).
bool linesFit(const Canvas& canvas, std::string_view text, int width) {
    // Takes one line per round. For "ab\ncd" the first round removes three characters with the
    // line break; in the second, min keeps the removal at the two that are left.
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (canvas.textWidth(line) > width) return false;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return true;
}

// The words of a line that does not fit broken into lines that do, at blanks.
void wrapLine(const Canvas& canvas, std::string_view line, int width, std::string& out) {
    // Greedy: a word joins the current line while the result fits, otherwise the line is written
    // out and the word starts the next. If "aa bb" fits and "aa bb cc" does not, the output is "aa
    // bb\ncc". A single word wider than the panel stays whole on its own line. Two blanks in a row
    // give an empty word, which keeps the spacing inside a line, while blanks at a line's start
    // are dropped. No line break follows the last line.
    std::string current;
    std::size_t start = 0;
    // The last word sets start to size + 1, which ends the loop; a start equal to the size is
    // still a valid position for find and substr.
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view word = line.substr(start, end - start);
        std::string longer = current.empty() ? std::string(word) : current + ' ' + std::string(word);
        if (!current.empty() && canvas.textWidth(longer) > width) {
            out += current + '\n';
            current = std::string(word);
        } else {
            current = std::move(longer);
        }
        start = end + 1;
    }
    out += current;
}

// The text as the panel shows it, and its font and rectangle.
struct PanelLayout {
    Rect box;
    std::string text;
    PageFont font = PageFont::Regular;
};

// The shared panel shows the text as it is written (the narrow cut where a line
// would be cut); an exercise's own panel wraps it to its width and takes its height.
PanelLayout layoutPanel(Canvas& canvas, const SolutionPanel& shared, const ExerciseDefinition* exercise,
                        const char* text) {
    // A missing text becomes an empty one, since a std::string must not be built from a null
    // pointer.
    PanelLayout layout{solutionPanelRect(shared), text ? text : "", PageFont::Regular};
    // textWidth measures in the selected font, so the font has to be set before any line is
    // measured.
    canvas.selectFont(PageFont::Regular);
    // The shared panel keeps its fixed rectangle whatever the text's length; only the font can
    // change here.
    if (!exercise || exercise->panel.width == 0) {
        if (!linesFit(canvas, layout.text, layout.box.width() - 2 * kPanelTextInset)) layout.font = PageFont::Narrow;
        return layout;
    }
    const PanelPlace& place = exercise->panel;
    const int textWidth = place.width - 2 * kPanelTextInset;
    std::string wrapped;
    int lines = 0;
    std::string_view rest = layout.text;
    // Works line by line so that the text's own line breaks survive. A line that fits is copied
    // with its inner and leading blanks, which keeps columns lined up; only a line that is too
    // long goes through wrapLine().
    while (true) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (canvas.textWidth(line) <= textWidth)
            wrapped += line;
        else
            wrapLine(canvas, line, textWidth, wrapped);
        // The last line has no line break after it, so the loop ends before one is added.
        if (end >= rest.size()) break;
        wrapped += '\n';
        rest.remove_prefix(end + 1);
    }
    while (!wrapped.empty() && wrapped.back() == '\n') wrapped.pop_back();
    // Blank lines the text starts with only pushed it down in the fixed panel.
    wrapped.erase(0, std::min(wrapped.find_first_not_of('\n'), wrapped.size()));
    // Counts line breaks, one fewer than the lines: two breaks make three lines, and a height of
    // three line heights plus 20 for the insets. An empty text still gets the height of one line.
    for (char c : wrapped) lines += c == '\n';
    layout.text = std::move(wrapped);
    layout.box = Rect::fromSize(place.x, place.y, place.width, (lines + 1) * kPageLineHeight + 2 * kPanelTextInset);
    return layout;
}

// Changes the font, brush, pen, colour and background mode and leaves them so. The page's paint
// therefore draws the panel last, and showSolutionPanel() restores the canvas afterwards.
void drawPanel(Canvas& canvas, const PanelLayout& layout) {
    const Rect& box = layout.box;
    canvas.selectBrush(StockBrush::LightGrey);
    canvas.selectPen(StockPen::Black);
    canvas.rectangle(box);
    canvas.setTextColor(kPanelTextColor);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    // The same inset that layoutPanel() subtracted when measuring, so lines broken there have the
    // same width available here.
    const Rect textBox{box.left + kPanelTextInset, box.top + kPanelTextInset, box.right - kPanelTextInset,
                       box.bottom - kPanelTextInset};
    // One font for the whole text keeps its columns of blanks lined up.
    canvas.selectFont(layout.font);
    canvas.drawText(textBox, layout.text);
}

// Drawing outside a paint starts from a fresh context's state; leave it that way.
void restoreFreshState(Canvas& canvas) {
    canvas.selectFont(PageFont::Regular);
    canvas.selectBrush(StockBrush::White);
    canvas.selectPen(StockPen::Black);
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
}

void drawStatusCell(Host& host, Canvas& canvas, const ExerciseSlot& slot, int exercise) {
    const int x = exerciseColumn(exercise);
    // A result without an icon falls back to the first one instead of reading past the array.
    drawBitmapFile(host, canvas, x, kStatusIconTop, kResultIcons[slot.result < kResultIcons.size() ? slot.result : 0]);
    // The two tests are independent, so a help level that reaches both thresholds shows two
    // question marks side by side.
    if (slot.helpLevel >= kHelpHint)
        drawBitmapFile(host, canvas, x + kQuestionMarkOffset, kStatusIconTop, kQuestionMark);
    if (slot.helpLevel >= kHelpSolution)
        drawBitmapFile(host, canvas, x + kSecondQuestionMarkOffset, kStatusIconTop, kQuestionMark);
    canvas.textOut(x, kPointsTop, std::to_string(slot.points));
}

// Later steps draw over earlier ones: the statement, the definition's figures, the room's figures,
// the figure texts and then the formulas.
void drawExercise(ExerciseScreen& screen, Canvas& canvas, int number, const ExerciseDefinition& exercise) {
    canvas.setTextColor(kBlack);
    canvas.drawText(kStatementArea, exercise.statement);
    if (exercise.drawFigures) exercise.drawFigures(screen.context.host, canvas);
    screen.steps.drawFigures(number, canvas);
    // The figure steps may have changed the colour and the background mode, so both are set again
    // for the texts.
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    for (const FigureText& text : exercise.figureTexts) canvas.textOut(text.x, text.y, text.text);
    for (const PageFormula& formula : exercise.formulas) {
        canvas.setTextColor(formula.colour);
        drawFormula(canvas, formula.at.x, formula.at.y, formula.formula);
    }
    // Each formula brings its own colour, so black is put back for whatever is drawn next.
    canvas.setTextColor(kBlack);
}

void drawPointsLine(ExerciseScreen& screen, Canvas& canvas) {
    const int topic = screen.page.topic;
    canvas.setTextColor(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.textOut(kPointsLinePlace.x, kPointsLinePlace.y,
                   pointsLine(topicPoints(screen.exercises.results, topic), topicMaxPoints(topic), screen.storedBest));
}

// The picture depends on the slot's mark, the selection and the pointer, so a change in any of
// them needs this button drawn again.
void drawSelector(ExerciseScreen& screen, Canvas& canvas, int exercise, bool highlighted) {
    const ExercisePageState& state = stateOf(screen);
    drawBitmapFile(screen.context.host, canvas, exerciseColumn(exercise), kSelectorTop,
                   selectorPicture(exercise, screen.exercises.results.slot(screen.page.topic, exercise),
                                   state.currentExercise == exercise, highlighted));
}

// The row of the selector buttons: a selection or a result changes their looks.
constexpr Rect kSelectorRow = Rect::inclusive(10, 60, 10 + 84 * (kMaxExercisesPerPage - 1) + 69, 102);

// Box ids are stored in the definition's order, which is the order in which checkExercise() reads
// the answers. A definition must not have more than kMaxBoxesPerExercise boxes.
void createBoxes(Host& host, ExercisePageState& state, int exercise, const ExerciseDefinition& definition) {
    assert(definition.boxes.size() <= static_cast<std::size_t>(kMaxBoxesPerExercise));
    ExerciseBoxes& boxes = state.answerBoxes[indexOf(exercise)];
    std::size_t slot = 0;
    for (const AnswerBoxPlace& place : definition.boxes)
        boxes[slot++] = host.createEditBox(Rect::fromSize(place.x, place.y, place.width, place.height), place.border,
                                           place.longestAnswer ? place.longestAnswer : "", place.align);
    // Set even for a definition without boxes; it stops later paints from creating the boxes a
    // second time, until destroyAnswerBoxes() clears it.
    state.boxesCreated[indexOf(exercise)] = 1;
}

// Any value other than Hint and Solution leaves the screen and the panel state as they are.
void showPanelFor(ExerciseScreen& screen, int exercise, PanelToShow show) {
    const int topic = screen.page.topic;
    if (show == PanelToShow::Hint) showSolutionPanel(screen, panelCode(topic, exercise, PanelKind::Hint));
    if (show == PanelToShow::Solution) showSolutionPanel(screen, panelCode(topic, exercise, PanelKind::Solution));
}

}  // namespace

// The best is never shown lower than the current points, even before a new best is stored: 12 of
// 40 points with a stored best of 9 give "Body: 12 / 40 · najlepšie 12".
std::string pointsLine(int points, int maximum, int storedBest) {
    return "Body: " + std::to_string(points) + " / " + std::to_string(maximum) + " · najlepšie " +
           std::to_string(std::max(points, storedBest));
}

// The name is put together from number, look and mark: exercise 3, selected, with the mark at
// index 1 gives "bmp/su/3sr.bmp". Being selected wins over being highlighted. A new mark needs an
// entry in kMarks at its own index.
std::string selectorPicture(int exercise, ExerciseSlot slot, bool selected, bool highlighted) {
    static constexpr std::array<const char*, 4> kMarks{"", "r", "h", "f"};  // by ExerciseMark
    const char* look = selected ? "s" : highlighted ? "a" : "n";
    return "bmp/su/" + std::to_string(exercise) + look + kMarks[static_cast<std::size_t>(exerciseMark(slot))] + ".bmp";
}

// Runs the same layout as the drawing, so the rectangle matches the panel on screen. It needs a
// canvas to measure the text and changes that canvas's selected font.
Rect exercisePanelRect(Canvas& canvas, const SolutionPanel& shared, const ExerciseDefinition* exercise,
                       const char* text) {
    return layoutPanel(canvas, shared, exercise, text).box;
}

Rect solutionPanelRect(const SolutionPanel& panel) {
    return Rect::fromSize(panel.x, panel.y, panel.width, panel.height);
}

// A code holds topic, exercise and kind as decimal digits: 231 is topic 2, exercise 3, kind 1, the
// hint. One digit for the exercise limits the scheme to 9 exercises per topic. The result is
// nullptr for another topic, an undefined exercise, an unknown kind or a text that the definition
// leaves out; layoutPanel() shows that as an empty panel.
const char* panelText(const ExercisePage& page, std::span<const ExerciseDefinition> exercises, int code) {
    if (code / 100 != page.topic) return nullptr;
    const ExerciseDefinition* definition = definitionOf(exercises, code / 10 % 10);
    if (!definition) return nullptr;
    switch (code % 10) {
        case static_cast<int>(PanelKind::Hint): return definition->hint;
        case static_cast<int>(PanelKind::Solution): return definition->solution;
        default: return nullptr;
    }
}

// Leaves out the part of the cell that an open panel covers: with the cell starting at 112 and a
// panel over it whose top is at 140, the area ends at 140.
Rect statusCellRepaintArea(int exercise, const ExercisePageState& state, const Rect& panelRect) {
    const int x = exerciseColumn(exercise);
    const Rect cell = Rect::inclusive(x, kStatusIconTop, x + kCellWidth, kStatusCellBottom);
    if (state.panelShown && cell.right > panelRect.left && cell.left < panelRect.right && cell.bottom > panelRect.top)
        return {cell.left, cell.top, cell.right, panelRect.top};
    return cell;
}

// Rebuilds the whole page from the stored state, so it can run at any time and as often as needed.
// Besides drawing, it creates the edit boxes of the selected exercise.
void paintExercisePage(ExerciseScreen& screen, Canvas& canvas) {
    const ExercisePage& page = screen.page;
    Host& host = screen.context.host;
    ExercisePageState& state = stateOf(screen);
    const int count = exerciseCount(page.topic);

    paintTopicPageFrame(host, canvas, frameSettings(page, screen.context));
    // A paint does not know where the pointer is, so it draws the normal look; the next mouse
    // movement highlights again.
    for (int exercise = 1; exercise <= count; ++exercise) drawSelector(screen, canvas, exercise, false);
    drawBitmapFile(host, canvas, kHelpButtonPicture.x, kHelpButtonPicture.y, kHelpNormal);

    canvas.setTextColor(kBlack);
    // The points in the status cells are drawn with a filled background; drawPointsLine() switches
    // to transparent by itself.
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    for (int exercise = 1; exercise <= count; ++exercise)
        drawStatusCell(host, canvas, screen.exercises.results.slot(page.topic, exercise), exercise);
    drawPointsLine(screen, canvas);

    canvas.setBackgroundMode(BackgroundMode::Transparent);
    if (isSelected(state, page)) {
        const int exercise = state.currentExercise;
        if (const ExerciseDefinition* definition = definitionOf(screen.definitions, exercise)) {
            drawExercise(screen, canvas, exercise, *definition);
            // Boxes are made here and not in the click: selecting an exercise destroys the old
            // ones and asks for a repaint, which then creates empty ones. The flag keeps the
            // boxes, and what was typed in them, through further paints.
            if (!state.boxesCreated[indexOf(exercise)]) createBoxes(host, state, exercise, *definition);
        }
        // The exercise's figures may have left another pen selected.
        canvas.selectPen(StockPen::Black);
        drawClickWord(canvas, kCheckWord, false, page.topic);
    }
    // Drawn after everything else so that it lies on top. Just the code is stored, so the text and
    // the layout are worked out again from it.
    if (state.panelShown) {
        const int code = state.shownPanelCode;
        drawPanel(canvas, layoutPanel(canvas, screen.exercises.panel, definitionOf(screen.definitions, code / 10 % 10),
                                      panelText(page, screen.definitions, code)));
    }
}

// Draws straight to the window without a repaint. Which button was highlighted before is not
// remembered, so each movement redraws the buttons in their present look, which also removes an
// old highlight.
void hoverExercisePage(ExerciseScreen& screen, int x, int y) {
    const ExercisePage& page = screen.page;
    Host& host = screen.context.host;
    Canvas& canvas = host.directCanvas();
    const ExercisePageState& state = stateOf(screen);
    if (isSelected(state, page)) {
        drawClickWord(canvas, kCheckWord, kCheckButton.contains(x, y), page.topic);
        screen.steps.hover(state.currentExercise, canvas, x, y);
        // The click word and the room's step may leave other colours and fonts, and the drawing
        // below uses the same canvas.
        restoreFreshState(canvas);
    }
    // A panel in the band of the buttons lies over them: they are not drawn over it.
    const auto underPanel = [&](const Rect& button) {
        // The stored rectangle counts only while the panel is shown; after closing it keeps its
        // old value.
        return state.panelShown && !button.intersected(state.shownPanelRect).isEmpty();
    };
    for (int exercise = 1; exercise <= exerciseCount(page.topic); ++exercise) {
        if (underPanel(selectorButton(exercise))) continue;
        drawSelector(screen, canvas, exercise, selectorButton(exercise).contains(x, y));
    }
    drawBitmapFile(host, canvas, kHelpButtonPicture.x, kHelpButtonPicture.y,
                   kHelpButton.contains(x, y) ? kHelpHighlighted : kHelpNormal);
    hoverBarAndSectionButtons(host, canvas, frameSettings(page, screen.context), x, y);
    // Sets the hand but never the arrow, which is already in place before a screen's hover runs.
    if (exercisePageReactsAt(screen, x, y)) host.setPointer(PointerShape::Hand);
}

// The check button and the room's extra controls count only while an exercise is selected, as in
// clickExercisePage(). A new click target has to be added in both functions.
bool exercisePageReactsAt(ExerciseScreen& screen, int x, int y) {
    const ExercisePageState& state = stateOf(screen);
    if (isSelected(state, screen.page) &&
        (kCheckButton.contains(x, y) || screen.steps.reactsAt(state.currentExercise, x, y)))
        return true;
    if (kHelpButton.contains(x, y)) return true;
    for (int exercise = 1; exercise <= exerciseCount(screen.page.topic); ++exercise)
        if (selectorButton(exercise).contains(x, y)) return true;
    return topicFrameHit(frameSettings(screen.page, screen.context), x, y);
}

// The middle of the check button, with right and bottom taken as exclusive: edges 100 and 151 give
// (100 + 151 - 1) / 2 = 125. Enter is then handled as a click at that point and takes the same
// path as the mouse.
std::optional<Point> exerciseCheckPointFor(ExerciseScreen& screen) {
    if (!isSelected(stateOf(screen), screen.page)) return std::nullopt;
    return Point{(kCheckButton.left + kCheckButton.right - 1) / 2, (kCheckButton.top + kCheckButton.bottom - 1) / 2};
}

// The steps run one after another without an early return, so their order matters: the room's
// step, closing the panel, checking, help, selecting, and last the frame's buttons, which may
// leave the page.
void clickExercisePage(ExerciseScreen& screen, int x, int y) {
    const ExercisePage& page = screen.page;
    Host& host = screen.context.host;
    ExercisePageState& state = stateOf(screen);
    if (isSelected(state, page)) screen.steps.beforeClick(state.currentExercise, x, y);

    const bool onHelp = kHelpButton.contains(x, y);
    // A click anywhere but on the help button closes an open panel. This must come before the
    // check, which may open a new panel that would otherwise be closed in the same click.
    if (!onHelp && state.panelShown) {
        host.invalidate(state.shownPanelRect, false);
        state.panelShown = 0;
    }
    if (kCheckButton.contains(x, y) && isSelected(state, page)) checkExercise(screen, state.currentExercise);
    // While a panel is open the help button does nothing, so a second help step needs a click
    // elsewhere first.
    if (onHelp && !state.panelShown && isSelected(state, page)) helpStep(screen, state.currentExercise);
    for (int exercise = 1; exercise <= exerciseCount(page.topic); ++exercise) {
        if (!selectorButton(exercise).contains(x, y)) continue;
        // Selecting the exercise already selected also gives it fresh, empty boxes.
        destroyAnswerBoxes(state, host);
        state.currentExercise = static_cast<std::uint8_t>(exercise);
        // The repaint of the statement area draws the new exercise and creates its boxes.
        host.invalidate(kStatementArea, false);
        // The whole row, because both the button selected before and the new one change their
        // looks.
        host.invalidate(kSelectorRow, false);
    }
    const TopicPageSettings settings = frameSettings(page, screen.context);
    if (topicFrameHit(settings, x, y)) {
        // Edit boxes are controls of the host and not part of the picture, so they have to go
        // before another page appears. The selected exercise is not cleared here.
        destroyAnswerBoxes(state, host);
        clickTopicFrame(screen.context.navigator, settings, x, y);
    }
}

// Draws the panel at once and records it. The paint needs the code to draw it again, while
// hovering and closing need the rectangle, whose height may depend on the text.
void showSolutionPanel(ExerciseScreen& screen, int code) {
    ExercisePageState& state = stateOf(screen);
    Canvas& canvas = screen.context.host.directCanvas();
    const PanelLayout layout =
        layoutPanel(canvas, screen.exercises.panel, definitionOf(screen.definitions, code / 10 % 10),
                    panelText(screen.page, screen.definitions, code));
    drawPanel(canvas, layout);
    state.shownPanelRect = layout.box;
    restoreFreshState(canvas);
    state.shownPanelCode = code;
    state.panelShown = 1;
}

// Judges the typed answers, shows the verdict, and then updates the slot and the parts of the page
// that depend on it.
void checkExercise(ExerciseScreen& screen, int exercise) {
    Host& host = screen.context.host;
    ExercisePageState& state = stateOf(screen);
    ExerciseSlot& slot = screen.exercises.results.slot(screen.page.topic, exercise);
    const ExerciseDefinition* definition = definitionOf(screen.definitions, exercise);
    // Without a definition, or once the slot takes no more answers, the click has no effect and no
    // verdict appears.
    if (!definition || !acceptsAnswer(slot)) return;

    // Answers start empty, so a box that does not exist is judged like one left blank.
    std::array<std::string, kMaxBoxesPerExercise> answers;
    const ExerciseBoxes& boxes = state.answerBoxes[indexOf(exercise)];
    const std::size_t boxCount = definition->boxes.size();
    // The host gives at most the first 11 characters of each box.
    for (std::size_t box = 0; box < boxCount; ++box)
        if (boxes[box] != kNoEditBox) answers[box] = host.editBoxText(boxes[box]);
    const std::span<const std::string> typed(answers.data(), boxCount);
    // The room's verdict comes first, then the definition's own function, then the answers given
    // as data. The first two can only say right or wrong, so a near miss can come from the data
    // alone.
    const std::optional<bool> roomVerdict = screen.steps.judge(exercise, typed);
    const auto kindOf = [](bool right) { return AnswerVerdict{right ? VerdictKind::Right : VerdictKind::Wrong}; };
    const AnswerVerdict verdict = roomVerdict           ? kindOf(*roomVerdict)
                                  : definition->accepts ? kindOf(definition->accepts(typed))
                                                        : answerVerdict(definition->check, typed);
    // Only the answers given as data tell which boxes are wrong; in the other two cases the list
    // stays empty.
    std::vector<EditBoxId> wrongBoxes;
    if (verdict.kind == VerdictKind::Wrong && !roomVerdict && !definition->accepts)
        for (int box : wrongAnswerBoxes(definition->check, typed))
            wrongBoxes.push_back(boxes[static_cast<std::size_t>(box)]);

    showAnswerVerdict(host, verdict, wrongBoxes);
    // A near miss scores nothing: result, help level and points stay as they are.
    if (verdict.kind == VerdictKind::Near) return;
    const bool right = verdict.kind == VerdictKind::Right;
    // The transition holds the new slot and the panel to show; assigning it through the reference
    // is what stores the result.
    const SlotTransition transition = applySlotEvent(slot, right ? SlotEvent::Right : SlotEvent::Wrong);
    slot = transition.slot;
    // Must come before the repaint requests: statusCellRepaintArea() has to see the new panel and
    // its rectangle to leave out what the panel covers.
    showPanelFor(screen, exercise, transition.show);
    host.invalidate(statusCellRepaintArea(exercise, state, state.shownPanelRect), false);
    // The mark in the button's picture follows from the slot that has just changed.
    host.invalidate(selectorButton(exercise), false);
    host.invalidate(kPointsLineArea, false);
}

// The slot's rules decide whether this step shows the hint or the solution. An ignored event
// leaves slot, panel and page untouched.
void helpStep(ExerciseScreen& screen, int exercise) {
    if (!definitionOf(screen.definitions, exercise)) return;
    Host& host = screen.context.host;
    ExerciseSlot& slot = screen.exercises.results.slot(screen.page.topic, exercise);
    const SlotTransition transition = applySlotEvent(slot, SlotEvent::Help);
    if (transition.ignored) return;
    slot = transition.slot;
    showPanelFor(screen, exercise, transition.show);
    const int x = exerciseColumn(exercise);
    // Covers just the two question marks, from 36 to 69 right of the column's left edge, and not
    // the result icon beside them.
    host.invalidate(Rect::inclusive(x + kQuestionMarkOffset, kStatusIconTop, x + kCellWidth, kQuestionMarkCellBottom),
                    false);
}

// Goes through all exercises and not just the selected one, so it does not depend on the current
// selection. Each id is reset once its box is destroyed, so calling this again does nothing more.
// Results and points are kept.
void destroyAnswerBoxes(ExercisePageState& state, Host& host) {
    for (std::size_t exercise = 0; exercise < state.answerBoxes.size(); ++exercise) {
        if (!state.boxesCreated[exercise]) continue;
        for (EditBoxId& box : state.answerBoxes[exercise]) {
            if (box != kNoEditBox) host.destroyEditBox(box);
            box = kNoEditBox;
        }
        state.boxesCreated[exercise] = 0;
    }
    // Clears only the flag and asks for no repaint; in clickExercisePage() the panel's rectangle
    // has already been invalidated when the panel was closed.
    state.panelShown = 0;
}

}  // namespace numira
