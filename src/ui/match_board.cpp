#include "ui/match_board.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/image.h"
#include "ui/lesson_page.h"

namespace numira {
namespace {

constexpr int kAnchorBelowTop = 7;

std::size_t index(int value) { return static_cast<std::size_t>(value); }

// Whether the group's items stand to the right of the left column.
bool groupOnTheRight(const MatchBoard& board, int group) {
    return board.groups[index(group)].items.front().at.x > board.left.front().at.x;
}

// The hot rectangles are exclusive on the right; the anchor is the last column inside.
int hotRightEdge(const MatchItem& item) { return item.hot.right - 1; }
// The side where the text starts: the text's first column, or the button's edge.
int textStartEdge(const MatchBoard& board, const MatchItem& item) {
    return board.topic != 0 ? item.at.x - kWordButtonSidePadding : item.at.x;
}

// The item as a button, or as plain text on a cleared background, so that it looks the
// same however often it is redrawn (antialiased text drawn over itself grows bolder).
void drawItem(Canvas& canvas, const MatchBoard& board, const MatchItem& item, bool red) {
    if (board.topic != 0) return redrawWord(canvas, board.topic, item.at, item.text, red);
    canvas.fillRect(Rect::fromSize(item.at.x, item.at.y, canvas.textWidth(item.text), kPageLineHeight), kWhite);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(red ? kRed : kBlack);
    canvas.textOut(item.at.x, item.at.y, item.text);
    canvas.setTextColor(kBlack);
}

void drawLinks(const MatchBoard& board, const MatchLinks& links, Canvas& canvas) {
    canvas.selectPen(StockPen::Black);
    for (int left = 0; left < static_cast<int>(board.left.size()); ++left)
        for (int group = 0; group < static_cast<int>(board.groups.size()); ++group) {
            const int item = links.link(group, left);
            if (item == 0) continue;
            const Point from = leftAnchor(board, group, left);
            const Point to = itemAnchor(board, group, item);
            canvas.moveTo(from.x, from.y);
            canvas.lineTo(to.x, to.y);
        }
}

// The items a click would act on now: the left column while none waits, else the
// groups' items.
template <typename Each>
void forClickableItems(const MatchBoard& board, const MatchLinks& links, Each&& each) {
    if (!links.picked) {
        for (const MatchItem& item : board.left) each(item);
        return;
    }
    for (const MatchGroup& group : board.groups)
        for (const MatchItem& item : group.items) each(item);
}

}  // namespace

MatchClick clickMatchBoard(const MatchBoard& board, MatchLinks& links, int x, int y) {
    if (!links.picked) {
        for (int left = 0; left < static_cast<int>(board.left.size()); ++left) {
            if (!board.left[index(left)].hot.contains(x, y)) continue;
            links.picked = left;
            return {MatchClick::Kind::Picked, 0, left};
        }
        return {};
    }
    for (int group = 0; group < static_cast<int>(board.groups.size()); ++group) {
        const std::span<const MatchItem> items = board.groups[index(group)].items;
        for (int item = 1; item <= static_cast<int>(items.size()); ++item) {
            if (!items[index(item - 1)].hot.contains(x, y)) continue;
            links.links[index(group)][index(*links.picked)] = item;
            links.picked.reset();
            return {MatchClick::Kind::Joined, group, item};
        }
    }
    return {};
}

bool matchBoardRight(const MatchBoard& board, const MatchLinks& links) {
    for (int group = 0; group < static_cast<int>(board.groups.size()); ++group) {
        const std::span<const int> expected = board.groups[index(group)].expected;
        for (int left = 0; left < static_cast<int>(expected.size()); ++left)
            if (links.link(group, left) != expected[index(left)]) return false;
    }
    return true;
}

Point leftAnchor(const MatchBoard& board, int group, int left) {
    const MatchItem& item = board.left[index(left)];
    return {groupOnTheRight(board, group) ? hotRightEdge(item) : textStartEdge(board, item),
            item.at.y + kAnchorBelowTop};
}

Point itemAnchor(const MatchBoard& board, int group, int item) {
    const MatchItem& partner = board.groups[index(group)].items[index(item - 1)];
    return {groupOnTheRight(board, group) ? textStartEdge(board, partner) : hotRightEdge(partner),
            partner.at.y + kAnchorBelowTop};
}

Rect groupLinkArea(const MatchBoard& board, int group) {
    Point low = leftAnchor(board, group, 0);
    Point high = low;
    const auto take = [&](Point anchor) {
        low = {std::min(low.x, anchor.x), std::min(low.y, anchor.y)};
        high = {std::max(high.x, anchor.x), std::max(high.y, anchor.y)};
    };
    for (int left = 0; left < static_cast<int>(board.left.size()); ++left) take(leftAnchor(board, group, left));
    for (int item = 1; item <= static_cast<int>(board.groups[index(group)].items.size()); ++item)
        take(itemAnchor(board, group, item));
    return Rect::inclusive(low.x, low.y, high.x, high.y);
}

void paintMatchBoard(const MatchBoard& board, const MatchLinks& links, Canvas& canvas) {
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColor(kBlack);
    const auto draw = [&](const MatchItem& item) {
        if (board.topic != 0)
            drawItem(canvas, board, item, false);
        else
            canvas.textOut(item.at.x, item.at.y, item.text);
    };
    for (const MatchItem& item : board.left) draw(item);
    for (const MatchGroup& group : board.groups)
        for (const MatchItem& item : group.items) draw(item);
    drawLinks(board, links, canvas);
    // A left item waiting for its partner stays red, as the pointer left it.
    if (links.picked) drawItem(canvas, board, board.left[index(*links.picked)], true);
}

void hoverMatchBoard(const MatchBoard& board, const MatchLinks& links, Canvas& canvas, int x, int y) {
    forClickableItems(board, links,
                      [&](const MatchItem& item) { drawItem(canvas, board, item, item.hot.contains(x, y)); });
    // The links end on the buttons: drawn again over them.
    if (board.topic != 0) drawLinks(board, links, canvas);
}

bool matchBoardReactsAt(const MatchBoard& board, const MatchLinks& links, int x, int y) {
    bool reacts = false;
    forClickableItems(board, links, [&](const MatchItem& item) { reacts = reacts || item.hot.contains(x, y); });
    return reacts;
}

MatchClick clickMatchBoard(const MatchBoard& board, MatchLinks& links, Host& host, int x, int y) {
    const std::optional<int> waiting = links.picked;
    const MatchClick click = clickMatchBoard(board, links, x, y);
    Canvas& canvas = host.directCanvas();
    if (click.kind == MatchClick::Kind::Picked) drawItem(canvas, board, board.left[index(click.item)], true);
    if (click.kind == MatchClick::Kind::Joined) {
        // Both ends turn black: the left item no longer waits.
        drawItem(canvas, board, board.left[index(*waiting)], false);
        drawItem(canvas, board, board.groups[index(click.group)].items[index(click.item - 1)], false);
        // The buttons cover the ends of the other links: those are drawn again at once,
        // the joined group's repainted (its replaced link goes).
        drawLinks(board, links, canvas);
        host.invalidate(groupLinkArea(board, click.group), false);
    }
    return click;
}

}  // namespace numira
