// Every lesson page's row on its own: its pictures exist and decode, its texts, formulas,
// boxes and click words lie inside the page's content area, its navigation targets
// are screens of the program, and where two texts share a rectangle (red or green
// terms in the gaps of black text) their inks do not touch.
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
        const auto lines = linesOf(text.text);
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

// Pixels darker than this count as ink (the text is antialiased).
bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

QImage renderText(const PageText& text) {
    QImage picture(kClientWidth, kClientHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QtCanvas canvas(picture);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    canvas.selectFont(text.font);
    if (text.kind == TextKind::Line)
        canvas.textOut(text.box.left, text.box.top, text.text);
    else
        canvas.drawText(text.box, text.text, text.align);
    return picture;
}

TEST_P(LessonRow, TwoLayerTextsDoNotTouch) {
    // Texts drawn into the same rectangle in different colours are one two-layer text.
    std::map<std::tuple<int, int, int, int>, std::vector<const PageText*>> layers;
    for (const PageText& text : page->texts)
        if (text.kind == TextKind::Block)
            layers[{text.box.left, text.box.top, text.box.right, text.box.bottom}].push_back(&text);
    for (const auto& [box, texts] : layers) {
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                if (texts[a]->colour == texts[b]->colour) continue;
                const QImage first = renderText(*texts[a]);
                const QImage second = renderText(*texts[b]);
                for (int y = 1; y + 1 < kClientHeight; ++y)
                    for (int x = 1; x + 1 < kClientWidth; ++x) {
                        if (!isInk(second.pixel(x, y))) continue;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                ASSERT_FALSE(isInk(first.pixel(x + dx, y + dy)))
                                    << "inks touch at " << x << "," << y << " in " << texts[b]->text;
                    }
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
