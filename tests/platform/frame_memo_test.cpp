// A full paint that makes the same calls as a kept frame (one whose calls came twice)
// gets the kept pixels; whatever differs (a call, a replaced picture, fewer or more
// calls, another canvas drawing or the screen read or shown in between, a smaller
// clip, a first paint that did not cover the screen) gives exactly what drawing every
// call gives.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <optional>

#include "platform/qt/qt_canvas.h"
#include "platform/scripted/qt_test_environment.h"

namespace numira {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 80;

std::shared_ptr<const Image> picture(int width, int height, std::uint64_t version, std::uint32_t seed) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->at(x, y) = 0xFF000000u | ((seed * 2654435761u) ^ (x * 97u + y * 7919u));
    image->version = version;
    image->opaque = true;
    return image;
}

const std::shared_ptr<const Image> kBackground = picture(kWidth, kHeight, 1, 11);
const std::shared_ptr<const Image> kCard = picture(20, 20, 2, 22);
const std::shared_ptr<const Image> kReplacedCard = picture(20, 20, 3, 33);

// The paint canvas and another canvas on the same screen (the direct canvas).
using Paint = std::function<void(QtCanvas& paint, QtCanvas& other, ScreenPainter& painter)>;

void firstHalf(QtCanvas& c, const std::shared_ptr<const Image>& card) {
    c.drawPicture(0, 0, kBackground, "bg.bmp");
    c.setTextColor(Rgb{200, 0, 0});
    c.setBackgroundMode(BackgroundMode::Transparent);
    c.textOut(5, 5, "Ahoj, Ľubo");
    c.drawPicture(30, 30, card, "card.bmp");
    c.moveTo(0, 70);
    c.lineTo(60, 70);
    c.lineTo(60, 40);  // from where the last line ended
}

void secondHalf(QtCanvas& c, std::string_view text = "dva\nriadky") {
    c.selectBrush(StockBrush::LightGrey);
    c.roundRect(Rect{60, 10, 100, 30}, 6, 6);
    c.fillRect(Rect{5, 50, 20, 60}, Rgb{0, 0, 200});
    c.selectFont(PageFont::Narrow);
    c.setBackgroundMode(BackgroundMode::Opaque);
    c.drawText(Rect{64, 40, 118, 78}, text, TextAlign::Centre);
    c.roundedButton(Rect{2, 22, 28, 36}, Rgb{230, 240, 255}, Rgb{40, 60, 120});
}

void wholePaint(QtCanvas& c, QtCanvas&, ScreenPainter&) {
    firstHalf(c, kCard);
    secondHalf(c);
}

struct FrameCase {
    const char* name;
    Paint second;
    std::optional<QRegion> clip = std::nullopt;
    Paint first = wholePaint;
};

const FrameCase kCases[] = {
    {"the same calls", wholePaint},
    {"the last text differs",
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) {
         firstHalf(c, kCard);
         secondHalf(c, "iný text");
     }},
    {"the second call differs",
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) {
         c.drawPicture(0, 0, kBackground, "bg.bmp");
         c.setTextColor(Rgb{0, 120, 0});
         c.setBackgroundMode(BackgroundMode::Transparent);
         c.textOut(5, 5, "Ahoj, Ľubo");
         secondHalf(c);
     }},
    {"a picture was replaced",
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) {
         firstHalf(c, kReplacedCard);
         secondHalf(c);
     }},
    {"a line goes on from where it was moved to before a difference",
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) {
         firstHalf(c, kCard);
         c.moveTo(10, 62);
         c.fillRect(Rect{90, 0, 100, 10}, Rgb{200, 0, 0});
         c.lineTo(110, 62);
     }},
    {"fewer calls", [](QtCanvas& c, QtCanvas&, ScreenPainter&) { firstHalf(c, kCard); }},
    {"more calls",
     [](QtCanvas& c, QtCanvas& other, ScreenPainter& painter) {
         wholePaint(c, other, painter);
         c.ellipse(Rect{80, 50, 110, 70});
     }},
    {"another canvas draws in between",
     [](QtCanvas& c, QtCanvas& other, ScreenPainter&) {
         firstHalf(c, kCard);
         other.fillRect(Rect{40, 0, 70, 50}, Rgb{250, 250, 0});
         secondHalf(c);
     }},
    {"the screen is read in between",
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) {
         firstHalf(c, kCard);
         Image copy;
         c.copyToImage(Rect::fromSize(25, 25, 30, 30), copy);
         c.drawImage(85, 45, copy, {});
         secondHalf(c);
     }},
    {"the screen is shown in between",
     [](QtCanvas& c, QtCanvas&, ScreenPainter& painter) {
         firstHalf(c, kCard);
         painter.end();
         secondHalf(c);
     }},
    {"a paint of part of the screen", wholePaint, QRegion(10, 10, 50, 30)},
    {"the kept paint did not cover the screen",
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) { secondHalf(c); },
     std::nullopt,
     [](QtCanvas& c, QtCanvas&, ScreenPainter&) { secondHalf(c); }},
};

QImage freshScreen(QColor colour) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(FrameMemo, APaintGivesWhatDrawingEveryCallGives) {
    testing::ensureQtApplication();
    for (const FrameCase& frameCase : kCases) {
        SCOPED_TRACE(frameCase.name);
        QImage screen = freshScreen(Qt::gray);
        ScreenPainter painter(screen);
        QtCanvas paint(screen, &painter), other(screen, &painter);
        // A frame's pixels are kept once the same calls came a second time.
        for (int round = 0; round < 2; ++round) {
            paint.resetState();
            paint.beginFrame();
            frameCase.first(paint, other, painter);
            paint.endFrame();
        }
        // The screen changes (another screen is shown) before the second paint.
        other.fillRect(Rect{0, 0, kWidth, kHeight}, Rgb{10, 200, 10});
        paint.resetState();
        paint.setClip(frameCase.clip);
        paint.beginFrame();
        frameCase.second(paint, other, painter);
        paint.endFrame();
        const QRect touched = paint.takeTouched();
        painter.end();

        QImage expected = freshScreen(QColor(10, 200, 10));
        ScreenPainter expectedPainter(expected);
        QtCanvas drawn(expected, &expectedPainter), drawnOther(expected, &expectedPainter);
        drawn.setClip(frameCase.clip);
        frameCase.second(drawn, drawnOther, expectedPainter);
        expectedPainter.end();
        EXPECT_TRUE(screen == expected);
        // Whatever changed lies in what the paint says it touched.
        const QRect reported = touched | other.takeTouched();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (expected.pixel(x, y) == qRgb(10, 200, 10)) continue;
                ASSERT_TRUE(reported.contains(x, y)) << x << "," << y;
            }
    }
}

TEST(FrameMemo, APaintAgainOverTheSameScreenTouchesNothing) {
    testing::ensureQtApplication();
    QImage screen = freshScreen(Qt::gray);
    ScreenPainter painter(screen);
    QtCanvas paint(screen, &painter), other(screen, &painter);
    for (int round = 0; round < 3; ++round) {
        paint.resetState();
        paint.beginFrame();
        wholePaint(paint, other, painter);
        paint.endFrame();
        EXPECT_EQ(paint.takeTouched().isEmpty(), round == 2) << round;
    }
    // The record of shown pictures comes back with the kept pixels: the card is still
    // known to be on screen for a hover.
    EXPECT_TRUE(paint.showsPicture(30, 30, "card.bmp"));
}

}  // namespace
}  // namespace numira
