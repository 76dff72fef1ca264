// Topic 4's page layouts in the page font: the formula pictures placed into gaps of
// the lesson-box texts get no text ink on them.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dib.h"
#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"
#include "support/ink.h"
#include "topics/topic4/topic4.h"

namespace numira {
namespace {

using testing::isInk;

QImage render(const PageText& text) {
    QImage image = testing::blankClientPicture();
    QtCanvas canvas(image);
    PageText black = text;
    black.colour = kBlack;
    drawPageText(canvas, black);
    return image;
}

// The picture as drawn from bmp/.
Image picture(const std::string& path) {
    std::ifstream file(std::string(NUMIRA_BMP_DIR) + "/" + path.substr(4), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decodeBmp(bytes).value_or(Image{});
}

// The formula's own strokes: dark pixels (the background is the lesson box's
// grey).
bool isFormulaInk(std::uint32_t argb) {
    const int red = (argb >> 16) & 0xFF, green = (argb >> 8) & 0xFF, blue = argb & 0xFF;
    return (red * 11 + green * 16 + blue * 5) / 32 < 150;
}

class Topic4Layout : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureQtApplication(); }
};

TEST_F(Topic4Layout, NoTextRunsIntoAFormulaPicture) {
    for (const LessonPage* page : topic4LessonPages()) {
        for (const PagePicture& placed : page->pictures) {
            const Image formula = picture(placed.path);
            ASSERT_GT(formula.width, 0) << placed.path;
            for (const PageText& text : page->texts) {
                const QImage image = render(text);
                // No text ink on the formula's strokes or right next to them.
                for (int y = 0; y < formula.height; ++y)
                    for (int x = 0; x < formula.width; ++x) {
                        if (!isFormulaInk(formula.at(x, y))) continue;
                        for (int dx = -1; dx <= 1; ++dx)
                            ASSERT_FALSE(isInk(image.pixel(placed.at.x + x + dx, placed.at.y + y)))
                                << "screen " << page->code << ": text on " << placed.path << " at "
                                << placed.at.x + x + dx << "," << placed.at.y + y;
                    }
            }
        }
    }
}

}  // namespace
}  // namespace numira
