// A board on which a pupil joins items by two clicks: first an item of the left
// column, then its partner in one of the groups on the other side (divisor lists,
// "Prvočíslo" / "Zložené číslo", ...). Each group keeps one link per left item; a
// later join replaces the earlier one of the same group. The links are drawn between
// anchors taken from where the texts are drawn, and judged against each group's
// table of expected partners.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace numira {

class Host;

// A text of the board: drawn with textOut at `at`, reacting inside `hot` (built with
// Rect::inclusive).
struct MatchItem {
    const char* text;
    Point at;
    Rect hot;
};

// The items a left item may be joined to, and per left item the number (1..) of the
// item it belongs to.
struct MatchGroup {
    std::span<const MatchItem> items;
    std::span<const int> expected;
};

struct MatchBoard {
    std::span<const MatchItem> left;
    std::span<const MatchGroup> groups;
    // The items are buttons in this topic's colours, as the click words are (0: plain
    // text).
    int topic = 0;
};

inline constexpr int kMaxMatchItems = 10;
inline constexpr int kMaxMatchGroups = 2;

// What the pupil has done on a board: per group and left item the number (1..) of the
// item joined, 0 while none; the left item waiting for its partner, if any.
struct MatchLinks {
    std::array<std::array<int, kMaxMatchItems>, kMaxMatchGroups> links{};
    std::optional<int> picked;

    constexpr int link(int group, int left) const {
        return links[static_cast<std::size_t>(group)][static_cast<std::size_t>(left)];
    }
    friend bool operator==(const MatchLinks&, const MatchLinks&) = default;
};

// Whether the board fits the state: at most kMaxMatchItems left items and
// kMaxMatchGroups groups, each group with an expected partner per left item that
// names one of its items. The pages check their boards with static_assert.
constexpr bool matchBoardFits(const MatchBoard& board) {
    if (board.left.size() > kMaxMatchItems || board.groups.size() > kMaxMatchGroups) return false;
    for (const MatchGroup& group : board.groups) {
        if (group.items.empty() || group.expected.size() != board.left.size()) return false;
        for (int partner : group.expected)
            if (partner < 1 || partner > static_cast<int>(group.items.size())) return false;
    }
    return true;
}

struct MatchClick {
    enum class Kind { Nothing, Picked, Joined };
    Kind kind = Kind::Nothing;
    int group = 0;  // Joined: the group (0..) and
    int item = 0;   // the number (1..) of the item joined; Picked: the left item (0..)
    friend bool operator==(const MatchClick&, const MatchClick&) = default;
};

// A click at (x, y): while nothing waits it picks the left item under it; while one
// waits it joins it to the group's item under it. Anything else does nothing.
MatchClick clickMatchBoard(const MatchBoard& board, MatchLinks& links, int x, int y);

// Right when every left item is joined to its expected partner in every group.
bool matchBoardRight(const MatchBoard& board, const MatchLinks& links);

// Where a link between left item `left` and item `item` (1..) of `group` ends on each
// side: a line high (text top + 7); on the side facing the partner, so at the hot
// rectangle's right edge when the partner lies to the right, else at the text's start.
Point leftAnchor(const MatchBoard& board, int group, int left);
Point itemAnchor(const MatchBoard& board, int group, int item);
// The rectangle every link of `group` lies in (the bounding box of its anchors).
Rect groupLinkArea(const MatchBoard& board, int group);

// The items in black, the links over them, and the waiting item in red.
void paintMatchBoard(const MatchBoard& board, const MatchLinks& links, Canvas& canvas);
// Only what can be clicked next turns red under the pointer: the left items while none
// waits, the groups' items while one does.
void hoverMatchBoard(const MatchBoard& board, const MatchLinks& links, Canvas& canvas, int x, int y);
// Whether a click at (x, y) would pick or join: what hoverMatchBoard lights.
bool matchBoardReactsAt(const MatchBoard& board, const MatchLinks& links, int x, int y);
// A click on the page: a picked item turns red at once; after a join both items turn
// black and the group's links are repainted.
MatchClick clickMatchBoard(const MatchBoard& board, MatchLinks& links, Host& host, int x, int y);

}  // namespace numira
