// Where each NIM screen element sits, as one row per kind: the first element's
// rectangle and the steps to the next one along a row and down to the next row.
#include "games/nim/elements.h"

#include <iterator>

namespace numira {
namespace {

struct ElementLayout {
    NimElementKind kind;
    int count;
    int perRow;  // elements in one row before the next row starts
    int left, top, width, height;
    int columnStep, rowStep;
};

constexpr ElementLayout kLayouts[] = {
    {NimElementKind::TableCell, kNimTableCells, kNimTableColumns, 50, 360, 25, 25, 25, 25},
    {NimElementKind::TrayPlace, kNimTrayPlaces, kNimTrayPlaces, 410, 455, 22, 45, 22, 0},
    {NimElementKind::ShelfPlace, kNimShelfPlaces, kNimShelfPlacesPerShelf, 8, 75, 22, 45, 22, 70},
    {NimElementKind::TurnLabel, 1, 1, 625, 90, 167, 20, 0, 0},  // to the end of its field
    {NimElementKind::TotalCounter, 1, 1, 625, 187, 30, 20, 0, 0},
    {NimElementKind::CarriedCounter, 1, 1, 625, 229, 30, 20, 0, 0},
    {NimElementKind::RemainingCounter, 1, 1, 625, 262, 30, 20, 0, 0},
    {NimElementKind::CapacityCounter, 1, 1, 625, 316, 30, 20, 0, 0},
    {NimElementKind::MoveLine, 1, 1, 320, 338, 290, 20, 0, 0},  // above the carry-away button
};

static_assert(std::size(kLayouts) == 9, "one layout per element kind");

const ElementLayout& layoutOf(NimElementKind kind) { return kLayouts[static_cast<int>(kind)]; }

constexpr bool layoutsInKindOrder() {
    int total = 0;
    for (int i = 0; i < static_cast<int>(std::size(kLayouts)); ++i) {
        if (static_cast<int>(kLayouts[i].kind) != i) return false;
        total += kLayouts[i].count;
    }
    return total == kNimElementTotal;
}
static_assert(layoutsInKindOrder(), "layouts listed in the order of NimElementKind");

// The element's bit in NimChanges: kinds one after another.
int bitOf(NimElement element) {
    int offset = 0;
    for (const auto& layout : kLayouts) {
        if (layout.kind == element.kind) return offset + element.index;
        offset += layout.count;
    }
    return -1;
}

}  // namespace

int nimElementCount(NimElementKind kind) { return layoutOf(kind).count; }

bool nimElementExists(NimElement element) {
    return element.index >= 0 && element.index < nimElementCount(element.kind);
}

Rect nimElementRect(NimElement element) {
    if (!nimElementExists(element)) return {};
    const ElementLayout& layout = layoutOf(element.kind);
    const int column = element.index % layout.perRow;
    const int row = element.index / layout.perRow;
    return Rect::fromSize(layout.left + layout.columnStep * column, layout.top + layout.rowStep * row, layout.width,
                          layout.height);
}

void NimChanges::add(NimElement element) {
    if (nimElementExists(element)) m_bits.set(static_cast<std::size_t>(bitOf(element)));
}

void NimChanges::addAll(NimElementKind kind) {
    for (int index = 0; index < nimElementCount(kind); ++index) add({kind, index});
}

bool NimChanges::contains(NimElement element) const {
    return nimElementExists(element) && m_bits.test(static_cast<std::size_t>(bitOf(element)));
}

std::vector<NimElement> NimChanges::elements() const {
    std::vector<NimElement> result;
    for (const auto& layout : kLayouts)
        for (int index = 0; index < layout.count; ++index)
            if (contains({layout.kind, index})) result.push_back({layout.kind, index});
    return result;
}

}  // namespace numira
