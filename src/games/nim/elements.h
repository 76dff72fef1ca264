// The parts of the NIM screen that the game's state shows (table cells, tray places,
// shelf places, the turn label and the four counters), their rectangles on the screen,
// and the set of elements an operation changed, which the screen redraws.
#pragma once

#include <bitset>
#include <vector>

#include "platform/geometry.h"

namespace numira {

inline constexpr int kNimTableColumns = 10;
inline constexpr int kNimTableRows = 6;
inline constexpr int kNimTableCells = kNimTableColumns * kNimTableRows;
inline constexpr int kNimTrayPlaces = 7;
inline constexpr int kNimShelfPlacesPerShelf = 20;
inline constexpr int kNimShelfPlaces = 60;

enum class NimElementKind {
    TableCell,         // index 0..59 = 10 * row + column
    TrayPlace,         // index 0..6, left to right
    ShelfPlace,        // index 0..59, in the order the shelves fill
    TurnLabel,         // whose move it is
    TotalCounter,      // bottles in the game
    CarriedCounter,    // bottles carried to the storeroom
    RemainingCounter,  // bottles not yet carried (the tray's included)
    CapacityCounter,   // the tray's capacity
    MoveLine,          // what the last move took ("Počítač zobral 3 fľaše.")
};

struct NimElement {
    NimElementKind kind = NimElementKind::TurnLabel;
    int index = 0;  // 0 for the label and the counters

    static constexpr NimElement tableCell(int cell) { return {NimElementKind::TableCell, cell}; }
    static constexpr NimElement trayPlace(int place) { return {NimElementKind::TrayPlace, place}; }
    static constexpr NimElement shelfPlace(int place) { return {NimElementKind::ShelfPlace, place}; }
    friend bool operator==(const NimElement&, const NimElement&) = default;
};

inline constexpr NimElement kNimTurnLabel{NimElementKind::TurnLabel, 0};
inline constexpr NimElement kNimTotalCounter{NimElementKind::TotalCounter, 0};
inline constexpr NimElement kNimCarriedCounter{NimElementKind::CarriedCounter, 0};
inline constexpr NimElement kNimRemainingCounter{NimElementKind::RemainingCounter, 0};
inline constexpr NimElement kNimCapacityCounter{NimElementKind::CapacityCounter, 0};
inline constexpr NimElement kNimMoveLine{NimElementKind::MoveLine, 0};

// How many elements of a kind exist (60, 7, 60 or 1).
int nimElementCount(NimElementKind kind);
// Whether `element` names an existing element (index within its kind).
bool nimElementExists(NimElement element);
// The element's rectangle in client pixels (right and bottom exclusive); empty for an
// element that does not exist.
Rect nimElementRect(NimElement element);

inline constexpr int kNimElementTotal = 60 + 7 + 60 + 6;

// The elements one operation changed; the screen redraws exactly these.
class NimChanges {
public:
    void add(NimElement element);
    void addAll(NimElementKind kind);
    bool contains(NimElement element) const;
    bool empty() const { return m_bits.none(); }
    int count() const { return static_cast<int>(m_bits.count()); }
    // Every changed element, kind by kind in the order of NimElementKind, by index.
    std::vector<NimElement> elements() const;
    NimChanges& operator|=(const NimChanges& other) {
        m_bits |= other.m_bits;
        return *this;
    }
    friend bool operator==(const NimChanges&, const NimChanges&) = default;

private:
    std::bitset<kNimElementTotal> m_bits;
};

}  // namespace numira
