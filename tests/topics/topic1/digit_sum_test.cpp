// The digit-sum puzzles: placing cards, the distinct digits of number b, the column
// addition and the three checks; then the page on the scripted host.
#include "topics/topic1/digit_sum_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "topic1_page_fixture.h"

namespace numira {
namespace {

using testing::Topic1PageFixture;

// Tests the digit-sum rules first on a bare page state and then through mouse clicks on screen
// 212. In both halves a digit is picked first and placed second: a card goes into number a or b, a
// palette digit into one of the six addition boxes, and a successful placement uses up the pick.
// The rule tests call the placing functions directly and read the state, while the page tests
// click fixed screen points and read verdicts, drawn texts or pixels. The points and the screen
// number therefore have to match the page's layout.
void pick(DigitCardPick& pick, int digit) { pickDigitCard(pick, {{}, {0, 0}, digit}, RepickRule::Replace); }

TEST(DigitSumRules, NumbersAreRightWithFourDigitsAddingUpTo20) {
    struct Case {
        std::array<int, 4> digits;
        NumberVerdict verdict;
    };
    // The sum is judged before the zeros: 0 0 0 0 gives WrongSum, while 9 9 2 0 and 0 9 9 2 do add
    // up to 20 and only then fail as Incomplete.
    const Case cases[] = {
        {{9, 9, 1, 1}, NumberVerdict::Right},
        {{1, 3, 7, 9}, NumberVerdict::Right},
        {{2, 9, 7, 2}, NumberVerdict::Right},
        {{9, 9, 2, 0}, NumberVerdict::Incomplete},  // a three-digit number is no answer
        {{0, 9, 9, 2}, NumberVerdict::Incomplete},
        {{9, 9, 1, 2}, NumberVerdict::WrongSum},
        {{0, 0, 0, 0}, NumberVerdict::WrongSum},
        {{7, 7, 3, 2}, NumberVerdict::WrongSum},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkNumber(c.digits), c.verdict) << c.digits[0] << c.digits[1] << c.digits[2] << c.digits[3];
}

TEST(DigitSumRules, ACardIsPlacedOnceAndNumberBRefusesARepeatedDigit) {
    DigitSumPageState state;
    EXPECT_FALSE(placeInNumberA(state, 0));  // nothing picked
    pick(state.pickedCard, 9);
    EXPECT_EQ(placeInNumberA(state, 0), 9);
    EXPECT_FALSE(placeInNumberA(state, 1));  // the pick was used
    EXPECT_EQ(state.leftDigits, (std::array<int, 4>{9, 0, 0, 0}));

    pick(state.pickedCard, 7);
    EXPECT_EQ(placeInNumberB(state, 2), 7);
    pick(state.pickedCard, 7);
    EXPECT_FALSE(placeInNumberB(state, 0));  // 7 is in b already: the pick waits
    EXPECT_TRUE(state.pickedCard.picked);
    EXPECT_EQ(placeInNumberB(state, 2), 7);  // over itself it may go
    pick(state.pickedCard, 3);
    EXPECT_EQ(placeInNumberB(state, 2), 3);  // overwriting
    EXPECT_EQ(state.rightDigits, (std::array<int, 4>{0, 0, 3, 0}));
}

// One filling of the boxes with the result it must give. The boxes are the gaps in 7A2B78C +
// 15D9EF4, so 4 0 5 7 2 1 makes 7420785 + 1579214 = 8999999, with digit sum 8 + 6 * 9 = 62.
struct AdditionCase {
    std::array<int, 6> boxes;   // A..F
    std::array<int, 7> result;  // millions to units
    int digitSum;
};

TEST(DigitSumRules, TheAdditionIsWorkedOutOnceAllBoxesAreFilled) {
    const AdditionCase cases[] = {
        {{4, 0, 5, 7, 2, 1}, {8, 9, 9, 9, 9, 9, 9}, 62},
        {{0, 0, 0, 0, 0, 0}, {8, 5, 2, 9, 7, 8, 4}, 43},  // 7020780 + 1509004
        {{9, 9, 9, 9, 9, 9}, {9, 5, 2, 9, 7, 8, 3}, 43},  // 7929789 + 1599994
        {{4, 0, 5, 7, 2, 2}, {9, 0, 0, 0, 0, 0, 9}, 18},  // 7420785 + 1579224
    };
    for (const AdditionCase& c : cases) {
        DigitSumPageState state;
        // The digit sum must still be kNoDigit before each of the six placements, so a partly
        // filled addition shows no result. The case of six zeros also proves that a placed 0
        // counts as a filled box.
        for (int box = 0; box < 6; ++box) {
            EXPECT_EQ(state.resultDigitSum, kNoDigit);
            pick(state.pickedPaletteDigit, c.boxes[static_cast<std::size_t>(box)]);
            ASSERT_TRUE(placeInAddition(state, box));
        }
        // The state keeps the result from units upwards while the case lists it from millions
        // down, hence 6 - column: column 0 is compared with resultDigits[6].
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(state.resultDigits[static_cast<std::size_t>(6 - column)],
                      c.result[static_cast<std::size_t>(column)]);
        EXPECT_EQ(state.resultDigitSum, c.digitSum);
        EXPECT_EQ(additionRight(state), c.digitSum == 62);
    }
}

// Screen points.
constexpr Point kCardRow[] = {{280, 140}, {300, 140}, {322, 140}, {345, 140}, {366, 140}};  // 1 2 3 7 9
constexpr Point kSlotA[] = {{55, 230}, {69, 230}, {83, 230}, {97, 230}};
constexpr Point kSlotB[] = {{455, 230}, {469, 230}, {483, 230}, {497, 230}};
// In the order A to F, not from left to right: A, B and C are gaps in the upper number, D, E and F
// in the lower one. Columns are 17 apart, so D at 339 lies between A at 322 and B at 356.
constexpr Point kBoxes[] = {{322, 395}, {356, 395}, {407, 395}, {339, 415}, {373, 415}, {390, 415}};
constexpr Point kCheckA{60, 255};
constexpr Point kCheckB{460, 255};
constexpr Point kCheckAddition{600, 500};

// The palette has two rows of five, 0 to 4 above 5 to 9. Digit 7 is at x = 52 + 22 * 2 = 96, y =
// 390.
Point paletteCard(int digit) { return {52 + 22 * (digit % 5), digit < 5 ? 365 : 390}; }

class DigitSumPage : public ::testing::Test {
protected:
    // The first click picks the card and the second offers it to the slot. If the slot refuses it,
    // the pick is still waiting when this returns, and the next card clicked replaces it.
    void place(Point card, Point slot) {
        page.click(card.x, card.y);
        page.click(slot.x, slot.y);
    }
    void fillAddition(const std::array<int, 6>& digits) {
        for (std::size_t box = 0; box < digits.size(); ++box) place(paletteCard(digits[box]), kBoxes[box]);
    }
    // GoogleTest builds a new fixture object for every test, so each one starts with a new program
    // on screen 212 and nothing placed.
    Topic1PageFixture page{212};
};

const std::string kRight = "right \"Správne. Ciferný súčet je rovný 20.\"";
const std::string kWrongSum = "wrong \"Nesprávne. Ciferný súčet nie je rovný 20!\"";

// Three cards, 9 9 2, already add up to 20 but are refused as no four-digit number. The third slot
// is then overwritten with 1 and the fourth filled, giving 9 9 1 1.
TEST_F(DigitSumPage, NumberAIsCheckedWithAllFourSlots) {
    place(kCardRow[4], kSlotA[0]);
    place(kCardRow[4], kSlotA[1]);
    place(kCardRow[1], kSlotA[2]);
    page.click(kCheckA.x, kCheckA.y);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{"refused \"Nesprávne. Vytvorte štvormiestne číslo!\""});
    place(kCardRow[0], kSlotA[2]);
    place(kCardRow[0], kSlotA[3]);
    page.click(kCheckA.x, kCheckA.y);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kRight});
    page.goTo(212);  // the placed cards as a full paint draws them
    EXPECT_EQ(page.textsAt(225, 40, 110), "9 9 1 1");
    // Number b is still empty.
    page.click(kCheckB.x, kCheckB.y);
    // Four empty slots read as 0 0 0 0, so the answer is the wrong sum and not the request for a
    // four-digit number, as in the rule cases above.
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kWrongSum});
}

