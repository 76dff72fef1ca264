/*
 * Checks how a block of pixels travels across a canvas: first the step arithmetic alone, then
 * whole animations. animationSteps is compared with worked numbers, and animateBlock then runs on
 * an ImageCanvas over an in-memory image. Two things are examined afterwards: the pixels left in
 * the image, and canvas.placed, the points at which pictures were put down, in order. The
 * fixture's screen starts white, so a test that looks at pixels calls paintBlock before it
 * animates.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ui/bitmap_drawing.h"
#include "support/image_canvas.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"

namespace numira {
namespace {

using testing::ImageCanvas;

struct StepCase {
    const char* name;
    Point source, destination;
    int stepLength;
    AnimationSteps expected;
    // Source plus count times step. It can fall short of the destination, since count and steps
    // are whole numbers.
    Point lastStep;
};

class AnimationStepsTest : public ::testing::TestWithParam<StepCase> {};

// The expected numbers fit a count of straight-line distance over step length, then each axis's
// distance over that count, fractions dropped. Banknote: 50 across and 180 down is about 186.8,
// over 5 gives 37; 50 / 37 gives 1 and 180 / 37 gives 4. Digit: -140 / 24 is about -5.8 and gives
// -5, where rounding down would give -6.
TEST_P(AnimationStepsTest, TruncatesTowardZero) {
    const StepCase& c = GetParam();
    AnimationSteps steps = animationSteps(c.source.x, c.source.y, c.destination.x, c.destination.y, c.stepLength);
    EXPECT_EQ(steps.count, c.expected.count);
    EXPECT_EQ(steps.stepX, c.expected.stepX);
    EXPECT_EQ(steps.stepY, c.expected.stepY);
    EXPECT_EQ(c.source.x + steps.count * steps.stepX, c.lastStep.x);
    EXPECT_EQ(c.source.y + steps.count * steps.stepY, c.lastStep.y);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, AnimationStepsTest,
    ::testing::Values(StepCase{"banknote", {40, 200}, {90, 380}, 5, {37, 1, 4}, {77, 348}},
                      StepCase{"digit", {148, 172}, {8, 218}, 6, {24, -5, 1}, {28, 196}},
                      StepCase{"shorterThanOneStep", {10, 10}, {13, 12}, 5, {0, 0, 0}, {10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

class AnimateBlockTest : public ::testing::Test {
protected:
    void SetUp() override { testing::ensureQtApplication(); }

    // A 100 x 100 white screen with a 4 x 3 red block at (10, 10).
    Image screen{100, 100, 0xFFFFFFFFu};
    std::ostringstream transcript;
    testing::TestHost host{{}, transcript};
    static constexpr std::uint32_t kBlock = 0xFFFF0000u;

    void paintBlock() {
        for (int y = 10; y < 13; ++y)
            for (int x = 10; x < 14; ++x) screen.at(x, y) = kBlock;
    }
    bool blockAt(int left, int top) const {
        for (int y = top; y < top + 3; ++y)
            for (int x = left; x < left + 4; ++x)
                if (screen.at(x, y) != kBlock) return false;
        return true;
    }
    // Counts over the whole screen, so remains along the path show up as well as the copies.
    int inkPixels() const {
        int count = 0;
        for (auto p : screen.pixels) count += p == kBlock;
        return count;
    }
};

TEST_F(AnimateBlockTest, CopyStaysAtDestinationAndBlockAtSource) {
    paintBlock();
    ImageCanvas canvas(screen);
    animateBlock(host, canvas, 10, 10, 4, 3, 60, 70, 0, 30, 6);
    EXPECT_TRUE(blockAt(10, 10));
    EXPECT_TRUE(blockAt(60, 70));
    EXPECT_EQ(inkPixels(), 2 * 12);
}

TEST_F(AnimateBlockTest, EraseAtEndLeavesOnlyTheSource) {
    paintBlock();
    ImageCanvas canvas(screen);
    animateBlock(host, canvas, 10, 10, 4, 3, 60, 70, 1, 30, 6);
    EXPECT_TRUE(blockAt(10, 10));
    // 12 is the source block alone: neither the copy at (60, 70) nor a trace of the path may
    // remain.
    EXPECT_EQ(inkPixels(), 12);
}

TEST_F(AnimateBlockTest, DrawsEveryIntermediateStepThenTheDestination) {
    Image big(200, 250, 0xFFFFFFFFu);
    ImageCanvas canvas(big);
    animateBlock(host, canvas, 148, 172, 10, 10, 8, 218, 0, 8, 6);
    // Each step restores the background and then draws the sprite.
    std::vector<Point> sprites;
    // Even entries are the restored backgrounds, so the sprites are the odd ones: 24 steps of (-5,
    // 1) and the destination make 25.
    for (std::size_t i = 1; i < canvas.placed.size(); i += 2) sprites.push_back(canvas.placed[i]);
    ASSERT_EQ(sprites.size(), 25u);
    EXPECT_EQ(sprites[0], (Point{143, 173}));
    EXPECT_EQ(sprites[23], (Point{28, 196}));
    EXPECT_EQ(sprites[24], (Point{8, 218}));
}

// From (10, 10) to (12, 11) is about 2.2, less than the step length 6, so there are no
// intermediate steps.
TEST_F(AnimateBlockTest, ShortDistancePlacesTheBlockAtOnce) {
    paintBlock();
    ImageCanvas canvas(screen);
    animateBlock(host, canvas, 10, 10, 4, 3, 12, 11, 0, 30, 6);
    ASSERT_EQ(canvas.placed.size(), 2u);  // background back at the source, sprite at the destination
    EXPECT_EQ(canvas.placed[1], (Point{12, 11}));
}

}  // namespace
}  // namespace numira
