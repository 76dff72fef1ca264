// The match board on a small board of its own: a left column with one group on each
// side, picking and joining, the anchors, the judgement and what is drawn.
#include "ui/match_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/image.h"

namespace numira {
namespace {

// Three left items at x 200, a group at x 20 (left of them) and one at x 400.
constexpr std::array kLeft{MatchItem{"a", {200, 100}, Rect::inclusive(200, 100, 240, 119)},
                           MatchItem{"b", {200, 120}, Rect::inclusive(200, 120, 240, 139)},
                           MatchItem{"c", {200, 140}, Rect::inclusive(200, 140, 240, 159)}};
constexpr std::array kWest{MatchItem{"w1", {20, 90}, Rect::inclusive(20, 90, 60, 109)},
                           MatchItem{"w2", {20, 150}, Rect::inclusive(20, 150, 60, 169)}};
// The three parts of the board have different heights, so the link areas below take their top and
// bottom from different columns.
constexpr std::array kEast{MatchItem{"e1", {400, 110}, Rect::inclusive(400, 110, 450, 129)},
                           MatchItem{"e2", {400, 130}, Rect::inclusive(400, 130, 450, 149)},
                           MatchItem{"e3", {400, 170}, Rect::inclusive(400, 170, 450, 189)}};
// One entry per left item, holding the partner's number counted from 1: a goes with w2, b with w1
// and c with w2 again. Two left items may share a partner.
constexpr std::array kWestExpected{2, 1, 2};
constexpr std::array kEastExpected{3, 1, 2};
// A group's place in this array is its index in the links and in every call, so the order must
// agree with kWestGroup and kEastGroup.
constexpr std::array kGroups{MatchGroup{kWest, kWestExpected}, MatchGroup{kEast, kEastExpected}};
constexpr MatchBoard kBoard{kLeft, kGroups};
constexpr int kWestGroup = 0;
constexpr int kEastGroup = 1;
static_assert(matchBoardFits(kBoard));

// In these items the text starts at the corner of the hot rectangle, so three pixels in is a hit:
// a gives (203, 103).
Point inside(const MatchItem& item) { return {item.at.x + 3, item.at.y + 3}; }

// The links carry the waiting item from one click to the next, so a join takes two calls with the
// same links: first a left item, then a partner.
MatchClick clickOn(MatchLinks& links, const MatchItem& item) {
    const Point at = inside(item);
    return clickMatchBoard(kBoard, links, at.x, at.y);
}

TEST(MatchBoard, PicksWhileNothingWaitsAndJoinsWhileALeftItemWaits) {
    using Kind = MatchClick::Kind;
    MatchLinks links;
    EXPECT_EQ(clickOn(links, kEast[0]).kind, Kind::Nothing);  // nothing waits yet
    // The left item is reported by its index from 0, so b is 1; a joined partner is reported by
    // its number from 1, so the third east item below is 3.
    EXPECT_EQ(clickOn(links, kLeft[1]), (MatchClick{Kind::Picked, 0, 1}));
    EXPECT_EQ(links.picked, 1);
    EXPECT_EQ(clickOn(links, kLeft[2]).kind, Kind::Nothing);  // the pick is kept
    EXPECT_EQ(links.picked, 1);
    // At x 300 the click lies past the left column's edge at 240 and before the east one at 400.
    // The miss keeps b waiting, as the join on the next line needs it.
    EXPECT_EQ(clickMatchBoard(kBoard, links, 300, 125).kind, Kind::Nothing);  // between the columns
    EXPECT_EQ(clickOn(links, kEast[2]), (MatchClick{Kind::Joined, kEastGroup, 3}));
    // A join uses up the pick, which is why b is clicked again before each further join.
    EXPECT_EQ(links.picked, std::nullopt);
    EXPECT_EQ(links.link(kEastGroup, 1), 3);
    // A join in the other group keeps this one; a new join in the same group replaces it.
    clickOn(links, kLeft[1]);
    EXPECT_EQ(clickOn(links, kWest[0]), (MatchClick{Kind::Joined, kWestGroup, 1}));
    clickOn(links, kLeft[1]);
    clickOn(links, kEast[1]);
    EXPECT_EQ(links.link(kWestGroup, 1), 1);
    EXPECT_EQ(links.link(kEastGroup, 1), 2);
    // Left items that were never joined read 0, which is no partner's number.
    EXPECT_EQ(links.link(kEastGroup, 0), 0);
    EXPECT_EQ(links.link(kEastGroup, 2), 0);
}

TEST(MatchBoard, HotRectanglesReactUpToTheirInclusiveEdges) {
    struct Case {
        Point at;
        bool picks;
    };
    // The left column covers x 200 to 240 and y 100 to 159, edges included. The first two points
    // are opposite corners of a; the other four miss the column by one pixel on each side.
    const Case cases[] = {{{200, 100}, true},  {{240, 119}, true}, {{241, 110}, false},
                          {{199, 110}, false}, {{220, 99}, false}, {{220, 160}, false}};
    for (const Case& c : cases) {
        // Fresh links for each point: a pick left from an earlier hit would make a later miss look
        // like a hit.
        MatchLinks links;
        clickMatchBoard(kBoard, links, c.at.x, c.at.y);
        EXPECT_EQ(links.picked.has_value(), c.picks) << c.at.x << " " << c.at.y;
    }
}

TEST(MatchBoard, RightOnlyWithEveryGroupAtItsExpectedPartners) {
    struct Case {
        std::array<int, 3> west;
        std::array<int, 3> east;
        bool right;
    };
    // The wrong rows are, in order: nothing joined in the east, nothing joined in the west, c at
    // w1 instead of w2, the east partners of b and c exchanged, and b at w2 instead of w1.
    const Case cases[] = {
        {{2, 1, 2}, {3, 1, 2}, true},  {{2, 1, 2}, {0, 0, 0}, false}, {{0, 0, 0}, {3, 1, 2}, false},
        {{2, 1, 1}, {3, 1, 2}, false}, {{2, 1, 2}, {3, 2, 1}, false}, {{2, 2, 2}, {3, 1, 2}, false},
    };
    for (const Case& c : cases) {
        MatchLinks links;
        for (std::size_t left = 0; left < 3; ++left) {
            links.links[kWestGroup][left] = c.west[left];
            links.links[kEastGroup][left] = c.east[left];
        }
        EXPECT_EQ(matchBoardRight(kBoard, links), c.right) << c.west[2] << " " << c.east[1];
    }
    // A waiting pick does not change the judgement.
    MatchLinks links;
    links.links[kWestGroup] = {2, 1, 2};
    links.links[kEastGroup] = {3, 1, 2};
    // Index 0 is the item a, not the absence of a pick; that is nullopt.
    links.picked = 0;
    EXPECT_TRUE(matchBoardRight(kBoard, links));
}

// These checks are made while compiling. Static storage lets the constexpr groups refer to the
// arrays.
TEST(MatchBoard, BoardsThatDoNotFitTheirStateAreRefused) {
    // Two entries for three left items.
    static constexpr std::array shortExpected{1, 1};
    // The group has two items, so partner 3 does not exist.
    static constexpr std::array outOfRange{1, 3, 1};
    // Zero means not joined, so it cannot be an expected partner.
    static constexpr std::array zero{1, 0, 1};
    static constexpr std::array tooShort{MatchGroup{kWest, shortExpected}};
    static constexpr std::array pastTheItems{MatchGroup{kWest, outOfRange}};
    static constexpr std::array unjoined{MatchGroup{kWest, zero}};
    static constexpr std::array threeGroups{kGroups[0], kGroups[1], kGroups[0]};
    static constexpr std::array<MatchItem, kMaxMatchItems + 1> manyLeft{};
    static_assert(!matchBoardFits({kLeft, tooShort}));
    static_assert(!matchBoardFits({kLeft, pastTheItems}));
    static_assert(!matchBoardFits({kLeft, unjoined}));
    static_assert(!matchBoardFits({kLeft, threeGroups}));
    static_assert(!matchBoardFits({manyLeft, {}}));
    // A board with a left column and no groups still fits.
    static_assert(matchBoardFits({kLeft, {}}));
}

// Each end sits on the side facing the partner, a line high: at the hot rectangle's
// right edge when the partner lies to the right, else at the text's start.
TEST(MatchBoard, AnchorsFaceThePartner) {
    // The anchor lies 7 below the item's top: b starts at y 120, which gives 127 on either side.
    EXPECT_EQ(leftAnchor(kBoard, kEastGroup, 1), (Point{240, 127}));
    EXPECT_EQ(leftAnchor(kBoard, kWestGroup, 1), (Point{200, 127}));
    EXPECT_EQ(itemAnchor(kBoard, kEastGroup, 3), (Point{400, 177}));
    EXPECT_EQ(itemAnchor(kBoard, kWestGroup, 2), (Point{60, 157}));
    // The area spans the anchors of both columns. Eastwards the top is a's anchor at 107, since
    // e1's is at 117, and the bottom is e3's at 177. Westwards w1 gives 97 and w2 gives 157.
    EXPECT_EQ(groupLinkArea(kBoard, kEastGroup), Rect::inclusive(240, 107, 400, 177));
    EXPECT_EQ(groupLinkArea(kBoard, kWestGroup), Rect::inclusive(60, 97, 200, 157));
}

// Notes texts with their colour, lines and cleared rectangles.
class NotingCanvas : public Canvas {
public:
    void drawImage(int, int, const Image&, std::string_view) override {}
    void copyToImage(const Rect&, Image&) const override {}
    // Only red is named in the note; a text in another colour is noted without one.
    void textOut(int x, int y, std::string_view text) override {
        notes.push_back("text " + std::to_string(x) + " " + std::to_string(y) + (m_colour == kRed ? " red " : " ") +
                        std::string(text));
    }
    void drawText(const Rect&, std::string_view, TextAlign) override {}
    void setTextColor(Rgb colour) override { m_colour = colour; }
    void setBackgroundMode(BackgroundMode) override {}
    void selectFont(PageFont) override {}
    // Ten pixels a byte, so the one-letter items are 10 wide wherever a width is derived from
    // their text.
    int textWidth(std::string_view text) const override { return 10 * static_cast<int>(text.size()); }
    void selectBrush(StockBrush) override {}
    void selectPen(StockPen) override {}
    void rectangle(const Rect&) override {}
    void roundRect(const Rect&, int, int) override {}
    void ellipse(const Rect&) override {}
    void moveTo(int x, int y) override { m_from = {x, y}; }
    // The start comes from the last moveTo and is not moved on here, so each noted line needs a
    // moveTo of its own.
    void lineTo(int x, int y) override {
        notes.push_back("line " + std::to_string(m_from.x) + " " + std::to_string(m_from.y) + " " + std::to_string(x) +
                        " " + std::to_string(y));
    }
    void fillRect(const Rect& box, Rgb) override {
        notes.push_back("clear " + std::to_string(box.left) + " " + std::to_string(box.top) + " " +
                        std::to_string(box.width()));
    }