// A placed card has one look: what its glide left is what a full repaint draws.
TEST_F(DigitSumPage, APlacedCardLooksTheSameAfterARepaint) {
    place(kCardRow[3], kSlotA[0]);
    place(kCardRow[2], kSlotB[1]);
    place(paletteCard(5), kBoxes[0]);
    const QRect areas[] = {{40, 215, 80, 35}, {440, 215, 80, 35}, {310, 385, 110, 45}};
    std::vector<QImage> shown;
    // The pictures have to be copied before repaintAll, since they hold what the placing itself
    // left on the screen.
    for (const QRect& area : areas) shown.push_back(page.host.screenImage().copy(area));
    page.repaintAll();
    for (std::size_t i = 0; i < std::size(areas); ++i)
        EXPECT_TRUE(page.host.screenImage().copy(areas[i]) == shown[i]) << "area " << i;
}

TEST_F(DigitSumPage, NumberBTakesOnlyDistinctDigits) {
    place(kCardRow[4], kSlotB[0]);
    place(kCardRow[4], kSlotB[1]);  // refused; the 9 still waits
    // Clicks a slot without picking again, to show that the waiting 9 is refused in any other slot
    // of b too. Placing the 7 next replaces that pick.
    page.click(kSlotB[2].x, kSlotB[2].y);
    EXPECT_EQ(page.topic1().digitSums.rightDigits, (std::array<int, 4>{9, 0, 0, 0}));
    place(kCardRow[3], kSlotB[1]);
    place(kCardRow[2], kSlotB[2]);
    place(kCardRow[0], kSlotB[3]);
    page.click(kCheckB.x, kCheckB.y);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{kRight});
    page.goTo(212);
    EXPECT_EQ(page.textsAt(225, 440, 510), "9 7 3 1");
}

