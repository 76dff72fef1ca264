/*
 * Prints, with no expectation to fail, the widths the canvas measures for three text fragments and
 * the page font's ascent, descent and height; the Qt application is set up before the first
 * measurement.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QFontMetrics>
#include <cstdio>
#include "platform/qt/qt_canvas.h"
#include "platform/qt/fonts.h"
#include "platform/scripted/qt_test_environment.h"
namespace numira {
TEST(ZzMeasure, Widths) {
    testing::ensureQtApplication();
    QImage image(800, 600, QImage::Format_RGB32);
    QtCanvas canvas(image);
    const char* texts[] = {"potom sa počet deliteľov čísla", "rovná súčinu", "Ak prirodzené číslo     má"};
    for (const char* t : texts) std::printf("%4d |%s|\n", canvas.textWidth(t), t);
    QFontMetrics m(pageFont());
    std::printf("ascent %d descent %d height %d\n", m.ascent(), m.descent(), m.height());
}
}
