// Pages write red words into gaps of black text by drawing a second text whose blanks
// move each word into its gap, and raise exponents over numbers the same way. This
// renders both layers with the page font and checks that their ink never touches, so
// the page font keeps these layouts working. Pages add their texts to the table.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"

namespace numira {
namespace {

struct TwoLayerText {
    const char* name;
    Point under;  // where the black text starts
    const char* black;
    Point over;  // where the second layer starts
    const char* second;
};

const TwoLayerText kTexts[] = {
    {"rule of eight",
     {20, 420},
     "Prirodzené číslo je deliteľné                práve vtedy, keď je deliteľné ôsmimi jeho posledné\ntrojčíslie.",
     {20, 420},
     "                                                ôsmimi"},
    {"rule of eleven",
     {20, 440},
     "Prirodzené číslo je deliteľné                       práve vtedy, keď je deliteľný jedenástimi rozdiel \n"
     "súčtu cifier na nepárnych pozíciách a súčtu cifier na párnych pozíciách.",
     {20, 440},
     "                                                jedenástimi"},
    {"rules of six and twelve",
     {20, 390},
     "Prirodzené číslo je deliteľné               práve vtedy, keď je deliteľné dvoma a súčasne tromi.\n\n"
     "Prirodzené číslo je deliteľné                    práve vtedy, keď je deliteľné tromi a súčasne štyrmi.",
     {20, 390},
     "                                               šiestimi \n\n                                               "
     "dvanástimi"},
};

// Pixels darker than this count as ink (the text is antialiased).
bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

QImage render(Point at, const char* text) {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.drawText(Rect{at.x, at.y, kClientWidth, kClientHeight}, text, TextAlign::Left);
    return image;
}

class TwoLayerTextTest : public ::testing::TestWithParam<TwoLayerText> {
protected:
    void SetUp() override { testing::ensureQtApplication(); }
};

TEST_P(TwoLayerTextTest, LayersDoNotTouch) {
    const TwoLayerText& text = GetParam();
    const QImage black = render(text.under, text.black);
    const QImage second = render(text.over, text.second);
    int secondInk = 0;
    for (int y = 0; y < kClientHeight; ++y)
        for (int x = 0; x < kClientWidth; ++x) {
            if (!isInk(second.pixel(x, y))) continue;
            ++secondInk;
            // One pixel apart at least, so the words read as separate.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kClientWidth || ny >= kClientHeight) continue;
                    ASSERT_FALSE(isInk(black.pixel(nx, ny))) << text.name << ": layers touch at " << x << "," << y;
                }
        }
    EXPECT_GT(secondInk, 0) << "the second layer drew nothing";
}

INSTANTIATE_TEST_SUITE_P(PageTexts, TwoLayerTextTest, ::testing::ValuesIn(kTexts), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(PageFont, LinesAreSixteenPixelsApart) {
    testing::ensureQtApplication();
    const QImage image = render({10, 10}, "H\nH\nH");
    std::vector<int> tops;
    bool previousRowInk = false;
    for (int y = 0; y < 80; ++y) {
        bool rowInk = false;
        for (int x = 8; x < 30; ++x) rowInk = rowInk || isInk(image.pixel(x, y));
        if (rowInk && !previousRowInk) tops.push_back(y);
        previousRowInk = rowInk;
    }
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[1] - tops[0], kPageLineHeight);
    EXPECT_EQ(tops[2] - tops[1], kPageLineHeight);
    EXPECT_GE(tops[0], 10);
}

}  // namespace
}  // namespace numira
