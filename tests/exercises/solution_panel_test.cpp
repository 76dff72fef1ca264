// The hint and solution panel as pupils read it: its green text has a contrast of at
// least 4.5:1 on the panel's grey.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cmath>
#include <set>
#include <string>

#include "exercises/exercise_frame.h"
#include "exercises/exercise_page_fixture.h"
#include "platform/qt/fonts.h"
#include "platform/qt/utf8_qt.h"

namespace numira {
namespace {

using testing::ExercisePageFixture;

// Paints the hint and the solution panel of five exercises in turn, then takes the colour of the
// text from the pixels on the screen. The test collects the inks inside the panel's frame, and
// contrast compares the single one it expects with the grey through the relative luminance of
// both. The navigator, the context and the screen are built anew for each panel, while the rounds
// share the fixture's program and host.
double relativeLuminance(QRgb pixel) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double contrast(QRgb first, QRgb second) {
    const double a = relativeLuminance(first), b = relativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter and the ratio
    // is at least 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(SolutionPanel, ReadableGreenOnEveryPanelOfTopicOne) {
    ExercisePageFixture f;
    const ExercisePage& page = exercisePage(1);
    const QRgb grey = qRgb(192, 192, 192);
    for (int exercise = 1; exercise <= 5; ++exercise) {
        for (PanelKind kind : {PanelKind::Hint, PanelKind::Solution}) {
            const int code = panelCode(1, exercise, kind);
            SCOPED_TRACE(code);
            ASSERT_NE(panelText(page, topic1Exercises(), code), nullptr);
            f.host.invalidate(std::nullopt, true);
            f.host.flushPaint();
            ProgramNavigator navigator(f.program, f.host);
            LessonPageBoxes noBoxes;
            RoomContext<Topic1State> context{{f.host, navigator, noBoxes}, f.program.topic1};
            const BoundExerciseSteps<Topic1State> steps(topic1Exercises(), context);
            ExerciseScreen exerciseScreen{f.program.exercises, context, page, topic1Exercises().exercises, steps};
            showSolutionPanel(exerciseScreen, code);
            const Rect panel = f.program.exercises.page(1).shownPanelRect;

            // Pixels wholly covered by a glyph carry the text colour itself; the
            // edges of the glyphs blend it with the grey.
            const QImage& screen = f.host.screenImage();
            std::set<QRgb> inks;
            for (int y = panel.top + 1; y < panel.bottom - 1; ++y)
                for (int x = panel.left + 1; x < panel.right - 1; ++x) {
                    const QRgb pixel = screen.pixel(x, y) & 0xFFFFFFu;
                    if ((pixel | 0xFF000000u) == grey) continue;
                    // Blends with the grey keep some red and blue and drop out here. Black would
                    // pass and show up as a second ink below.
                    if (qRed(pixel) == 0 && qBlue(pixel) == 0) inks.insert(pixel | 0xFF000000u);
                }
            ASSERT_EQ(inks.size(), 1u);
            // The grey has a luminance of about 0.527, so the ink may have at most about 0.078:
            // 0.577 / 4.5 - 0.05.
            EXPECT_GE(contrast(*inks.begin(), grey), 4.5);
        }
    }
}

}  // namespace
}  // namespace numira