TEST_F(DigitSumPage, TheLargestDigitSumIs62) {
    page.click(kCheckAddition.x, kCheckAddition.y);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{"wrong \"Nesprávne. Existuje aj väčší!\""});
    fillAddition({4, 0, 5, 7, 2, 1});
    EXPECT_EQ(page.textsAt(435, 283, 520), "8 9 9 9 9 9 9");
    EXPECT_EQ(page.textsAt(490, 283, 520), "= 8 9 9 9 9 9 9 62");
    page.click(kCheckAddition.x, kCheckAddition.y);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{"right \"Správne.\""});
    // Another digit in one box: a smaller sum and the wrong answer again.
    place(paletteCard(3), kBoxes[5]);
    // F changes from 1 to 3: 7420785 + 1579234 = 9000019, whose digits add up to 19. The result is
    // larger but its digit sum is smaller.
    EXPECT_EQ(page.textsAt(490, 283, 520), "= 9 0 0 0 0 1 9 19");
    page.click(kCheckAddition.x, kCheckAddition.y);
    EXPECT_EQ(page.takeVerdicts(), std::vector<std::string>{"wrong \"Nesprávne. Existuje aj väčší!\""});
}

// The two picks are held separately, so the palette click must not discard the 3 picked from the
// card row. Each target takes only its own kind: the box gets the 6, then the slot of a gets the
// 3.
TEST_F(DigitSumPage, ACardRowPickAndAPalettePickWaitSideBySide) {
    page.click(kCardRow[2].x, kCardRow[2].y);
    page.click(paletteCard(6).x, paletteCard(6).y);
    page.click(kBoxes[0].x, kBoxes[0].y);
    page.click(kSlotA[3].x, kSlotA[3].y);
    EXPECT_EQ(page.topic1().digitSums.puzzleDigits[0], 6);
    EXPECT_EQ(page.topic1().digitSums.leftDigits[3], 3);
}

TEST_F(DigitSumPage, LeavingAndComingBackKeepsEverything) {
    place(kCardRow[3], kSlotA[0]);
    fillAddition({1, 2, 3, 4, 5, 6});
    page.click(660, 150);  // section 2
    ASSERT_EQ(page.screen(), 211);
    page.goTo(212);
    EXPECT_EQ(page.textsAt(225, 40, 110), "7");
    // Texts come in drawing order, not from left to right: the printed digits 7 2 7 8 of the upper
    // number first, then the placed 1 2 3 in A, B and C. On the screen it reads 7122783.
    EXPECT_EQ(page.textsAt(390, 300, 420), "7 2 7 8 1 2 3");
    EXPECT_FALSE(page.textsAt(490, 283, 520).empty());
}

// The first two "Skontroluj" light up over their whole text box, past the button
// that takes the click.
TEST_F(DigitSumPage, TheChecksLightUpOverTheirTextBoxButAreClickedOnTheButton) {
    // Returns only what this move added, by skipping the entries that were already in the list. It
    // relies on the move appending to the list without a full paint that would start it afresh.
    const auto drawnAfterMove = [&](int x, int y) {
        const std::size_t before = page.host.drawnSinceLastPaint().size();
        dispatchMouseMove(page.program, page.host, x, y);
        const auto& drawn = page.host.drawnSinceLastPaint();
        return std::vector<std::string>(drawn.begin() + static_cast<std::ptrdiff_t>(before), drawn.end());
    };
    const auto redCheckAt = [](const std::vector<std::string>& drawn, int x) {
        return std::find(drawn.begin(), drawn.end(), "text " + std::to_string(x) + " 250 #FF0000 \"Skontroluj\"") !=
               drawn.end();
    };
    EXPECT_TRUE(redCheckAt(drawnAfterMove(140, 258), 52));
    EXPECT_TRUE(redCheckAt(drawnAfterMove(545, 258), 452));
    // At x = 155 the pointer is past the text box, so no red text may be drawn. The click at 140
    // below is inside the text box but beside the button, so it gives no verdict.
    EXPECT_FALSE(redCheckAt(drawnAfterMove(155, 258), 52));
    page.click(140, 258);
    EXPECT_TRUE(page.takeVerdicts().empty());
}

}  // namespace
}  // namespace numira
