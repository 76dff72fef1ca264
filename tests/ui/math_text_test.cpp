/*
 * Checks how a formula written with ^ and _ is split into runs of text, each with a horizontal
 * position and a vertical shift. The layout measures text through a canvas, so each test first
 * makes sure a Qt application exists and then builds a QtCanvas on an image. The tests look at the
 * returned runs only; nothing is drawn.
 */
#include "ui/math_text.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"

namespace numira {
namespace {

struct LayoutCase {
    const char* formula;
    // A negative shift raises the text and a positive one lowers it. Shifts add up when nested:
    // the 1 in p_{1}^{r_{1}} has -5 + 5 = 0. Without braces only one character is raised, so 10^3+
    // leaves the plus at 0.
    std::vector<std::pair<std::string, int>> runs;  // text and shift, in order
};

TEST(MathText, SplitsAFormulaIntoRaisedAndLoweredRuns) {
    testing::ensureQtApplication();
    QImage image(200, 50, QImage::Format_ARGB32);
    QtCanvas canvas(image);
    const LayoutCase cases[] = {
        {"128.10^{3} + 3.10^{2} + 5", {{"128.10", 0}, {"3", -5}, {" + 3.10", 0}, {"2", -5}, {" + 5", 0}}},
        {"10^3+", {{"10", 0}, {"3", -5}, {"+", 0}}},
        {"a_{n}.10^{n}", {{"a", 0}, {"n", 5}, {".10", 0}, {"n", -5}}},
        {"p_{1}^{r_{1}}", {{"p", 0}, {"1", 5}, {"r", -5}, {"1", 0}}},
        {"2^{3} · 7", {{"2", 0}, {"3", -5}, {" · 7", 0}}},
        {"bez indexov", {{"bez indexov", 0}}},
    };
    for (const LayoutCase& c : cases) {
        const auto runs = layOutFormula(canvas, c.formula);
        // Stops the test on a mismatch, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.formula;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.formula;
            EXPECT_EQ(runs[i].shift, c.runs[i].second) << c.formula;
        }
        EXPECT_EQ(formulaPlainText(c.formula).find('^'), std::string::npos);
    }
}

// Each raised part starts where its base ends and the text after it starts where the
// raised part ends, in the real page font: nothing overlaps.
TEST(MathText, RaisedPartsSitClearOfTheirBaseAndOfTheNextSign) {
    testing::ensureQtApplication();
    QImage image(400, 50, QImage::Format_ARGB32);
    QtCanvas canvas(image);
    // None of these has an index and an exponent on one base. Such a pair shares its x, so the
    // end-to-end rule below would not hold for it.
    for (const char* formula : {"128.10^{3} + 3.10^{2} + 5", "25.10^{5}", "10^{6} + 11", "2^{3} · 7^{2}"}) {
        const auto runs = layOutFormula(canvas, formula);
        for (std::size_t i = 1; i < runs.size(); ++i) {
            const int previousEnd = runs[i - 1].x + canvas.textWidth(runs[i - 1].text);
            EXPECT_EQ(runs[i].x, previousEnd) << formula << " run " << i;
            // An empty run would meet the position check without showing anything.
            EXPECT_GT(canvas.textWidth(runs[i].text), 0);
        }
    }
}

TEST(MathText, AnIndexAndAnExponentOfOneBaseShareTheirPlace) {
    testing::ensureQtApplication();
    QImage image(200, 50, QImage::Format_ARGB32);
    QtCanvas canvas(image);
    const auto runs = layOutFormula(canvas, "p_{1}^{r}q");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].x, runs[2].x);  // 1 under r
    const int widest = std::max(canvas.textWidth("1"), canvas.textWidth("r"));
    // The q follows the wider of the two parts, so it stays clear of both.
    EXPECT_EQ(runs[3].x, runs[1].x + widest);
}

}  // namespace
}  // namespace numira
