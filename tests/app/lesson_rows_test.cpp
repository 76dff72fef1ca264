// Every lesson page's row on its own: its pictures exist and decode, its texts, formulas,
// boxes and click words lie inside the page's content area, its navigation targets
// are screens of the program, and the red or green runs of its texts (and of the
// texts its behaviour draws) keep clear of the text around them, each in the middle
// of its gap.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <tuple>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "exercises/exercise_pages.h"
#include "exercises/exercise_state.h"
#include "platform/dib.h"
#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"
#include "support/ink.h"
#include "ui/coloured_runs.h"
#include "ui/math_text.h"

namespace numira {
namespace {

// Left of the section buttons, between the title and the navigation bar.
constexpr Rect kContentArea = Rect::inclusive(0, 49, 651, 524);

bool inside(const Rect& box) {
    return box.left >= kContentArea.left && box.top >= kContentArea.top && box.right <= kContentArea.right &&
           box.bottom <= kContentArea.bottom;
}

std::string describe(const Rect& box) {
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ")-(" + std::to_string(box.right) + ", " +
           std::to_string(box.bottom) + ")";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    for (std::string& line : lines)
        while (!line.empty() && line.back() == ' ') line.pop_back();
    return lines;
}

class LessonRow : public ::testing::TestWithParam<ScreenId> {
protected:
    void SetUp() override {
        testing::ensureQtApplication();
        page = findLessonPage(GetParam());
        ASSERT_NE(page, nullptr);
    }
    const LessonPage* page = nullptr;
    QImage image{kClientWidth, kClientHeight, QImage::Format_RGB32};
};

TEST_P(LessonRow, PicturesExistAndDecode) {
    std::vector<std::string> paths;
    for (const PagePicture& picture : page->pictures) paths.push_back(picture.path);
    if (!page->lessonBoxes.empty()) paths.push_back(kLessonBookPicture);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_EQ(path.rfind("bmp/", 0), 0u);
        std::ifstream file(std::string(NUMIRA_BMP_DIR) + "/" + path.substr(4), std::ios::binary);
        ASSERT_TRUE(file) << "missing";
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_TRUE(decodeBmp(bytes).has_value()) << "does not decode";
    }
}

TEST_P(LessonRow, ContentLiesInsideThePage) {
    QtCanvas canvas(image);
    for (const PageText& text : page->texts) {
        SCOPED_TRACE(text.text);
        canvas.selectFont(text.font);
        const auto lines =
            linesOf(layoutColouredRuns(canvas, text.box, text.text, text.align, text.kind == TextKind::Line).plain);
        if (text.kind == TextKind::Line) {
            const Rect extent =
                Rect::fromSize(text.box.left, text.box.top, canvas.textWidth(lines.front()), kPageLineHeight);
            EXPECT_TRUE(inside(extent)) << describe(extent);
            continue;
        }
        EXPECT_TRUE(inside(text.box)) << describe(text.box);
        // The text stays inside its rectangle: no line wider, no more lines than fit.
        int lastInkedLine = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            lastInkedLine = static_cast<int>(i);
            // The advance of a line's last glyph reaches a pixel or two past its ink.
            EXPECT_LE(canvas.textWidth(lines[i]), text.box.width() + 2) << "line " << i + 1 << " is cut";
        }
        EXPECT_LE((lastInkedLine + 1) * kPageLineHeight, text.box.height() + kPageLineHeight / 2)
            << "lines below the rectangle";
    }
    for (const PageFormula& formula : page->formulas) {
        const Rect extent = Rect::fromSize(formula.at.x, formula.at.y - kRaisedOffset,
                                           formulaWidth(canvas, formula.formula), kPageLineHeight + 2 * kRaisedOffset);
        EXPECT_TRUE(inside(extent)) << formula.formula << " " << describe(extent);
    }
    for (const PageAnswerBox& box : page->answerBoxes) EXPECT_TRUE(inside(box.box)) << describe(box.box);
    for (const LessonBox& box : page->lessonBoxes) EXPECT_TRUE(inside(box.panel)) << describe(box.panel);
    for (const ClickWord& word : page->clickWords) EXPECT_TRUE(inside(word.hot)) << word.label;
}

