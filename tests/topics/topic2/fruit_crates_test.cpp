// Topic 2's fruit crates: the rules (picking, packing, "Znovu") without a window, and
// the page on the scripted host (weights, covers, the flight, the state kept while the
// pupil is elsewhere and reset at a change of user).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topics/topic2/fruit_crates_rules.h"
#include "topics/topic2/topic2_page_fixture.h"

namespace numira {
namespace {

// A point inside fruit i (0-based) and inside each crate.
Point onFruit(int fruit) {
    // The middle of the fruit's x range keeps the point away from both ends. For the grapes, 490
    // to 570, it is 530. Row 230 lies between 200 and 265, the first and last rows that the range
    // cases below still accept.
    const Fruit& f = kFruits[static_cast<std::size_t>(fruit)];
    return {(f.left + f.right) / 2, 230};
}
constexpr Point kLeftCrate{150, 440};
constexpr Point kRightCrate{500, 440};

enum class Step { Pick, Pack, Restart };
struct Action {
    Step step;
    // Stays at its default for Restart, where the test loop does not read it.
    Point at{};
};
Action pick(int fruit) { return {Step::Pick, onFruit(fruit)}; }
Action pickAt(int x, int y) { return {Step::Pick, {x, y}}; }
Action pack(Point crate) { return {Step::Pack, crate}; }
Action restart() { return {Step::Restart}; }

// One run of clicks on a fresh state and what it must leave behind. The expected weights are
// totals per crate after the last action, not the weight of a single fruit.
struct RulesCase {
    const char* name;
    std::vector<Action> actions;
    int left;
    int right;
    // A fruit counts as taken from the moment it is picked, so one that still waits for a crate is
    // listed here too. The order is free, because the test turns the list into flags.
    std::vector<int> taken;  // the fruits (0-based) that end up taken
    bool waiting;
};

const std::vector<RulesCase>& rulesCases() {
    // Built on the first call, because pick() reads kFruits while the list is being filled. In
    // "while one waits another is not picked", fruit 2 (14 kg) waits, the pick of fruit 3 is
    // ignored, and the left crate ends with 14. In "beside the crates", four packs miss, so fruit
    // 0 stays taken and still waits.
    static const std::vector<RulesCase> cases{
        {"30 kg into the left crate", {pick(0), pack(kLeftCrate)}, 30, 0, {0}, false},
        {"9 and 1 into the right crate",
         {pick(4), pack(kRightCrate), pick(6), pack(kRightCrate)},
         0,
         10,
         {4, 6},
         false},
        {"a crate without a pick takes nothing", {pack(kLeftCrate), pack(kRightCrate)}, 0, 0, {}, false},
        {"a picked fruit waits", {pick(2)}, 0, 0, {2}, true},
        {"while one waits another is not picked", {pick(2), pick(3), pack(kLeftCrate)}, 14, 0, {2}, false},
        {"a packed fruit cannot be picked again",
         {pick(1), pack(kLeftCrate), pick(1), pack(kRightCrate)},
         20,
         0,
         {1},
         false},
        {"one fruit packs once", {pick(1), pack(kLeftCrate), pack(kLeftCrate)}, 20, 0, {1}, false},
        {"Znovu cancels a pick", {pick(0), restart(), pack(kLeftCrate)}, 0, 0, {}, false},
        {"Znovu empties the crates and frees every fruit",
         {pick(0), pack(kLeftCrate), pick(5), pack(kRightCrate), restart()},
         0,
         0,
         {},
         false},
        {"the weights only grow",
         {pick(3), pack(kLeftCrate), pick(5), pack(kLeftCrate), pick(2), pack(kLeftCrate)},
         30,
         0,
         {2, 3, 5},
         false},
        // Both ends of a range belong to the fruit; the gaps between them and the rows
        // above and below do not.
        {"the left end of the oranges", {pickAt(70, 200), pack(kLeftCrate)}, 30, 0, {0}, false},
        {"the right end of the grapes", {pickAt(570, 265), pack(kLeftCrate)}, 1, 0, {6}, false},
        {"between the lemons and the apples", {pickAt(200, 230), pack(kLeftCrate)}, 0, 0, {}, false},
        {"below the fruits", {pickAt(90, 266), pack(kLeftCrate)}, 0, 0, {}, false},
        {"the crates' edges", {pick(0), pack({260, 490}), pick(1), pack({400, 390})}, 30, 20, {0, 1}, false},
        {"beside the crates",
         {pick(0), pack({261, 440}), pack({330, 440}), pack({601, 440}), pack({150, 491})},
         0,
         0,
         {0},
         true},
    };
    return cases;
}

TEST(FruitCratesRules, PickPackAndRestart) {
    // Each case starts from its own reset state, so no weight or pick carries over from the case
    // before.
    for (const RulesCase& c : rulesCases()) {
        SCOPED_TRACE(c.name);
        FruitBoxPageState state;
        resetFruitBoxPage(state);
        for (const Action& action : c.actions) {
            // The results of pickFruit and packFruit are dropped here, since refused steps are
            // part of the cases. What they return is checked in the next test.
            switch (action.step) {
                case Step::Pick: pickFruit(state, action.at.x, action.at.y); break;
                case Step::Pack: packFruit(state, action.at.x, action.at.y); break;
                case Step::Restart: restartFruitBoxPage(state); break;
            }
        }
        EXPECT_EQ(state.crateWeights[0], c.left);
        EXPECT_EQ(state.crateWeights[1], c.right);
        // Starts with every fruit free and marks the listed ones. Comparing the whole array also
        // catches a fruit that was taken without being listed.
        std::array<int, kFruitCount> taken{};
        for (int fruit : c.taken) taken[static_cast<std::size_t>(fruit)] = 1;
        EXPECT_EQ(state.fruitTaken, taken);
        EXPECT_EQ(state.fruitPicked, c.waiting);
    }
}

TEST(FruitCratesRules, APickRemembersTheFruitAndPackingTellsWhereItFlies) {
    // Used without resetFruitBoxPage, so a state with its default values must already accept a
    // pick.
    FruitBoxPageState state;
    // 350 lies in the range 340 to 425 of fruit 4. The point is deliberately off the middle: the
    // remembered rectangle must be the fruit's whole block, not something around the click.
    EXPECT_EQ(pickFruit(state, 350, 210), std::optional<int>(4));
    EXPECT_EQ(state.pickedWeight, 9);
    EXPECT_EQ(state.pickedRect, Rect::fromSize(340, 200, 85, 65));
    const auto packed = packFruit(state, 450, 400);
    ASSERT_TRUE(packed);
    // Crates are counted from 0, the left one first, so the right crate is 1, matching the index
    // into crateWeights.
    EXPECT_EQ(packed->crate, 1);
    EXPECT_EQ(packed->from, Rect::fromSize(340, 200, 85, 65));
    // Every fruit's block is its x range, 65 rows high.
    const std::array<Rect, kFruitCount> blocks{Rect::fromSize(70, 200, 50, 65),  Rect::fromSize(130, 200, 60, 65),
                                               Rect::fromSize(210, 200, 50, 65), Rect::fromSize(280, 200, 55, 65),
                                               Rect::fromSize(340, 200, 85, 65), Rect::fromSize(440, 200, 40, 65),
                                               Rect::fromSize(490, 200, 80, 65)};
    // The blocks are written out as numbers instead of being computed from kFruits, so a changed
    // range shows up here.
    for (std::size_t fruit = 0; fruit < kFruitCount; ++fruit) EXPECT_EQ(kFruits[fruit].block(), blocks[fruit]) << fruit;
}

using testing::Topic2PageFixture;

// The weight of a crate as the page wrote it.
bool wroteWeight(const Topic2PageFixture& f, int x, int weight) {
    // The quotes are part of the entry sought, so a 0 is not found in a 30. The x tells the crates
    // apart: 100 for the left, 450 for the right.
    return f.drew("text " + std::to_string(x) + " 500 #000000 \"" + std::to_string(weight) + "\"");
}

TEST(FruitCratesPage, PackingShowsTheWeightAndCoversTheFruit) {
    Topic2PageFixture f(22);
    EXPECT_TRUE(f.takeVerdicts().empty());
    // The area lies five pixels inside the left, top, right and bottom of the oranges' block, so
    // it tests the picture and not its border.
    EXPECT_TRUE(f.inked({75, 205, 115, 260}));
    f.click(90, 230);
    // Picked, the oranges stay on the picture until they are packed.
    f.host.invalidate(std::nullopt, false);
    EXPECT_TRUE(f.inked({75, 205, 115, 260}));
    f.click(150, 440);
    // The page is painted afresh before the checks, so the weight and the cover must come from the
    // kept state and not just from what the click itself drew.
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    EXPECT_TRUE(wroteWeight(f, 100, 30));
    EXPECT_TRUE(wroteWeight(f, 450, 0));
    EXPECT_FALSE(f.inked(Rect::fromSize(70, 200, 50, 65)));
    EXPECT_TRUE(f.inked({135, 205, 185, 260}));  // the lemons are still there

    // Fruit 4 (9 kg) and then fruit 6 (1 kg) go into the right crate, which must show the sum, 10,
    // and not the last weight.
    f.click(380, 230);
    f.click(500, 440);
    f.click(530, 230);
    f.click(500, 440);
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    EXPECT_TRUE(wroteWeight(f, 450, 10));
    EXPECT_FALSE(f.inked(Rect::fromSize(340, 200, 85, 65)));
    EXPECT_FALSE(f.inked(Rect::fromSize(490, 200, 80, 65)));
    // The flight ends with the landing place restored: nothing is left above the crate.
    EXPECT_FALSE(f.inked(Rect::fromSize(450, 330, 80, 55)));
    EXPECT_TRUE(f.takeVerdicts().empty());
}

TEST(FruitCratesPage, ZnovuMakesEveryFruitVisibleAgain) {
    Topic2PageFixture f(22);
    // 501 by 66 pixels take in x 70 to 570 and y 200 to 265, both ends included, which is the
    // whole row of fruits. The copy is a separate image, so later painting does not change it.
    const QImage fresh = f.host.screenImage().copy(70, 200, 501, 66);
    for (int fruit = 0; fruit < kFruitCount; ++fruit) {
        f.click(onFruit(fruit).x, onFruit(fruit).y);
        // Odd fruits go right and even ones left, so both crates hold something before "Znovu" has
        // to empty them.
        f.click(fruit % 2 ? 500 : 150, 440);
    }
    f.click(600, 510);
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    EXPECT_EQ(f.host.screenImage().copy(70, 200, 501, 66), fresh);
    EXPECT_TRUE(wroteWeight(f, 100, 0));
    EXPECT_TRUE(wroteWeight(f, 450, 0));
}

TEST(FruitCratesPage, ZnovuTurnsRedUnderThePointer) {
    Topic2PageFixture f(22);
    f.move(600, 510);
    EXPECT_TRUE(f.drew("text 580 500 #FF0000 \"Znovu\""));
    // 631 is already beside the button, so the caption must be drawn in black again once the
    // pointer has left.
    f.move(631, 510);
    EXPECT_TRUE(f.drew("text 580 500 #000000 \"Znovu\""));
}

TEST(FruitCratesPage, TheCratesAreKeptWhileAwayAndEmptiedAtAChangeOfUser) {
    Topic2PageFixture f(22);
    f.click(90, 230);
    f.click(150, 440);
    f.click(754, 540);  // forward to the first lesson
    EXPECT_EQ(f.screen(), 221);
    f.click(652, 120);  // back through the section button
    EXPECT_EQ(f.screen(), 22);
    // The weight is kept in the program's state and not in the page, which is why it outlives the
    // visit to screen 221.
    EXPECT_EQ(f.program.topic2.fruitCrates.crateWeights[0], 30);
    EXPECT_TRUE(wroteWeight(f, 100, 30));
    resetUserState(f.program, f.host);
    EXPECT_EQ(f.program.topic2.fruitCrates.crateWeights[0], 0);
    // Weight and taken flag must be cleared together. If the flag stayed set, the next pupil would
    // find an empty crate and a fruit that cannot be picked.
    EXPECT_EQ(f.program.topic2.fruitCrates.fruitTaken[0], 0);
}

}  // namespace
}  // namespace numira