    std::vector<std::string> notes;

private:
    Rgb m_colour = kBlack;
    Point m_from;
};

// Compares whole notes, so a red text is not found by its plain note, nor the other way round.
bool has(const std::vector<std::string>& notes, const std::string& note) {
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

TEST(MatchBoard, PaintDrawsItemsLinksAndTheWaitingItemInRed) {
    MatchLinks links;
    // The item a is joined to w2 and c to e1, while b waits without a link.
    links.links[kWestGroup][0] = 2;
    links.links[kEastGroup][2] = 1;
    links.picked = 1;
    NotingCanvas canvas;
    paintMatchBoard(kBoard, links, canvas);
    for (const char* item : {"text 200 100 a", "text 20 150 w2", "text 400 170 e3"})
        EXPECT_TRUE(has(canvas.notes, item)) << item;
    // From a's text start at 200 to w2's right edge at 60, each end 7 below its item's top.
    EXPECT_TRUE(has(canvas.notes, "line 200 107 60 157"));
    EXPECT_TRUE(has(canvas.notes, "line 240 147 400 117"));
    // The four links that are 0 draw no line.
    EXPECT_EQ(std::count_if(canvas.notes.begin(), canvas.notes.end(),
                            [](const std::string& note) { return note.starts_with("line"); }),
              2);
    // Red over a cleared background, after the black text.
    EXPECT_EQ(canvas.notes.back(), "text 200 120 red b");
    // The cleared stretch starts at b's text and is as wide as its one letter, 10 pixels.
    EXPECT_EQ(canvas.notes[canvas.notes.size() - 2], "clear 200 120 10");
}

TEST(MatchBoard, HoverLightsOnlyWhatCanBeClickedNext) {
    MatchLinks links;
    NotingCanvas idle;
    // The pointer is on b and nothing waits: the left column is drawn, with b in red, and the
    // groups are left alone.
    hoverMatchBoard(kBoard, links, idle, 210, 125);
    EXPECT_TRUE(has(idle.notes, "text 200 120 red b"));
    EXPECT_TRUE(has(idle.notes, "text 200 100 a"));
    EXPECT_FALSE(has(idle.notes, "text 400 110 e1"));
    links.picked = 1;
    NotingCanvas waiting;
    // With b waiting the roles change: the items of both groups are drawn, with e1 under the
    // pointer in red, and b is not drawn again in either colour.
    hoverMatchBoard(kBoard, links, waiting, 410, 115);
    EXPECT_TRUE(has(waiting.notes, "text 400 110 red e1"));
    EXPECT_TRUE(has(waiting.notes, "text 20 90 w1"));
    EXPECT_FALSE(has(waiting.notes, "text 200 120 b"));
    EXPECT_FALSE(has(waiting.notes, "text 200 120 red b"));
}

}  // namespace
}  // namespace numira