TEST_P(LessonRow, NavigationTargetsAreScreensOfTheProgram) {
    const LessonNavigation& nav = page->navigation;
    std::vector<ScreenId> targets{nav.back};
    for (const auto& target : {nav.forward, nav.previousSubPage, nav.nextSubPage})
        if (target) targets.push_back(*target);
    for (const auto& target : nav.sections)
        if (target) targets.push_back(*target);
    for (ScreenId target : targets) {
        EXPECT_NE(findScreen(target), nullptr) << target;
        EXPECT_NE(target, page->code) << "a button leads to the page itself";
    }
    // Sub-page buttons only on pages of a section with sub-pages.
    if (page->subPage == 0) {
        EXPECT_FALSE(nav.previousSubPage.has_value());
        EXPECT_FALSE(nav.nextSubPage.has_value());
    }
    EXPECT_EQ(std::to_string(page->code).substr(0, 2), "2" + std::to_string(page->topic));
}

using testing::blankClientPicture;
using testing::isInk;

// A text's plain part and each of its coloured runs, drawn apart.
struct TextLayers {
    ColouredRunLayout layout;
    QImage plain = blankClientPicture();
    std::vector<QImage> runs;
};

TextLayers renderLayers(const PageText& text) {
    TextLayers layers;
    QtCanvas canvas(layers.plain);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.selectFont(text.font);
    const bool asLine = text.kind == TextKind::Line;
    layers.layout = layoutColouredRuns(canvas, text.box, text.text, text.align, asLine);
    if (asLine)
        canvas.textOut(text.box.left, text.box.top, layers.layout.plain);
    else
        canvas.drawText(text.box, layers.layout.plain, text.align);
    for (const ColouredRun& run : layers.layout.runs) {
        QImage& picture = layers.runs.emplace_back(blankClientPicture());
        QtCanvas runCanvas(picture);
        runCanvas.setBackgroundMode(BackgroundMode::Transparent);
        runCanvas.selectFont(text.font);
        runCanvas.setTextColor(run.colour);
        runCanvas.textOut(run.at.x, run.at.y, run.text);
    }
    return layers;
}

// The row's texts and those its behaviour draws, the ones with coloured runs.
std::vector<const PageText*> textsWithRuns(const LessonPage& page) {
    std::vector<const PageText*> texts;
    for (const PageText& text : page.texts)
        if (hasColouredRuns(text.text)) texts.push_back(&text);
    for (const PageText& text : page.behaviourTexts)
        if (hasColouredRuns(text.text)) texts.push_back(&text);
    return texts;
}

TEST_P(LessonRow, ColouredTermsAreRunsOfTheirTextNotSecondTexts) {
    // The old way, a second text in another colour over the same rectangle, placed
    // its words by counting blanks.
    for (std::size_t a = 0; a < page->texts.size(); ++a)
        for (std::size_t b = a + 1; b < page->texts.size(); ++b) {
            const PageText& first = page->texts[a];
            const PageText& second = page->texts[b];
            EXPECT_FALSE(first.kind == TextKind::Block && second.kind == TextKind::Block && first.box == second.box &&
                         !(first.colour == second.colour))
                << second.text;
        }
}

TEST_P(LessonRow, ColouredRunsKeepClearOfTheirText) {
    for (const PageText* text : textsWithRuns(*page)) {
        const TextLayers layers = renderLayers(*text);
        for (std::size_t i = 0; i < layers.runs.size(); ++i) {
            const std::string& word = layers.layout.runs[i].text;
            EXPECT_GT(testing::inkPixels(layers.runs[i]), 0) << word << " drew nothing";
            // One pixel apart at least, so the words read as separate.
            const std::optional<Point> touch = testing::inksTouch(layers.plain, layers.runs[i]);
            EXPECT_FALSE(touch.has_value()) << word << " touches the text at " << touch->x << "," << touch->y;
            for (std::size_t j = i + 1; j < layers.runs.size(); ++j)
                EXPECT_FALSE(testing::inksTouch(layers.runs[j], layers.runs[i]).has_value())
                    << word << " touches " << layers.layout.runs[j].text;
        }
    }
}

// Gaps from the run's ink to the nearest ink of the text on the rows the run inks;
// absent where the run has no neighbour on that side.
struct RunGaps {
    std::optional<int> left, right;
};

