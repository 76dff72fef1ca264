// The NIM screen elements: where they are and the set of changed elements.
#include "games/nim/elements.h"

#include <gtest/gtest.h>

#include <vector>

namespace numira {
namespace {

// Each kind of place is a grid of equal rectangles that touch but never overlap.
struct GridCase {
    const char* name;
    NimElementKind kind;
    // Tells where a new row starts: an index divisible by it is compared with the first column
    // instead of the previous place.
    int perRow;
    Rect first;
    Rect last;
};

// The corner rectangles follow from the steps: table cell 59 is in column 9 of row 5, so its left
// is 50 + 9 * 25 = 275 and its top 360 + 5 * 25 = 485.
TEST(NimElements, PlacesFormTheirGrids) {
    const GridCase cases[] = {
        {"table", NimElementKind::TableCell, 10, {50, 360, 75, 385}, {275, 485, 300, 510}},
        {"tray", NimElementKind::TrayPlace, 7, {410, 455, 432, 500}, {542, 455, 564, 500}},
        {"shelves", NimElementKind::ShelfPlace, 20, {8, 75, 30, 120}, {426, 215, 448, 260}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = nimElementCount(c.kind);
        EXPECT_EQ(nimElementRect({c.kind, 0}), c.first);
        EXPECT_EQ(nimElementRect({c.kind, count - 1}), c.last);
        for (int index = 1; index < count; ++index) {
            const Rect previous = nimElementRect({c.kind, index - 1});
            const Rect current = nimElementRect({c.kind, index});
            EXPECT_EQ(current.width(), c.first.width());
            EXPECT_EQ(current.height(), c.first.height());
            if (index % c.perRow != 0) {
                // Right is exclusive, so neighbours share the coordinate: the first table cell
                // ends at 75 and the second starts there.
                EXPECT_EQ(current.left, previous.right) << index;
                EXPECT_EQ(current.top, previous.top) << index;
            } else {
                EXPECT_EQ(current.left, c.first.left) << index;
                // Rows may have a gap: the shelves are 45 high, yet their last row starts at 215,
                // lower than touching rows would.
                EXPECT_GE(current.top, previous.bottom) << index;
            }
        }
    }
}

// The top left corners are also where the screen fixture looks for the drawn texts, for example
// 625 187 for the total, so both must change together.
TEST(NimElements, LabelsAndCounters) {
    EXPECT_EQ(nimElementRect(kNimTurnLabel), (Rect{625, 90, 792, 110}));
    EXPECT_EQ(nimElementRect(kNimTotalCounter), (Rect{625, 187, 655, 207}));
    EXPECT_EQ(nimElementRect(kNimCarriedCounter), (Rect{625, 229, 655, 249}));
    EXPECT_EQ(nimElementRect(kNimRemainingCounter), (Rect{625, 262, 655, 282}));
    EXPECT_EQ(nimElementRect(kNimCapacityCounter), (Rect{625, 316, 655, 336}));
}

// Covers the index just past the end, a negative one, and a second turn label where only index 0
// exists. Adding such an element is ignored without an error.
TEST(NimElements, ElementsOutsideTheirKindDoNotExist) {
    for (NimElement element : {NimElement::tableCell(60), NimElement::trayPlace(-1), NimElement::shelfPlace(60),
                               NimElement{NimElementKind::TurnLabel, 1}}) {
        EXPECT_FALSE(nimElementExists(element));
        EXPECT_TRUE(nimElementRect(element).isEmpty());
        NimChanges changes;
        changes.add(element);
        EXPECT_TRUE(changes.empty());
    }
}

TEST(NimChanges, KeepsEachElementApart) {
    NimChanges changes;
    changes.add(NimElement::tableCell(7));
    changes.add(NimElement::trayPlace(0));
    changes.add(NimElement::shelfPlace(7));
    changes.add(kNimRemainingCounter);
    // A repeated add changes neither the count nor the order of the elements.
    changes.add(NimElement::tableCell(7));

    EXPECT_EQ(changes.count(), 4);
    // Kind and index must both match: table cell 7 and tray place 0 are in the set, but tray place
    // 7 is not.
    EXPECT_FALSE(changes.contains(NimElement::trayPlace(7)));
    EXPECT_FALSE(changes.contains(NimElement::shelfPlace(0)));
    EXPECT_FALSE(changes.contains(kNimCarriedCounter));
    EXPECT_EQ(changes.elements(), (std::vector<NimElement>{NimElement::tableCell(7), NimElement::trayPlace(0),
                                                            NimElement::shelfPlace(7), kNimRemainingCounter}));

    NimChanges more;
    more.addAll(NimElementKind::TrayPlace);
    changes |= more;
    // The tray has 7 places and place 0 is already in the set, so the union adds 6 to the 4.
    EXPECT_EQ(changes.count(), 10);
}

}  // namespace
}  // namespace numira
