// The drawing rules the screens rely on: right and bottom edges exclusive, lines
// without their end point, text clipped to its rectangle (but for the accents above its
// first line), opaque text on white, lines of the page font 16 pixels apart, and
// drawing limited to the update region during a paint; a line put back from memory is
// the line drawn again, pixel for pixel, and only over the pixels it was first drawn on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <QImage>
#include <optional>
#include <vector>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/kept_drawings.h"
#include "platform/scripted/qt_test_environment.h"

namespace numira {
namespace {

class QtCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ensureQtApplication();
        image = QImage(100, 100, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 10));
    }
    QRgb at(int x, int y) const { return image.pixel(x, y) | 0xFF000000u; }
    bool isBackground(int x, int y) const { return at(x, y) == qRgb(10, 200, 10); }
    int inkIn(const QRect& r) const {
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) count += qGray(image.pixel(x, y)) < 100;
        return count;
    }
    QImage image;
};

TEST_F(QtCanvasTest, RectangleCoversLeftToRightMinusOne) {
    QtCanvas canvas(image);
    canvas.rectangle(Rect{10, 20, 30, 40});
    EXPECT_EQ(at(10, 20), qRgb(0, 0, 0));
    EXPECT_EQ(at(29, 39), qRgb(0, 0, 0));
    EXPECT_EQ(at(20, 30), qRgb(255, 255, 255));  // white brush inside
    EXPECT_TRUE(isBackground(30, 30));
    EXPECT_TRUE(isBackground(20, 40));

    canvas.selectBrush(StockBrush::LightGrey);
    canvas.rectangle(Rect{50, 50, 60, 60});
    EXPECT_EQ(at(55, 55), qRgb(192, 192, 192));
    canvas.selectBrush(StockBrush::Hollow);
    canvas.rectangle(Rect{70, 70, 80, 80});
    EXPECT_TRUE(isBackground(75, 75));
}

TEST_F(QtCanvasTest, LinesLeaveOutTheirEndPoint) {
    QtCanvas canvas(image);
    canvas.moveTo(10, 5);
    canvas.lineTo(20, 5);
    EXPECT_EQ(at(10, 5), qRgb(0, 0, 0));
    EXPECT_EQ(at(19, 5), qRgb(0, 0, 0));
    EXPECT_TRUE(isBackground(20, 5));
    canvas.lineTo(20, 15);  // goes on from the last end point
    EXPECT_EQ(at(20, 5), qRgb(0, 0, 0));
    EXPECT_TRUE(isBackground(20, 15));
}

