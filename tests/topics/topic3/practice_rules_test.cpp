// Topic 3's practice rules without a window: the digit-card picker on a card number,
// the swap and matching tasks, and the acceptance tests of every practice task and of
// exercise 6.
#include "topics/topic3/practice_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "topics/topic3/cards_rules.h"
#include "topics/topic3/practice_pages.h"
#include "ui/match_board.h"

namespace numira {
namespace {

using Answers = std::vector<std::string>;
using Slots = std::vector<int>;

// The middle of card k and of slot j.
Point onCard(int card) { return {cardLeft(card) + 5, kCardTop + 10}; }
Point onSlot(int slot) { return {slotLeft(slot) + 5, kSlotTop + 20}; }

// Passes a click at a point to the picker with all four slots open. The picker decides by the
// position whether a card or a slot was meant, so the tests send both kinds of click through here.
CardClick clickAt(CardNumberState<4>& task, Point at) {
    // The indices of the slots that may take a card. The exercise further down passes only its
    // outer two.
    static constexpr int kAll[] = {0, 1, 2, 3};
    return clickCardNumber(task.pick, task.slots, kAll, at.x, at.y);
}

TEST(Topic3Cards, APickedCardGoesIntoTheNextSlotClicked) {
    CardNumberState<4> task;
    const CardClick picked = clickAt(task, onCard(9));
    EXPECT_EQ(picked.kind, CardClick::Kind::Picked);
    EXPECT_EQ(picked.card, 9);
    const CardClick placed = clickAt(task, onSlot(2));
    EXPECT_EQ(placed.kind, CardClick::Kind::Placed);
    EXPECT_EQ(placed.card, 9);
    EXPECT_EQ(placed.slot, 2);
    // The whole array is compared, so a card that also landed in another slot would be noticed.
    EXPECT_EQ(task.slots, (std::array{kEmptySlot, kEmptySlot, 9, kEmptySlot}));
    // Placing a card ends the pick; otherwise the next card click would be ignored.
    EXPECT_EQ(task.pick.picked, 0);
}

TEST(Topic3Cards, ASecondCardWhileOneWaitsDoesNothing) {
    CardNumberState<4> task;
    clickAt(task, onCard(3));
    EXPECT_EQ(clickAt(task, onCard(7)).kind, CardClick::Kind::None);
    // The slot receives 3 and not 7, so the second click neither replaced the first pick nor
    // cancelled it.
    clickAt(task, onSlot(0));
    EXPECT_EQ(task.slots[0], 3);
}

// An empty pick must be caught before anything is written, or the click would overwrite the slot
// with no digit at all.
TEST(Topic3Cards, ASlotWithoutAPickedCardStaysAsItIs) {
    CardNumberState<4> task;
    EXPECT_EQ(clickAt(task, onSlot(1)).kind, CardClick::Kind::None);
    EXPECT_EQ(task.slots[1], kEmptySlot);
}

TEST(Topic3Cards, CardsAreNeverUsedUpAndSlotsCanBeFilledAgain) {
    CardNumberState<4> task;
    // Card 5 is used three times, twice for slot 1. The 2 placed afterwards replaces that 5, which
    // leaves 5, 2 and two empty slots.
    for (int slot : {0, 1, 1}) {
        clickAt(task, onCard(5));
        clickAt(task, onSlot(slot));
    }
    clickAt(task, onCard(2));
    clickAt(task, onSlot(1));
    EXPECT_EQ(task.slots, (std::array{5, 2, kEmptySlot, kEmptySlot}));
}

// A card takes clicks two pixels left of it and three above it as well; the gap
// to the next card's margin stays.
TEST(Topic3Cards, HitAreasEndAtTheCardsMarginsAndWhereTheSlotsEnd) {
    struct HitCase {
        Point at;
        std::optional<int> card;
    };
    // Card 0 takes x 198 to 215 and y 297 to 320, and card 1 begins at x 218. Columns 216 and 217
    // belong to neither, so no point can hit two cards.
    const HitCase cases[] = {
        {{200, 300}, 0},
        {{198, 297}, 0},
        {{197, 310}, std::nullopt},
        {{215, 320}, 0},
        {{216, 310}, std::nullopt},
        {{217, 310}, std::nullopt},
        {{218, 310}, 1},
        {{220, 310}, 1},
        {{395, 310}, 9},
        {{396, 310}, std::nullopt},
        {{205, 296}, std::nullopt},
        {{205, 321}, std::nullopt},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(cardUnder(digitCards(), c.at.x, c.at.y), c.card) << c.at.x << "," << c.at.y;
    // Slot 3 starts at x 260, making 275 its last column and 276 the first one outside. The last
    // point lies just above slot 0.
    EXPECT_TRUE(slotHotArea(3).contains(275, 510));
    EXPECT_FALSE(slotHotArea(3).contains(276, 495));
    EXPECT_FALSE(slotHotArea(0).contains(205, 479));
}

TEST(Topic3Cards, OnlyTheTakingSlotsTakeACard) {
    CardNumberState<3> exercise;
    // The middle place is filled beforehand, as in the exercise, where its digit is given and must
    // not be replaced by a card.
    exercise.slots[1] = 4;
    constexpr int kOuter[] = {0, 2};
    clickCardNumber(exercise.pick, exercise.slots, kOuter, onCard(8).x, onCard(8).y);
    // The refused click must leave the pick alone as well, since the next click still places the
    // 8.
    EXPECT_EQ(clickCardNumber(exercise.pick, exercise.slots, kOuter, onSlot(1).x, onSlot(1).y).kind,
              CardClick::Kind::None);
    EXPECT_EQ(exercise.slots[1], 4);
    // The card still waits and goes to an outer place.
    clickCardNumber(exercise.pick, exercise.slots, kOuter, onSlot(2).x, onSlot(2).y);
    EXPECT_EQ(exercise.slots, (std::array{kEmptySlot, 4, 8}));
}

TEST(Topic3Swap, SwapsTwoDigitsAndTheSameDigitTwiceChangesNothing) {
    SwapTaskState state;
    clickSwapDigit(state, 3);
    EXPECT_TRUE(state.digitPicked);
    // Positions count from 0 at the left. Swapping index 3, the 0, with index 6, the 8, turns
    // 54703682 into 54783602.
    clickSwapDigit(state, 6);
    EXPECT_EQ(state.digits, (std::array{5, 4, 7, 8, 3, 6, 0, 2}));
    EXPECT_FALSE(state.digitPicked);

    SwapTaskState same;
    clickSwapDigit(same, 4);
    // The second click on the same digit swaps it with itself. That changes no digit but still
    // ends the pick, so a pupil can take a choice back.
    clickSwapDigit(same, 4);
    EXPECT_EQ(same.digits, SwapTaskState{}.digits);
    EXPECT_FALSE(same.digitPicked);
}

// 54703682 becomes a multiple of four by one swap of two digits in exactly six ways;
// an arrangement two or more swaps away is not what the task asks, even when its
// last two digits make a multiple of four.
TEST(Topic3Swap, RightOnlyOneSwapAwayWithoutALeadingZero) {
    // Each pair puts a fitting digit into one of the last two places. {6, 7} makes the ending 28,
    // {1, 7} makes 84, {3, 7} makes 80, {0, 6} makes 52, {2, 6} makes 72 and {4, 6} makes 32.
    const std::set<std::pair<int, int>> rightSwaps{{6, 7}, {1, 7}, {3, 7}, {0, 6}, {2, 6}, {4, 6}};
    // Starting second behind first tries each of the 8 . 7 / 2 = 28 swaps once, as the order of
    // the two clicks makes no difference.
    for (int first = 0; first < 8; ++first)
        for (int second = first + 1; second < 8; ++second) {
            SwapTaskState state;
            clickSwapDigit(state, first);
            clickSwapDigit(state, second);
            EXPECT_EQ(swapTaskRight(state), rightSwaps.contains({first, second})) << first << " " << second;
        }
    struct SwapCase {
        std::vector<std::pair<int, int>> swaps;
        int lastTwo;
        bool right;
    };
    // What counts is the arrangement reached and not the number of swaps made. In the fourth row
    // 54703682 goes through 24703685 and 24703658 to 54703628, which the single swap of the last
    // two digits gives as well.
    const SwapCase cases[] = {
        {{}, 82, false},
        {{{0, 7}, {6, 7}}, 58, false},
        {{{0, 1}, {2, 3}, {6, 7}}, 28, false},  // 45073628: three swaps away
        {{{0, 7}, {6, 7}, {0, 6}}, 28, true},   // three swaps, but one swap away
        {{{0, 3}, {6, 7}}, 28, false},          // 04753628: two swaps and a leading zero
        {{{6, 7}, {6, 7}, {6, 7}}, 28, true},   // back and forth: one swap away
    };
    for (const SwapCase& c : cases) {
        SwapTaskState state;
        for (const auto& [first, second] : c.swaps) {
            clickSwapDigit(state, first);
            clickSwapDigit(state, second);
        }
        // Confirms the ending first, so that a wrong verdict on a number ending in 28 can only
        // come from the other digits.
        EXPECT_EQ(state.digits[6] * 10 + state.digits[7], c.lastTwo);
        EXPECT_EQ(swapTaskRight(state), c.right) << c.lastTwo;
    }
}

// A click inside an item of screen 23201's board.
MatchClick::Kind clickItem(MatchLinks& state, const MatchItem& item) {
    // The point lies five pixels right of and below the item's corner, which is enough to hit it
    // whatever its width.
    return clickMatchBoard(kDivisorMatchBoard, state, item.at.x + 5, item.at.y + 5).kind;
}
const MatchItem& number(int row) { return kMatchNumbers[static_cast<std::size_t>(row)]; }
// Lists are numbered from 1, as in the stored links, while the table behind them starts at 0. A
// link of 0 is therefore free to mean that nothing is joined.
const MatchItem& list(int list) { return kDivisorLists[static_cast<std::size_t>(list - 1)]; }

TEST(Topic3Match, JoinsTheWaitingNumberAndReplacesItsLink) {
    MatchLinks state;
    EXPECT_EQ(clickItem(state, list(3)), MatchClick::Kind::Nothing);  // no number waits
    EXPECT_EQ(clickItem(state, number(0)), MatchClick::Kind::Picked);
    EXPECT_EQ(clickItem(state, number(1)), MatchClick::Kind::Nothing);  // another number while one waits
    EXPECT_EQ(clickItem(state, list(3)), MatchClick::Kind::Joined);
    // The initialiser fills the remaining entries with 0, so this also shows that no other number
    // was joined.
    EXPECT_EQ(state.links[0], (std::array<int, kMaxMatchItems>{3}));
    clickItem(state, number(0));
    clickItem(state, list(5));
    // Joining the number again overwrites its link, so list 3 keeps no trace of it.
    EXPECT_EQ(state.links[0], (std::array<int, kMaxMatchItems>{5}));
}

TEST(Topic3Match, RightOnlyWithEveryNumberAtItsList) {
    MatchLinks state;
    const std::array lists{5, 2, 4, 3, 1};
    for (int row = 0; row < 5; ++row) {
        // The first round checks the empty board and the later ones a partly joined board, and
        // none of them may count as right.
        EXPECT_FALSE(matchBoardRight(kDivisorMatchBoard, state));
        clickItem(state, number(row));
        clickItem(state, list(lists[static_cast<std::size_t>(row)]));
    }
    EXPECT_TRUE(matchBoardRight(kDivisorMatchBoard, state));
    // Row 3 moves from list 3 to list 4, where row 2 is already joined. The board accepts such a
    // double link, and only the check turns it down.
    clickItem(state, number(3));
    clickItem(state, list(4));  // two numbers at the same list
    EXPECT_FALSE(matchBoardRight(kDivisorMatchBoard, state));
}

// The lines run from the numbers' right ends to the lists' starts, a line high.
// The lists' ends at their buttons' left edges, four pixels before the texts.
TEST(Topic3Match, LinksEndBesideTheirTexts) {
    // Numbers count from 0 and lists from 1, hence the bases 127 and 107. Row 0 and list 1 both
    // meet their lines at y 127, and row 4 and list 5 at y 207.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(leftAnchor(kDivisorMatchBoard, 0, row), (Point{140, 127 + 20 * row})) << row;
    for (int list = 1; list <= 5; ++list)
        EXPECT_EQ(itemAnchor(kDivisorMatchBoard, 0, list), (Point{296, 107 + 20 * list})) << list;
}

struct SlotCase {
    Slots slots;
    bool right;
};

TEST(Topic3CardTasks, LargestNumbersByFourAndFiveAndByNineAndFour) {
    // 9860 = 20 . 493 is the answer. 9840 is also a multiple of 20 but smaller, and 9864 is
    // divisible by four but not by five.
    const SlotCase byFourAndFive[] = {
        {{9, 8, 6, 0}, true}, {{9, 8, 6, kEmptySlot}, false}, {{9, 8, 4, 0}, false}, {{9, 8, 6, 4}, false}};
    for (const SlotCase& c : byFourAndFive) EXPECT_EQ(largestByFourAndFiveRight(c.slots), c.right) << c.slots[3];
    // 9864 = 36 . 274 is the answer. 9684 = 36 . 269 meets both rules as well but is smaller, so
    // testing divisibility alone would not be enough.
    const SlotCase byNineAndFour[] = {{{9, 8, 6, 4}, true}, {{9, 8, 6, 0}, false}, {{9, 6, 8, 4}, false}};
    for (const SlotCase& c : byNineAndFour) EXPECT_EQ(largestByNineAndFourRight(c.slots), c.right) << c.slots[1];
}

TEST(Topic3CardTasks, EveryElevenMultipleWithDigitSumThirtyIsRight) {
    // Four different digits add up to at most 9 + 8 + 7 + 6 = 30. For a multiple of eleven the
    // first and third digits must sum to 15, as must the second and fourth. That pairs 9 with 6
    // and 8 with 7 and leaves exactly the eight right rows.
    const SlotCase cases[] = {
        {{9, 8, 6, 7}, true},           {{8, 9, 7, 6}, true},
        {{6, 7, 9, 8}, true},           {{6, 8, 9, 7}, true},
        {{7, 6, 8, 9}, true},           {{7, 9, 8, 6}, true},
        {{8, 6, 7, 9}, true},           {{9, 7, 6, 8}, true},
        {{9, 8, 7, 6}, false},  // sum 30, not divisible by eleven
        {{9, 0, 9, 0}, false},  // divisible by eleven, digits repeat
        {{8, 9, 9, 8}, false},  // sum 34 with repeated digits
        {{9, 8, 6, kEmptySlot}, false}, {{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot}, false},
    };
    for (const SlotCase& c : cases)
        EXPECT_EQ(elevenWithGreatestSumRight(c.slots), c.right) << c.slots[0] << c.slots[1] << c.slots[2] << c.slots[3];
}

TEST(Topic3CardTasks, TheDigitSumOnlyOnceAllSlotsHoldADigit) {
    EXPECT_EQ(slotDigitSum(Slots{9, 8, 6, 7}), 30);
    // A sum of 0 is a real sum and must stay distinct from the missing one returned while a slot
    // is empty.
    EXPECT_EQ(slotDigitSum(Slots{0, 0, 0, 0}), 0);
    EXPECT_EQ(slotDigitSum(Slots{9, 8, 6, kEmptySlot}), std::nullopt);
}

struct TypedCase {
    Answers answers;
    bool right;
};

// Brackets around each answer let a failure show where a box ends, so "18" in one box cannot be
// mistaken for 1 and 8 in two.
std::string shown(const Answers& answers) {
    std::string text;
    for (const std::string& answer : answers) text += "[" + answer + "]";
    return text;
}

TEST(Topic3TypedTasks, MissingDigitsForElevenMustDifferFromAllOthers) {
    // The right pairs are 1 with 8 and 2 with 7 in either order, which makes the four solutions
    // asked for in the third box. Other pairs with the sum 9, such as 4 and 5, would repeat a
    // digit. "18" beside an empty box shows that each box is judged by itself.
    const TypedCase cases[] = {
        {{"1", "8", "4"}, true},  {{"8", "1", "4"}, true},  {{"2", "7", "4"}, true},   {{"7", "2", "4"}, true},
        {{"1", "8", "2"}, false}, {{"1", "8", ""}, false},  {{"3", "6", "4"}, false},  // 6 is already there
        {{"4", "5", "4"}, false}, {{"0", "9", "4"}, false}, {{"9", "0", "4"}, false},  {{"1", "7", "4"}, false},
        {{"", "8", "4"}, false},  {{"18", "", "4"}, false}, {{" 1", "8", "4"}, false},
    };
    for (const TypedCase& c : cases) EXPECT_EQ(elevenMissingDigitsRight(c.answers), c.right) << shown(c.answers);
}

TEST(Topic3TypedTasks, ThreeDivisorsOtherThanOneAndTheNumber) {
    // The number is 10695 = 3 . 5 . 23 . 31, so products such as 15, 713 = 23 . 31 and 3565 = 5 .
    // 23 . 31 count too. The 0 has to be turned away before any division, since a remainder by
    // zero is undefined.
    const TypedCase cases[] = {
        {{"3", "5", "23"}, true}, {{"31", "345", "3565"}, true}, {{"15", "69", "713"}, true},  {{"3", "3", "5"}, false},
        {{"0", "3", "5"}, false}, {{"1", "3", "5"}, false},      {{"3", "5", "10695"}, false}, {{"3", "5", "7"}, false},
        {{"3", "5", ""}, false},  {{"3", "5", "23a"}, false},    {{"3", "5", "-23"}, false},
    };
    for (const TypedCase& c : cases) EXPECT_EQ(threeDivisorsRight(c.answers), c.right) << shown(c.answers);
}

TEST(Topic3TypedTasks, MissingDigitsForTwentyFour) {
    // The number reads 6 a b 8 0. Divisibility by eight needs an even b, and divisibility by three
    // needs a digit sum 14 + a + b that is a multiple of 3. For b = 4 that allows a = 0, 3, 6 or
    // 9, and for each other even b three values, together 4 + 4 . 3 = 16.
    const TypedCase cases[] = {
        {{"3", "4", "16"}, true},  {{"1", "0", "16"}, true},
        {{"0", "4", "16"}, true},  {{"4", "4", "16"}, false},  // digit sum 22
        {{"3", "4", "15"}, false}, {{"2", "1", "16"}, false},  // 62180: not divisible by eight
        {{"", "4", "16"}, false},  {{"3", "4", ""}, false},
    };
    for (const TypedCase& c : cases) EXPECT_EQ(twentyFourMissingDigitsRight(c.answers), c.right) << shown(c.answers);
}

TEST(Topic3ExerciseCards, ThreeDigitMultiplesOf36WithTheirCount) {
    struct Case {
        Slots places;
        std::string count;
        bool right;
    };
    // The right count depends on the middle digit: 144, 540 and 648 share the 4, while 576 and 972
    // are the only multiples with a 7. A fitting number with the wrong count is therefore refused.
    const Case cases[] = {
        {{1, 4, 4}, "3", true},           {{5, 4, 0}, "3", true},           {{6, 4, 8}, "3", true},
        {{1, 4, 4}, "2", false},          {{5, 7, 6}, "2", true},           {{9, 7, 2}, "2", true},
        {{5, 7, 6}, "3", false},          {{1, 4, 4}, "", false},           {{1, 4, 5}, "3", false},
        {{0, 3, 6}, "3", false},  // a leading zero is no three-digit number
        {{kEmptySlot, 4, 4}, "3", false}, {{1, 4, kEmptySlot}, "3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exerciseCardsRight(c.places, c.count), c.right)
            << c.places[0] << c.places[1] << c.places[2] << " count " << c.count;
}

TEST(Topic3ExerciseCards, EveryMiddleDigitAcceptsExactlyItsMultiplesOf36) {
    for (int middle = 0; middle <= 9; ++middle) {
        std::vector<int> multiples;
        // 108 = 3 . 36 is the smallest multiple with three digits and 972 = 27 . 36 the largest.
        // The middle digit is cut out by number / 10 % 10, so 576 gives 57 and then 7.
        for (int number = 108; number < 1000; number += 36)
            if (number / 10 % 10 == middle) multiples.push_back(number);
        const std::string count = std::to_string(multiples.size());
        // Five even digits with three multiples each and five odd ones with two make 25, the
        // number of multiples from 108 to 972.
        EXPECT_EQ(multiples.size(), middle % 2 == 0 ? 3u : 2u) << middle;
        std::vector<int> accepted;
        // Trying first before last builds the accepted numbers in rising order, the same as the
        // multiples above, so the lists can be compared directly. A first digit of 0 is tried too
        // and would add a number below 100 if it were accepted.
        for (int first = 0; first <= 9; ++first)
            for (int last = 0; last <= 9; ++last)
                if (exerciseCardsRight(Slots{first, middle, last}, count))
                    accepted.push_back(100 * first + 10 * middle + last);
        EXPECT_EQ(accepted, multiples) << middle;
    }
}

TEST(Topic3PracticeReset, EverythingBackAndTheMiddleDigitFromTheGenerator) {
    struct SeedCase {
        std::int64_t seconds;
        int middle;  // the first draw below 10 after seeding
    };
    // The same seed gives the same draws, so the middle digit can be stated in advance for each
    // row.
    const SeedCase cases[] = {{0, 1}, {1, 8}, {1234567890, 5}};
    for (const SeedCase& c : cases) {
        Topic3PracticeState state;
        // The state is disturbed in several tasks first; on a fresh one a reset that forgot a
        // field would go unnoticed.
        state.cards232.slots = {9, 8, 6, 0};
        state.swap.digitPicked = true;
        state.match.links[0] = {1, 2, 3, 4, 5};
        state.match.picked = 2;
        state.exerciseCards.slots = {1, 2, 3};
        state.exerciseCards.pick.picked = 1;
        RandomGenerator random;
        random.seed(c.seconds);
        // The generator must be seeded before this call, as the reset takes the middle digit from
        // its first draw.
        resetTopic3Practice(state, random);
        EXPECT_EQ(state.cards232.slots, (std::array{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot}));
        EXPECT_EQ(state.swap.digits, (std::array{5, 4, 7, 0, 3, 6, 8, 2}));
        EXPECT_FALSE(state.swap.digitPicked);
        EXPECT_EQ(state.match, MatchLinks{});
        EXPECT_EQ(state.exerciseCards.pick.picked, 0);
        EXPECT_EQ(state.exerciseCards.pick.digit, -1);
        // Only the middle place gets a digit. The outer two, filled with 1 and 3 above, must be
        // empty again for the pupil's cards.
        EXPECT_EQ(state.exerciseCards.slots, (std::array{kEmptySlot, c.middle, kEmptySlot})) << c.seconds;
    }
}

}  // namespace
}  // namespace numira
