// Topic 1's lesson rows: every button of every page leads where the page's table
// says, and the red terms of the decimal-notation panels sit in the gaps of the black
// text (their ink never touches).
#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "topic1_page_fixture.h"
#include "support/room_pages.h"
#include "platform/qt/qt_canvas.h"

namespace numira {
namespace {

using testing::Topic1PageFixture;

struct Button {
    const char* name;
    Point at;
};
const Button kButtons[] = {
    {"back", {710, 540}},          {"forward", {760, 540}},   {"previous sub-page", {660, 250}},
    {"next sub-page", {720, 250}}, {"section 1", {660, 115}}, {"section 2", {660, 150}},
    {"section 3", {660, 180}},     {"section 4", {660, 215}}, {"topics", {120, 540}},
    {"games", {240, 540}},
};

struct PageCase {
    ScreenId screen;
    // Targets in the order of kButtons; nullopt: the button does nothing.
    std::array<std::optional<ScreenId>, 10> targets;
};
const PageCase kPages[] = {
    {21, {2, 211, 2101, 2101, 21, 211, 212, 213, 2, 3}},
    {2101, {2, 211, 21, 21, 21, 211, 212, 213, 2, 3}},
    {211, {21, 212, std::nullopt, std::nullopt, 21, 211, 212, 213, 2, 3}},
    {212, {211, 213, std::nullopt, std::nullopt, 21, 211, 212, 213, 2, 3}},
};

TEST(Topic1Navigation, TheTableHasEveryPageOfTheTopic) {
    testing::expectEveryPageInTable(topic1LessonPages(), kPages, &PageCase::screen);
}

TEST(Topic1Navigation, EveryButtonLeadsWhereThePageSays) {
    for (const PageCase& page : kPages)
        for (std::size_t button = 0; button < std::size(kButtons); ++button) {
            Topic1PageFixture fixture(page.screen);
            fixture.click(kButtons[button].at.x, kButtons[button].at.y);
            EXPECT_EQ(fixture.screen(), page.targets[button].value_or(page.screen))
                << "screen " << page.screen << ", " << kButtons[button].name;
        }
}

bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

QImage render(const PageText& text) {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(image);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    drawPageText(canvas, {text.box, text.text});
    return image;
}

// Pairs of texts of one page drawn into the same box in two colours.
TEST(Topic1TwoLayerTexts, RedTermsSitInTheirGaps) {
    testing::ensureQtApplication();
    int pairs = 0;
    for (const LessonPage* page : topic1LessonPages())
        for (const PageText& red : page->texts) {
            if (red.colour == kBlack) continue;
            for (const PageText& black : page->texts) {
                if (black.colour != kBlack || !(black.box == red.box)) continue;
                ++pairs;
                const QImage redInk = render(red);
                const QImage blackInk = render(black);
                int redPixels = 0;
                for (int y = 1; y + 1 < kClientHeight; ++y)
                    for (int x = 1; x + 1 < kClientWidth; ++x) {
                        if (!isInk(redInk.pixel(x, y))) continue;
                        ++redPixels;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                ASSERT_FALSE(isInk(blackInk.pixel(x + dx, y + dy)))
                                    << "screen " << page->code << ": the layers touch at " << x << "," << y;
                    }
                EXPECT_GT(redPixels, 0);
            }
        }
    EXPECT_EQ(pairs, 2);  // the two panels of screen 211
}

}  // namespace
}  // namespace numira