// Every line lands on the pixels a plain Bresenham walk gives, without its end point,
// only inside the screen and the clip, and in every device pixel of each at a scale.
TEST(QtCanvasLines, ALineLandsOnItsWalkWithinTheClip) {
    testing::ensureQtApplication();
    struct Case {
        const char* name;
        QPoint from, to;
        std::optional<QRegion> clip;
        int scale;
    };
    const QRegion twoParts = QRegion(0, 0, 30, 100) + QRegion(60, 10, 40, 20);
    const std::vector<Case> cases = {
        {"level, rightwards", {10, 5}, {60, 5}, std::nullopt, 1},
        {"level, leftwards", {60, 7}, {10, 7}, std::nullopt, 1},
        {"upright, downwards", {4, 10}, {4, 70}, std::nullopt, 1},
        {"upright, upwards", {9, 70}, {9, 10}, std::nullopt, 1},
        {"level, cut by the clip", {-20, 40}, {150, 40}, QRegion(15, 30, 20, 20), 1},
        {"upright, cut by the clip", {50, -10}, {50, 90}, QRegion(40, 20, 20, 30), 1},
        {"level, above the clip", {0, 10}, {99, 10}, QRegion(0, 20, 100, 80), 1},
        {"upright, beside the clip", {10, 0}, {10, 99}, QRegion(20, 0, 80, 100), 1},
        {"off the screen", {-30, 120}, {130, 120}, std::nullopt, 1},
        {"one pixel", {3, 3}, {4, 3}, std::nullopt, 1},
        {"no length", {3, 3}, {3, 3}, std::nullopt, 1},
        {"slanting", {5, 90}, {80, 12}, std::nullopt, 1},
        {"steep, clip of two parts", {25, 0}, {70, 99}, twoParts, 1},
        {"level, clip of two parts", {0, 15}, {99, 15}, twoParts, 1},
        {"level at scale 2", {3, 6}, {40, 6}, QRegion(0, 0, 30, 50), 2},
        {"upright at scale 2", {7, 40}, {7, 2}, std::nullopt, 2},
        {"slanting at scale 2", {2, 2}, {45, 30}, QRegion(10, 0, 40, 50), 2},
        {"across at scale 2", {3, 40}, {97, 40}, std::nullopt, 2},
        {"down at scale 2", {50, 2}, {50, 77}, std::nullopt, 2},
        {"steep, backwards, at scale 2", {90, 75}, {60, 4}, std::nullopt, 2},
        {"shallow through a clip at scale 2", {2, 10}, {98, 60}, QRegion(20, 0, 50, 80), 2},
        {"through two rectangles at scale 2", {5, 70}, {95, 5}, QRegion(0, 0, 30, 80).united(QRegion(60, 20, 30, 30)), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size(100, 100);
        QImage image(size * c.scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.scale);
        image.fill(QColor(10, 200, 10));
        QtCanvas canvas(image);
        canvas.setClip(c.clip);
        canvas.moveTo(c.from.x(), c.from.y());
        canvas.lineTo(c.to.x(), c.to.y());

        QRegion walked;
        const int dx = std::abs(c.to.x() - c.from.x()), sx = c.from.x() < c.to.x() ? 1 : -1;
        const int dy = -std::abs(c.to.y() - c.from.y()), sy = c.from.y() < c.to.y() ? 1 : -1;
        int error = dx + dy;
        for (QPoint p = c.from; p != c.to;) {
            walked += QRect(p, QSize(1, 1));
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                p.rx() += sx;
            }
            if (twice <= dx) {
                error += dx;
                p.ry() += sy;
            }
        }
        const QRegion landed = walked & QRegion(QRect(QPoint(0, 0), size)) & c.clip.value_or(QRegion(0, 0, 100, 100));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected =
                    landed.contains(QPoint(x / c.scale, y / c.scale)) ? qRgb(0, 0, 0) : qRgb(10, 200, 10);
                ASSERT_EQ(image.pixel(x, y) | 0xFF000000u, expected) << x << "," << y;
            }
    }
}

TEST_F(QtCanvasTest, TextIsClippedToItsRectangleAndBreaksOnlyAtLineFeeds) {
    QtCanvas canvas(image);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.drawText(Rect{0, 0, 40, 20}, "WWWWWWWWWWWWWW\nWWWW", TextAlign::Left);
    EXPECT_GT(inkIn(QRect(0, 0, 40, 16)), 0);
    EXPECT_EQ(inkIn(QRect(40, 0, 60, 40)), 0);  // nothing wraps or spills to the right
    EXPECT_EQ(inkIn(QRect(0, 20, 40, 80)), 0);  // the second line is cut at the bottom
}

// The topmost ink row of a tall accented letter on a text's first line is the one the
// unclipped letter has: the text's rectangle cuts none of it.
TEST_F(QtCanvasTest, AccentsOnATextsFirstLineAreNotCut) {
    auto topInkRow = [&] {
        for (int y = 0; y < image.height(); ++y)
            if (inkIn(QRect(0, y, image.width(), 1)) > 0) return y;
        return -1;
    };
    for (const char* letter : {"ĺ", "Ľ", "Ď", "Ť", "Ĺ"}) {
        SCOPED_TRACE(letter);
        for (PageFont font : {PageFont::Regular, PageFont::Narrow}) {
            image.fill(Qt::white);
            {
                QtCanvas free(image);
                free.selectFont(font);
                free.setBackgroundMode(BackgroundMode::Transparent);
                free.textOut(10, 30, letter);
            }
            const int unclipped = topInkRow();
            ASSERT_GE(unclipped, 0);
            image.fill(Qt::white);
            {
                QtCanvas boxed(image);
                boxed.selectFont(font);
                boxed.setBackgroundMode(BackgroundMode::Transparent);
                boxed.drawText(Rect{10, 30, 90, 60}, letter, TextAlign::Left);
            }
            EXPECT_EQ(topInkRow(), unclipped);
        }
    }
}