RunGaps measureGaps(const QImage& plain, const QImage& run) {
    int top = kClientHeight, bottom = -1, first = kClientWidth, last = -1;
    for (int y = 0; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x)
            if (isInk(run.pixel(x, y))) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                first = std::min(first, x), last = std::max(last, x);
            }
    RunGaps gaps;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < kClientWidth; ++x) {
            if (!isInk(plain.pixel(x, y))) continue;
            if (x < first && (!gaps.left || first - x - 1 < *gaps.left)) gaps.left = first - x - 1;
            if (x > last && (!gaps.right || x - last - 1 < *gaps.right)) gaps.right = x - last - 1;
        }
    return gaps;
}

TEST_P(LessonRow, ColouredRunsSitInTheMiddleOfTheirGaps) {
    for (const PageText* text : textsWithRuns(*page)) {
        const TextLayers layers = renderLayers(*text);
        for (std::size_t i = 0; i < layers.runs.size(); ++i) {
            const RunGaps gaps = measureGaps(layers.plain, layers.runs[i]);
            if (!gaps.left || !gaps.right) continue;  // the run starts or ends its line
            // The word's middle within 2 pixels of its gap's middle.
            EXPECT_LE(std::abs(*gaps.left - *gaps.right), 4) << layers.layout.runs[i].text << ": " << *gaps.left
                                                             << " px on the left, " << *gaps.right << " on the right";
        }
    }
}

std::vector<ScreenId> lessonScreens() {
    std::vector<ScreenId> codes;
    for (const LessonPage* page : allLessonPages()) codes.push_back(page->code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryLessonPage, LessonRow, ::testing::ValuesIn(lessonScreens()),
                         [](const auto& info) { return "screen" + std::to_string(info.param); });

TEST(LessonRows, EveryLessonScreenHasOneRow) {
    std::map<ScreenId, int> rows;
    for (const LessonPage* page : allLessonPages()) ++rows[page->code];
    EXPECT_FALSE(rows.empty());
    for (const auto& [code, count] : rows) EXPECT_EQ(count, 1) << code;
}

// The exercise pages draw every statement into the statement area in the page font,
// breaking lines only at the statement's own line breaks: no line may be wider.
TEST(ExerciseStatements, NoLineIsCutAtTheStatementArea) {
    testing::ensureQtApplication();
    QImage image{kClientWidth, kClientHeight, QImage::Format_RGB32};
    QtCanvas canvas(image);
    canvas.selectFont(PageFont::Regular);
    for (int topic = 1; topic <= 5; ++topic) {
        int number = 0;
        for (const ExerciseDefinition& exercise : topicRoom(topic).exercises()) {
            ++number;
            const auto lines = linesOf(exercise.statement);
            for (std::size_t i = 0; i < lines.size(); ++i)
                EXPECT_LE(canvas.textWidth(lines[i]), kStatementArea.width() + 2)
                    << "topic " << topic << " exercise " << number << " line " << i + 1 << ": " << lines[i];
        }
    }
}

// Every hint and solution is written in lines that fit the panel in the page font,
// so the panel never needs its narrow cut: all panels look alike.
TEST(ExercisePanels, EveryLineFitsThePanelInThePageFont) {
    testing::ensureQtApplication();
    QImage image{kClientWidth, kClientHeight, QImage::Format_RGB32};
    QtCanvas canvas(image);
    canvas.selectFont(PageFont::Regular);
    // The panel's text lies 10 px inside its frame on each side.
    const int room = kSolutionPanelPlace.width - 2 * 10;
    const int lineRoom = (kSolutionPanelPlace.height - 2 * 10) / kPageLineHeight;
    for (int topic = 1; topic <= 5; ++topic) {
        int number = 0;
        for (const ExerciseDefinition& exercise : topicRoom(topic).exercises()) {
            ++number;
            for (const char* text : {exercise.hint, exercise.solution}) {
                if (!text) continue;
                auto lines = linesOf(text);
                for (std::size_t i = 0; i < lines.size(); ++i)
                    EXPECT_LE(canvas.textWidth(lines[i]), room)
                        << "topic " << topic << " exercise " << number << " line " << i + 1 << ": " << lines[i];
                while (!lines.empty() && lines.back().empty()) lines.pop_back();
                EXPECT_LE(static_cast<int>(lines.size()), lineRoom) << "topic " << topic << " exercise " << number;
            }
        }
    }
}

}  // namespace
}  // namespace numira
