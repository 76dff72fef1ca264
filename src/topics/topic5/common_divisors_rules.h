// The common-divisors diagram: the ten divisors of 12 and 30 wait in a row and
// each moves, one click at a time, to its one place in the two overlapping
// ellipses. The pupil then types the greatest common divisor; the test does not
// look at the diagram.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace numira {

struct DiagramNumber {
    int number;
    int waitingX;    // while it waits, drawn at (waitingX, kWaitingRowY)
    int placedX;     // once moved, drawn at (placedX, kPlacedRowY)
    int blockWidth;  // the width of the block that glides (the number's text)
};

inline constexpr int kDiagramNumberCount = 10;
inline constexpr int kWaitingRowY = 90;
inline constexpr int kPlacedRowY = 180;
inline constexpr int kNumberBlockHeight = 15;
// A waiting number reacts within x waitingX - 4 .. waitingX + 20, y 89 .. 110: its
// button reaches four pixels left of the number and one above it.
inline constexpr int kNumberHotSize = 20;
inline constexpr int kNumberButtonLeft = 4;
inline constexpr int kNumberButtonTop = 1;

// The divisors of 12 go left (4, 12), the common ones to the middle (1, 2, 3,
// 6) and those of 30 alone to the right (5, 10, 15, 30).
inline constexpr std::array<DiagramNumber, kDiagramNumberCount> kDiagramNumbers{{
    {1, 150, 230, 10},
    {2, 180, 260, 10},
    {3, 210, 290, 10},
    {4, 240, 100, 10},
    {5, 270, 450, 10},
    {6, 300, 320, 10},
    {10, 330, 480, 15},
    {12, 360, 130, 15},
    {15, 390, 510, 15},
    {30, 420, 540, 15},
}};

inline constexpr int kGreatestCommonDivisor = 6;

struct VennState {
    // 1 while the number waits in the row, 0 once it was moved into the diagram.
    std::array<int, kDiagramNumberCount> inPool{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

void resetVennState(VennState& state);
// The waiting number whose place contains the point (bounds inclusive), if any.
std::optional<int> waitingNumberAt(const VennState& state, int x, int y);
// Moves the number into the diagram; false when it is there already.
bool placeNumber(VennState& state, int index);
// "Znovu": every number back in the waiting row.
void putAllNumbersBack(VennState& state);
// The typed greatest common divisor: digits only, and 6.
bool greatestCommonDivisorAccepted(std::string_view answer);

}  // namespace numira