TEST_F(QtCanvasTest, OpaqueTextHasAWhiteBackground) {
    QtCanvas canvas(image);
    canvas.textOut(10, 10, "ab");
    EXPECT_EQ(at(11, 11), qRgb(255, 255, 255));
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.textOut(10, 50, "ab");
    EXPECT_TRUE(isBackground(11, 51));
}

TEST_F(QtCanvasTest, PaintsStayInsideTheUpdateRegion) {
    QtCanvas canvas(image);
    canvas.setClip(QRegion(0, 0, 50, 100));
    canvas.fillRect(Rect{0, 0, 100, 100}, kRed);
    Image picture(100, 100, 0xFF0000FFu);
    canvas.drawImage(0, 0, picture, "");
    EXPECT_EQ(at(49, 10), qRgb(0, 0, 255));
    EXPECT_TRUE(isBackground(50, 10));
    canvas.setClip(std::nullopt);
    canvas.fillRect(Rect{60, 0, 61, 1}, kRed);
    EXPECT_EQ(at(60, 0), qRgb(255, 0, 0));
}

// A picture lands pixel for pixel inside the screen and the clip, wherever it stands
// and whatever the clip's shape; what is touched is exactly where it landed.
TEST_F(QtCanvasTest, APictureLandsOnlyInsideTheScreenAndTheClip) {
    struct Case {
        const char* name;
        QPoint corner;
        std::optional<QRegion> clip;
        bool opaque;
    };
    const QRegion twoParts = QRegion(0, 0, 30, 100) + QRegion(60, 10, 40, 20);
    const std::vector<Case> cases = {
        {"inside, no clip", {10, 20}, std::nullopt, true},
        {"off the left and top", {-7, -5}, std::nullopt, true},
        {"off the right and bottom", {85, 90}, std::nullopt, false},
        {"clip cuts it", {10, 20}, QRegion(15, 25, 10, 100), true},
        {"clip holds it whole", {10, 20}, QRegion(0, 0, 100, 100), false},
        {"clip of two parts", {20, 5}, twoParts, true},
        {"clip elsewhere", {10, 20}, QRegion(80, 80, 5, 5), true},
        {"off the left, clip cuts it", {-10, 40}, QRegion(0, 45, 6, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fill(QColor(10, 200, 10));
        QtCanvas canvas(image);
        canvas.setClip(c.clip);
        Image picture(50, 30);
        picture.opaque = c.opaque;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.at(x, y) = (c.opaque ? 0xFF000000u : 0x00000000u) | static_cast<std::uint32_t>(x << 8 | y);
        picture.version = 3;
        canvas.drawImage(c.corner.x(), c.corner.y(), picture, "");
        const QRegion landed = QRegion(QRect(c.corner, QSize(picture.width, picture.height))) &
                               QRegion(image.rect()) & c.clip.value_or(QRegion(image.rect()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = landed.contains(QPoint(x, y))
                                          ? 0xFF000000u | static_cast<QRgb>((x - c.corner.x()) << 8 | (y - c.corner.y()))
                                          : qRgb(10, 200, 10);
                ASSERT_EQ(at(x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(canvas.takeTouched(), landed.boundingRect());
    }
}

TEST_F(QtCanvasTest, CopiesOfTheScreenReadWhiteOutsideIt) {
    QtCanvas canvas(image);
    Image copy;
    canvas.copyToImage(Rect{95, 95, 105, 105}, copy);
    ASSERT_EQ(copy.width, 10);
    EXPECT_EQ(copy.at(0, 0), qRgb(10, 200, 10));
    EXPECT_EQ(copy.at(9, 9), 0xFFFFFFFFu);
}

// What the window is asked to repaint after an event: only what drawing changed.
TEST_F(QtCanvasTest, TouchedIsWhatDrawingChangedInsideTheClip) {
    QtCanvas canvas(image);
    Image picture(10, 4, 0xFF0000FFu);
    canvas.drawImage(20, 30, picture, "");
    EXPECT_EQ(canvas.takeTouched(), QRect(20, 30, 10, 4));
    EXPECT_TRUE(canvas.takeTouched().isEmpty());

    // The same picture again over itself changes nothing.
    canvas.drawImage(20, 30, picture, "");
    EXPECT_TRUE(canvas.takeTouched().isEmpty());

    // One changed row is one row touched.
    picture.at(3, 2) = 0xFFFF0000u;
    canvas.drawImage(20, 30, picture, "");
    EXPECT_EQ(canvas.takeTouched(), QRect(20, 32, 10, 1));

    canvas.setClip(QRegion(0, 0, 50, 50));
    canvas.fillRect(Rect{40, 40, 90, 90}, kRed);
    canvas.moveTo(0, 0);
    canvas.lineTo(5, 5);
    EXPECT_EQ(canvas.takeTouched(), QRect(QPoint(0, 0), QPoint(49, 49)));
    canvas.setClip(std::nullopt);

    canvas.drawText(Rect{0, 60, 100, 76}, "ab", TextAlign::Left);
    const QRect text = canvas.takeTouched();
    EXPECT_TRUE(text.contains(QRect(0, 60, 10, 16))) << text.x() << "," << text.y() << " " << text.width();
    EXPECT_GE(text.top(), 56);  // a first line's accents may rise 4 px above its rectangle
    EXPECT_LE(text.bottom(), 75);
}

// A picture drawn again where the screen still shows it is skipped; anything drawn over
// it since, or a picture drawn only in part, makes the next draw copy it again.
TEST_F(QtCanvasTest, APictureIsSkippedOnlyWhileTheScreenStillShowsIt) {
    QtCanvas canvas(image);
    Image picture(10, 10, 0xFF0000FFu);
    picture.version = 7;
    canvas.drawImage(20, 20, picture, "");
    canvas.takeTouched();

    canvas.fillRect(Rect{25, 25, 26, 26}, kRed);
    canvas.drawImage(20, 20, picture, "");
    EXPECT_EQ(at(25, 25), qRgb(0, 0, 255));

    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.textOut(18, 20, "x");
    canvas.drawImage(20, 20, picture, "");
    EXPECT_EQ(at(22, 24), qRgb(0, 0, 255));

    // Drawn through a clip that leaves part of it out: not known to be shown whole.
    canvas.fillRect(Rect{20, 20, 30, 30}, kRed);
    canvas.setClip(QRegion(20, 20, 5, 10));
    canvas.drawImage(20, 20, picture, "");
    canvas.setClip(std::nullopt);
    canvas.drawImage(20, 20, picture, "");
    EXPECT_EQ(at(28, 28), qRgb(0, 0, 255));

    // Another version at the same place is drawn.
    Image other(10, 10, 0xFF00FF00u);
    other.version = 8;
    canvas.drawImage(20, 20, other, "");
    EXPECT_EQ(at(21, 21), qRgb(0, 255, 0));
}

TEST_F(QtCanvasTest, PageFontLinesAreSixteenPixelsApart) {
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QtCanvas canvas(page);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.drawText(Rect{10, 10, 100, 100}, "H\nH\nH", TextAlign::Left);
    std::vector<int> tops;
    bool previousRowInk = false;
    for (int y = 0; y < 80; ++y) {
        bool rowInk = false;
        for (int x = 8; x < 30; ++x) rowInk = rowInk || qGray(page.pixel(x, y)) < 200;
        if (rowInk && !previousRowInk) tops.push_back(y);
        previousRowInk = rowInk;
    }
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops[1] - tops[0], kPageLineHeight);
    EXPECT_EQ(tops[2] - tops[1], kPageLineHeight);
    EXPECT_GE(tops[0], 10);
}

// What a drawing gives with nothing kept from before.
template <typename Draw, typename... Arguments>
QImage drawnAfresh(Draw& draw, const Arguments&... arguments) {
    forgetKeptDrawings();
    return draw(arguments...);
}

// A background in which neighbouring pixels differ, so a drawing put back at a wrong
// place or over other pixels shows.
QImage patternedBackground(int scale, int seed) {
    QImage image(120 * scale, 80 * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 11 + seed * 3) % 256, (x * y + seed) % 256));
    return image;
}

// A line drawn from memory matches its glyphs drawn afresh, at both scales, in both
// fonts, opaque and transparent, cut by a box; over other pixels or in another colour
// it is drawn afresh.
TEST(RenderedLines, ALineFromMemoryIsTheLineDrawnAgain) {
    testing::ensureQtApplication();
    struct Case {
        const char* name;
        int scale;
        PageFont font;
        BackgroundMode mode;
        std::optional<Rect> box;  // drawText into it, else textOut at (13, 21)
        const char* text;
    };
    const Case cases[] = {
        {"transparent line", 1, PageFont::Regular, BackgroundMode::Transparent, std::nullopt,
         "Ľudo delí číslo 7 ďatľom"},
        {"opaque line", 1, PageFont::Regular, BackgroundMode::Opaque, std::nullopt, "Ťava má ôsmimi ĺ"},
        {"narrow cut box", 1, PageFont::Narrow, BackgroundMode::Transparent, Rect{10, 20, 70, 44},
         "Ďalšie čísla sú deliteľné\nĽahko\nTretí riadok"},
        {"twice the pixels", 2, PageFont::Regular, BackgroundMode::Transparent, std::nullopt, "Áno, ôsma jeseň"},
        {"twice the pixels, box", 2, PageFont::Regular, BackgroundMode::Opaque, Rect{5, 15, 90, 60}, "Ľ\nĎ ĺ"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto draw = [&](const QImage& under, Rgb colour) {
            QImage image = under.copy();
            QtCanvas canvas(image);
            canvas.selectFont(test.font);
            canvas.setBackgroundMode(test.mode);
            canvas.setTextColor(colour);
            if (test.box)
                canvas.drawText(*test.box, test.text, TextAlign::Left);
            else
                canvas.textOut(13, 21, test.text);
            return image;
        };
        const QImage first = patternedBackground(test.scale, 1), second = patternedBackground(test.scale, 2);
        const QImage freshFirst = drawnAfresh(draw, first, kBlack);
        const QImage freshSecond = drawnAfresh(draw, second, kBlack);
        const QImage freshRed = drawnAfresh(draw, first, kRed);
        ASSERT_NE(freshFirst, first);

        forgetKeptDrawings();
        draw(first, kBlack);
        std::size_t replayed = replayedDrawingCount();
        EXPECT_EQ(draw(first, kBlack), freshFirst);
        EXPECT_GT(replayedDrawingCount(), replayed);
        // The third time the line comes from its sorted pixels.
        const std::size_t sorted = replayedSortedCount();
        EXPECT_EQ(draw(first, kBlack), freshFirst);
        EXPECT_GT(replayedSortedCount(), sorted);
        replayed = replayedDrawingCount();
        EXPECT_EQ(draw(second, kBlack), freshSecond);
        EXPECT_EQ(draw(first, kRed), freshRed);
        EXPECT_EQ(replayedDrawingCount(), replayed);
        // Pixels the glyphs leave alone may differ: the line still comes from memory
        // and they stay as they are.
        QImage spotted = first.copy();
        for (int x = 0; x < spotted.width(); x += 3) spotted.setPixel(x, 0, qRgb(x % 256, 40, 200));
        forgetKeptDrawings();
        const QImage freshSpotted = draw(spotted, kBlack);
        forgetKeptDrawings();
        for (int time = 0; time < 3; ++time) draw(first, kBlack);
        EXPECT_EQ(draw(spotted, kBlack), freshSpotted);
    }
}

// A line kept at a place is put back only for the same text in the same font: another
// text or font at the same place over the same pixels is drawn afresh, and line ends
// written as CR LF or with a trailing line feed draw the lines they end.
TEST(RenderedLines, ALineIsPutBackOnlyForItsOwnTextAndFont) {
    testing::ensureQtApplication();
    struct Drawing {
        PageFont font;
        std::optional<Rect> box;  // drawText into it, else textOut at (13, 21)
        const char* text;
        TextAlign align = TextAlign::Left;
    };
    struct Case {
        const char* name;
        Drawing kept, drawn;
        const char* drawnAlike;  // another text that draws what `drawn` draws, or null
    };
    const Case cases[] = {
        {"digits swapped",
         {PageFont::Regular, std::nullopt, "číslo 12"},
         {PageFont::Regular, std::nullopt, "číslo 21"},
         nullptr},
        {"one letter more",
         {PageFont::Regular, std::nullopt, "Ľudo"},
         {PageFont::Regular, std::nullopt, "Ľudom"},
         nullptr},
        {"the narrow cut",
         {PageFont::Regular, std::nullopt, "deliteľné"},
         {PageFont::Narrow, std::nullopt, "deliteľné"},
         nullptr},
        {"second line of a box",
         {PageFont::Regular, Rect{10, 20, 110, 70}, "Prvý\nĎalší"},
         {PageFont::Regular, Rect{10, 20, 110, 70}, "Prvý\nĎalšia"},
         nullptr},
        {"CR LF line ends, right-aligned",
         {PageFont::Regular, Rect{10, 20, 110, 70}, "Prvý\nĎalší", TextAlign::Right},
         {PageFont::Regular, Rect{10, 20, 110, 70}, "Prvý\r\nĎalší\r\n", TextAlign::Right},
         "Prvý\nĎalší"},
        {"a trailing line feed",
         {PageFont::Narrow, Rect{10, 20, 110, 70}, "Ťava"},
         {PageFont::Narrow, Rect{10, 20, 110, 70}, "Ťava\n"},
         "Ťava"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto draw = [](const QImage& under, const Drawing& drawing, const char* text) {
            QImage image = under.copy();
            QtCanvas canvas(image);
            canvas.selectFont(drawing.font);
            canvas.setBackgroundMode(BackgroundMode::Transparent);
            if (drawing.box)
                canvas.drawText(*drawing.box, text, drawing.align);
            else
                canvas.textOut(13, 21, text);
            return image;
        };
        const QImage under = patternedBackground(1, 1);
        const QImage fresh = drawnAfresh(draw, under, test.drawn, test.drawn.text);
        ASSERT_NE(fresh, under);
        if (test.drawnAlike) {
            EXPECT_EQ(drawnAfresh(draw, under, test.drawn, test.drawnAlike), fresh);
        }

        forgetKeptDrawings();
        for (int time = 0; time < 3; ++time) draw(under, test.kept, test.kept.text);
        EXPECT_EQ(draw(under, test.drawn, test.drawn.text), fresh);
        EXPECT_EQ(draw(under, test.drawn, test.drawn.text), fresh);
    }
}

// A shape drawn from memory matches the shape drawn afresh, whole or cut by the clip,
// at both scales, once from its pixels before and after and then from its sorted
// pixels; over other pixels, or in another colour or size, it is drawn afresh.
TEST(KeptDrawings, AShapeFromMemoryIsTheShapeDrawnAgain) {
    testing::ensureQtApplication();
    struct Case {
        const char* name;
        int scale;
        std::optional<QRect> clip;
        std::function<void(QtCanvas&, Rgb, int)> draw;  // in a colour, grown by some pixels
    };
    const Case cases[] = {
        {"rounded panel", 1, std::nullopt,
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.selectBrush(colour == kBlack ? StockBrush::LightGrey : StockBrush::White);
             canvas.roundRect(Rect{8, 6, 90 + grow, 70}, 50, 50);
         }},
        {"rounded panel cut by the clip", 1, QRect(30, 0, 50, 60),
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.selectBrush(colour == kBlack ? StockBrush::LightGrey : StockBrush::White);
             canvas.roundRect(Rect{8, 6, 90 + grow, 70}, 50, 50);
         }},
        {"word button", 1, std::nullopt,
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.roundedButton(Rect{13, 21, 61 + grow, 40}, Rgb{225, 240, 210}, colour);
         }},
        {"word button, twice the pixels", 2, std::nullopt,
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.roundedButton(Rect{13, 21, 61 + grow, 40}, Rgb{225, 240, 210}, colour);
         }},
        {"hollow ellipse", 1, std::nullopt,
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.selectBrush(StockBrush::Hollow);
             canvas.selectPen(colour == kBlack ? StockPen::Black : StockPen::White);
             canvas.ellipse(Rect{20, 10, 80 + grow, 60});
         }},
        {"hollow ellipse, twice the pixels", 2, std::nullopt,
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.selectBrush(StockBrush::Hollow);
             canvas.selectPen(colour == kBlack ? StockPen::Black : StockPen::White);
             canvas.ellipse(Rect{20, 10, 80 + grow, 60});
         }},
        {"rectangle", 1, std::nullopt,
         [](QtCanvas& canvas, Rgb colour, int grow) {
             canvas.selectPen(colour == kBlack ? StockPen::Black : StockPen::White);
             canvas.rectangle(Rect{5, 5, 50 + grow, 33});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto draw = [&](const QImage& under, Rgb colour, int grow = 0) {
            QImage image = under.copy();
            QtCanvas canvas(image);
            if (test.clip) canvas.setClip(QRegion(*test.clip));
            test.draw(canvas, colour, grow);
            return image;
        };
        const QImage first = patternedBackground(test.scale, 1), second = patternedBackground(test.scale, 2);
        const QImage freshFirst = drawnAfresh(draw, first, kBlack);
        const QImage freshSecond = drawnAfresh(draw, second, kBlack);
        const QImage freshWhite = drawnAfresh(draw, first, kWhite);
        const QImage freshGrown = drawnAfresh(draw, first, kBlack, 3);
        ASSERT_NE(freshFirst, first);

        forgetKeptDrawings();
        draw(first, kBlack);
        const std::size_t replayed = replayedDrawingCount();
        for (int time = 0; time < 2; ++time) EXPECT_EQ(draw(first, kBlack), freshFirst) << time;
        EXPECT_EQ(replayedDrawingCount(), replayed + 2);
        EXPECT_EQ(draw(second, kBlack), freshSecond);
        EXPECT_EQ(draw(first, kWhite), freshWhite);
        EXPECT_EQ(draw(first, kBlack, 3), freshGrown);
        EXPECT_EQ(replayedDrawingCount(), replayed + 2);
    }
}

// At a scale a copy of the screen keeps its device pixels: text copied away and put
// back (as a gliding block does) is the text as drawn, not blocks of its first pixels.
TEST(QtCanvasAtScale, ACopyOfTheScreenGoesBackPixelForPixel) {
    testing::ensureQtApplication();
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        QImage screen(100 * scale, 40 * scale, QImage::Format_RGB32);
        screen.setDevicePixelRatio(scale);
        screen.fill(Qt::white);
        QtCanvas canvas(screen);
        canvas.textOut(5, 5, "7.10 000 +");
        const QImage drawn = screen.copy();
        Image block;
        canvas.copyToImage(Rect{0, 0, 100, 40}, block);
        canvas.fillRect(Rect{0, 0, 100, 40}, kWhite);
        canvas.drawImage(0, 0, block, {});
        int differing = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) differing += screen.pixel(x, y) != drawn.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Part of the block, off the screen's edge, comes back white.
        canvas.copyToImage(Rect{80, 20, 120, 50}, block);
        EXPECT_EQ(block.width, 40);
        EXPECT_EQ(block.pixels.back(), 0xFFFFFFFFu);
    }
}

}  // namespace
}  // namespace numira
