// Topic 5's two-layer texts (coloured terms written into the gaps of black text, two
// rows with the same box) drawn in the page font: the layers' ink never touches, and
// every text stays inside the page's content area.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"
#include "topics/topic5/topic5.h"

namespace numira {
namespace {

constexpr Rect kContentArea{10, 60, 646, 514};

bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

QImage render(const PageText& text) {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.drawText(text.box, text.text, TextAlign::Left);
    return image;
}

bool layersTouch(const QImage& under, const QImage& over) {
    for (int y = 1; y + 1 < kClientHeight; ++y)
        for (int x = 1; x + 1 < kClientWidth; ++x) {
            if (!isInk(over.pixel(x, y))) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (isInk(under.pixel(x + dx, y + dy))) return true;
        }
    return false;
}

TEST(Topic5TwoLayerTexts, ColouredTermsSitInTheirGaps) {
    testing::ensureQtApplication();
    int pairs = 0;
    for (const LessonPage* page : topic5LessonPages()) {
        for (std::size_t first = 0; first < page->texts.size(); ++first)
            for (std::size_t second = first + 1; second < page->texts.size(); ++second) {
                const PageText& under = page->texts[first];
                const PageText& over = page->texts[second];
                if (under.kind != TextKind::Block || !(under.box == over.box) || under.colour == over.colour) continue;
                ++pairs;
                EXPECT_FALSE(layersTouch(render(under), render(over))) << page->code << ": " << over.text;
            }
    }
    EXPECT_GE(pairs, 1);
}

// Every text's box lies in the page's white content area (x 10..645, y 60..513) and
// its ink, drawn without clipping, inside its box (a one-line text: inside that area): nothing is cut off.
TEST(Topic5TwoLayerTexts, TextsStayInsideTheContentArea) {
    testing::ensureQtApplication();
    for (const LessonPage* page : topic5LessonPages())
        for (const PageText& text : page->texts) {
            ASSERT_TRUE(kContentArea.contains(text.box.left, text.box.top) && text.box.right <= kContentArea.right &&
                        text.box.bottom <= kContentArea.bottom)
                << page->code << ": " << text.text;
            QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
            image.fill(Qt::white);
            QtCanvas canvas(image);
            canvas.setBackgroundMode(BackgroundMode::Transparent);
            canvas.drawText(Rect{text.box.left, text.box.top, kClientWidth, kClientHeight}, text.text, TextAlign::Left);
            for (int y = 0; y < kClientHeight; ++y)
                for (int x = 0; x < kClientWidth; ++x)
                    if (isInk(image.pixel(x, y))) {
                        // A first line's accents (the acute of ĺ) may rise 4 px above the box.
                        const Rect drawn{text.box.left, text.box.top - 4, text.box.right, text.box.bottom};
                        ASSERT_TRUE(text.kind == TextKind::Line ? kContentArea.contains(x, y) : drawn.contains(x, y))
                            << page->code << " ink at " << x << "," << y << ": " << text.text;
                    }
        }
}

}  // namespace
}  // namespace numira
