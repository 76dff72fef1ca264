// Topic 5's texts drawn in the page font stay inside the page's content area.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"
#include "support/ink.h"
#include "topics/topic5/topic5.h"

namespace numira {
namespace {

constexpr Rect kContentArea{10, 60, 646, 514};

using testing::isInk;

// Every text's box lies in the page's white content area (x 10..645, y 60..513) and
// its ink, drawn without clipping, inside its box (a one-line text: inside that area): nothing is cut off.
TEST(Topic5Texts, TextsStayInsideTheContentArea) {
    testing::ensureQtApplication();
    for (const LessonPage* page : topic5LessonPages())
        for (const PageText& text : page->texts) {
            ASSERT_TRUE(kContentArea.contains(text.box.left, text.box.top) && text.box.right <= kContentArea.right &&
                        text.box.bottom <= kContentArea.bottom)
                << page->code << ": " << text.text;
            QImage image = testing::blankClientPicture();
            QtCanvas canvas(image);
            PageText unclipped = text;
            unclipped.box = Rect{text.box.left, text.box.top, kClientWidth, kClientHeight};
            drawPageText(canvas, unclipped);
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
