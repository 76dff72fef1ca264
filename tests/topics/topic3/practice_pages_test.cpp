// Topic 3's practice pages on the scripted host: their navigation, the swap, the
// matching with its lines, the cards with their pick frame and glide, the typed tasks
// with their messages, and what stays when the pupil leaves and comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/exercise_page_fixture.h"
#include "app/page_controls.h"
#include "topics/topic3/topic3.h"

namespace numira {
namespace {

using testing::ExercisePageFixture;

const std::string kRight = "right \"Správne\"";
const std::string kWrong = "wrong \"Nesprávne\"";
// The typed task by eleven has its own text for a wrong answer, while a right one gets the common
// message.
const std::string kElevenWrong = "wrong \"Nesprávne ste doplnili chýbajúce cifry alebo počet riešení!\"";

// Card k starts at x = 200 + 20 . k and the point lies five pixels inside it, so card 9 is clicked
// at x 385. The slots have the same spacing further down.
Point onCard(int card) { return {205 + 20 * card, 310}; }
Point onSlot(int slot) { return {205 + 20 * slot, 500}; }

// Builds the entry exactly as the host logs it, for example: text 160 100 #000000 "2". Position,
// colour and the whole text must all agree.
std::string textAt(int x, int y, const std::string& colour, const std::string& text) {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " " + colour + " \"" + text + "\"";
}

struct PracticePage : ExercisePageFixture {
    explicit PracticePage(ScreenId screen) : ExercisePageFixture(screen) {}
    Topic3PracticeState& practice() { return program.topic3.practice; }
    // Each digit doubles as the number of its card, and its index is the slot. A shorter list
    // leaves the remaining slots as they are. No card may be waiting at the call, since the first
    // card click would then be ignored.
    void placeCards(const std::vector<int>& digits) {
        for (std::size_t slot = 0; slot < digits.size(); ++slot) {
            click(onCard(digits[slot]));
            click(onSlot(static_cast<int>(slot)));
        }
    }
    // Returns what has gathered since the last take, so messages left unread by earlier clicks
    // would show up in the result too.
    std::vector<std::string> checkAt(int x, int y) {
        click(x, y);
        return takeVerdicts();
    }
};

using Messages = std::vector<std::string>;

// The screens expected from one page. sections[0] belongs to the topmost of the four section
// buttons.
struct NavigationCase {
    ScreenId screen;
    ScreenId back, forward;
    ScreenId sections[4];
    ScreenId previous, next;
};

TEST(Topic3PracticePages, EveryButtonLeadsWhereThePageGridSays) {
    // The previous and next columns form a ring: 232, 23201, 23202, 23203 and back to 232. The
    // second section leads to a different lesson page from each of them.
    const NavigationCase cases[] = {
        {232, 231, 233, {23, 231, 232, 233}, 23203, 23201},
        {23201, 23101, 233, {23, 23101, 232, 233}, 232, 23202},
        {23202, 23102, 233, {23, 23102, 232, 233}, 23201, 23203},
        {23203, 23103, 233, {23, 23103, 232, 233}, 23202, 232},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.screen);
        PracticePage f(c.screen);
        // Each click leaves the page, so the screen is set back by hand first. That way every
        // button is tried from the same page, whatever the one before it did.
        const auto from = [&](Point at) {
            f.program.shell.screen = c.screen;
            f.click(at);
            return f.program.shell.screen;
        };
        EXPECT_EQ(from({715, 540}), c.back);
        EXPECT_EQ(from({770, 540}), c.forward);
        // The section buttons lie 33 pixels apart starting at y 110, so the third is clicked at y
        // 176.
        for (int section = 1; section <= 4; ++section)
            EXPECT_EQ(from({700, 110 + 33 * (section - 1)}), c.sections[section - 1]) << "section " << section;
        EXPECT_EQ(from({680, 255}), c.previous);
        EXPECT_EQ(from({730, 255}), c.next);
        EXPECT_EQ(from({120, 540}), 2);
        EXPECT_EQ(from({245, 540}), 3);
    }
}

// The digits of 54703682 stand 20 pixels apart from x 100, so index 3 is drawn at x 160 and index
// 7 at x 240. The pick frame runs one pixel to the left of its digit.
TEST(Topic3PracticePages, SwapPageSwapsTwoDigitsAndChecksThem) {
    PracticePage f(232);
    EXPECT_EQ(f.checkAt(300, 110), Messages{kWrong});  // 54703682
    f.click(165, 105);                                 // the 0
    EXPECT_EQ(f.pixel(159, 105), kBlack);              // its pick frame
    f.click(245, 105);                                 // the 2
    // The second click finishes the swap, and the frame must go with it.
    EXPECT_NE(f.pixel(159, 105), kBlack);
    // 54723680 ends in 80 = 4 . 20, whereas the 82 at the start leaves a remainder of 2.
    EXPECT_EQ(f.practice().swap.digits, (std::array{5, 4, 7, 2, 3, 6, 8, 0}));
    EXPECT_TRUE(f.drew(textAt(160, 100, "#000000", "2")));
    EXPECT_TRUE(f.drew(textAt(240, 100, "#000000", "0")));
    EXPECT_EQ(f.checkAt(300, 110), Messages{kRight});  // ends in 80
}

TEST(Topic3PracticePages, CardsGlideIntoTheirSlotsAndTheNumberIsChecked) {
    PracticePage f(232);
    f.click(onCard(9));
    EXPECT_EQ(f.pixel(379, 305), kBlack);  // the pick frame left of card 9
    // Card 4 starts at x 280, so a frame around it would blacken x 279, the pixel tested next.
    f.click(onCard(4));                    // ignored while 9 waits
    EXPECT_NE(f.pixel(279, 305), kBlack);
    f.click(onSlot(0));
    EXPECT_NE(f.pixel(379, 305), kBlack);  // the frame went with the repaint
    EXPECT_EQ(f.pixel(200, 488), kBlack);  // the card stands in slot 0
    // Three digits leave slot 3 empty, and an unfinished number counts as wrong.
    f.placeCards({9, 8, 6});
    EXPECT_EQ(f.checkAt(330, 500), Messages{kWrong});  // the fourth slot is empty
    // The same cards serve again, as placing one does not use it up. 9860 is a multiple of both 4
    // and 5.
    f.placeCards({9, 8, 6, 0});
    EXPECT_TRUE(f.drew(textAt(261, 480, "#000000", "0")));
    EXPECT_EQ(f.checkAt(330, 500), Messages{kRight});
    // Leaving and coming back keeps the number.
    f.click(730, 255);
    // The first click goes on to 23201 and this one back to 232, so the slots have to survive a
    // real change of page.
    f.click(680, 255);
    EXPECT_EQ(f.program.shell.screen, 232u);
    EXPECT_EQ(f.practice().cards232.slots, (std::array{9, 8, 6, 0}));
}

// A pick that exists is drawn on every paint: a card waiting for its slot keeps its
// frame, a number waiting for its list stays red, after a full repaint and after the
// page was left and shown again (the next click uses the pick).
TEST(Topic3PracticePages, APickThatExistsIsAlwaysDrawn) {
    // The cards lie at the same place on these three pages, so one click position and one frame
    // pixel serve them all.
    for (ScreenId screen : {232u, 23201u, 23202u}) {
        SCOPED_TRACE(screen);
        PracticePage f(screen);
        f.click(onCard(3));
        f.repaintAll();
        EXPECT_EQ(f.pixel(259, 305), kBlack);  // the pick frame left of card 3
        f.show(screen);                        // the page shown anew, the pick kept
        EXPECT_EQ(f.pixel(259, 305), kBlack);
    }
    // The waiting number needs a page of its own, because the loop above leaves each page with a
    // card picked.
    PracticePage f(23201);
    f.click(60, 125);  // 2 677 114 440 waits for its list
    f.show(23201);
    EXPECT_TRUE(f.drew(textAt(50, 120, "#FF0000", "2 677 114 440")));
}

TEST(Topic3PracticePages, MatchingDrawsItsLinesAndChecksThePairs) {
    PracticePage f(23201);
    f.click(60, 125);   // 2 677 114 440
    // List n is clicked at y = 105 + 20 . n, so y 205 is list 5. The link is stored under row 0
    // with the list's number, which counts from 1.
    f.click(310, 205);  // 3, 4, 8, 9
    EXPECT_EQ(f.practice().match.link(0, 0), 5);
    EXPECT_EQ(f.pixel(218, 167), kBlack);  // halfway from (140, 127) to (296, 207)
    // Indexed by row. Row 0 was joined to list 5 above, which is why the loop starts at 1.
    const int lists[] = {5, 2, 4, 3, 1};
    for (int row = 1; row < 5; ++row) {
        // Checking before each new pair shows that one to four right pairs are not yet enough.
        EXPECT_EQ(f.checkAt(520, 210), Messages{kWrong});
        f.click(60, 125 + 20 * row);
        f.click(310, 105 + 20 * lists[row]);
    }
    EXPECT_EQ(f.checkAt(520, 210), Messages{kRight});
    // 9864 has the digit sum 27 and ends in 64, so it is divisible by nine and by four.
    f.placeCards({9, 8, 6, 4});
    EXPECT_EQ(f.checkAt(330, 500), Messages{kRight});
}

TEST(Topic3PracticePages, MatchingLightsNumbersThenLists) {
    PracticePage f(23201);
    // No number waits yet, so only the numbers react: row 1 turns red, row 0 is drawn black, and
    // the list at the same height stays unlit.
    auto moved = f.drawnByMove(60, 145);
    EXPECT_NE(std::ranges::find(moved, textAt(50, 140, "#FF0000", "     66 927 861")), moved.end());
    EXPECT_NE(std::ranges::find(moved, textAt(50, 120, "#000000", "2 677 114 440")), moved.end());
    EXPECT_EQ(std::ranges::find(moved, textAt(300, 140, "#FF0000", "9")), moved.end());
    f.click(60, 145);
    // With a number waiting, the lists light up instead. The waiting number must not be drawn
    // black again, or the pick would vanish from view.
    moved = f.drawnByMove(310, 145);
    EXPECT_NE(std::ranges::find(moved, textAt(300, 140, "#FF0000", "9")), moved.end());
    EXPECT_EQ(std::ranges::find(moved, textAt(50, 140, "#000000", "     66 927 861")), moved.end());
}

TEST(Topic3PracticePages, ElevenPageTasks) {
    PracticePage f(23202);
    const std::vector<Rect> boxes{Rect::fromSize(120, 128, 15, 20), Rect::fromSize(200, 128, 15, 20),
                                  Rect::fromSize(200, 178, 15, 20)};
    ASSERT_EQ(f.host.editBoxes().size(), boxes.size());
    // The order matters as well as the places: type() and the answers below address the boxes by
    // this order.
    for (std::size_t box = 0; box < boxes.size(); ++box) EXPECT_EQ(f.host.editBoxes()[box]->rect, boxes[box]);
    struct TypedCase {
        std::vector<std::string> typed;
        std::string message;
    };
    const TypedCase cases[] = {
        {{"1", "8", "4"}, kRight},
        {{"1", "8", "2"}, kElevenWrong},
        {{"3", "6", "4"}, kElevenWrong},
        {{"1", "8", ""}, kElevenWrong},
    };
    // One page serves the whole table, since each row fills all three boxes and so replaces the
    // previous answer.
    for (const TypedCase& c : cases) {
        f.type(c.typed);
        EXPECT_EQ(f.checkAt(260, 190), Messages{c.message}) << c.typed[0] << c.typed[1] << c.typed[2];
    }
    f.placeCards({9, 8, 6});
    EXPECT_FALSE(f.drew(textAt(160, 490, "#000000", "26")));
    f.placeCards({9, 8, 6, 7});
    // The sum 9 + 8 + 6 + 7 = 30 is drawn once the fourth slot is filled.
    EXPECT_TRUE(f.drew(textAt(160, 490, "#000000", "30")));
    EXPECT_EQ(f.checkAt(330, 500), Messages{kRight});
    // More than one number is right: 9867 = 11 . 897 and 8976 = 11 . 816. The 9876 tried below
    // also has the sum 30 but is no multiple of eleven.
    f.placeCards({8, 9, 7, 6});
    EXPECT_EQ(f.checkAt(330, 500), Messages{kRight});
    f.placeCards({9, 8, 7, 6});
    EXPECT_EQ(f.checkAt(330, 500), Messages{kWrong});
}

TEST(Topic3PracticePages, TwentyFourPageTasks) {
    PracticePage f(23203);
    // Boxes 1 to 3 take the divisors, 4 and 5 the missing digits and 6 the number of solutions.
    const std::vector<Rect> boxes{Rect::fromSize(200, 120, 40, 20), Rect::fromSize(200, 150, 40, 20),
                                  Rect::fromSize(200, 180, 40, 20), Rect::fromSize(120, 348, 15, 20),
                                  Rect::fromSize(140, 348, 15, 20), Rect::fromSize(200, 398, 25, 20)};
    ASSERT_EQ(f.host.editBoxes().size(), boxes.size());
    for (std::size_t box = 0; box < boxes.size(); ++box) EXPECT_EQ(f.host.editBoxes()[box]->rect, boxes[box]);
    struct TypedCase {
        std::vector<std::string> typed;
        Point check;
        std::string message;
    };
    // The check point chooses the task: y 195 judges the divisors and y 410 the missing digits.
    // Rows for the second task still carry three divisors, because type() fills the boxes from the
    // first one on.
    const TypedCase cases[] = {
        {{"3", "5", "23"}, {280, 195}, kRight},
        {{"3", "3", "5"}, {280, 195}, kWrong},
        {{"0", "3", "5"}, {280, 195}, kWrong},
        {{"1", "3", "5"}, {280, 195}, kWrong},
        {{"3", "5", "23", "3", "4", "16"}, {280, 410}, kRight},
        {{"3", "5", "23", "4", "4", "16"}, {280, 410}, kWrong},
        {{"3", "5", "23", "3", "4", "15"}, {280, 410}, kWrong},
    };
    for (const TypedCase& c : cases) {
        f.type(c.typed);
        EXPECT_EQ(f.checkAt(c.check.x, c.check.y), Messages{c.message}) << c.typed[0] << c.typed[1] << c.typed[2];
    }
}

TEST(Topic3PracticePages, LeavingRemovesTheBoxesAndComingBackGivesThemEmpty) {
    PracticePage f(23202);
    f.type({"1", "8", "4"});
    f.placeCards({9});
    f.click(700, 143);  // the second section's button: the partner lesson page
    EXPECT_EQ(f.program.shell.screen, 23102u);
    EXPECT_EQ(f.program.lessonBoxes[23202].created, 0);
    // The lesson page may have boxes of its own, so the test looks for the rectangle of this
    // page's first box instead of expecting none at all.
    for (const auto* box : f.host.editBoxes()) EXPECT_NE(box->rect, Rect::fromSize(120, 128, 15, 20));
    // The screen is set directly below, without a click that would remove the lesson page's boxes.
    // Left in place, they would spoil the count of three.
    destroyAllPageControls(f.program, f.host);  // 23102's own boxes go as well
    f.program.shell.screen = 23202;
    f.host.invalidate(std::nullopt, false);
    f.host.flushPaint();
    ASSERT_EQ(f.host.editBoxes().size(), 3u);
    EXPECT_EQ(f.boxTexts(), (std::vector<std::string>{"", "", ""}));
    // The typed texts are lost with their boxes, but the card stays in its slot because it is kept
    // in the topic's state.
    EXPECT_EQ(f.practice().cards23202.slots[0], 9);
}

}  // namespace
}  // namespace numira
