// Rows of equal pieces that the pupil lengthens and shortens with two buttons:
// the two rods of pieces 20 and 24 long, and the three rows of shelves 50, 60
// and 75 cm long. A row has at least one piece and at most its own limit; the
// task is right when every row has the length of the least common multiple.
#pragma once

#include <array>
#include <span>

namespace numira {

struct PieceRow {
    int pieceLength;
    int maxPieces;
};

// The rods: 13 pieces of 20 and 11 of 24 at most (260 and 264 long).
inline constexpr std::array<PieceRow, 2> kRods{{{20, 13}, {24, 11}}};
// The shelves: 10 of 50, 9 of 60 and 7 of 75 at most.
inline constexpr std::array<PieceRow, 3> kShelfRows{{{50, 10}, {60, 9}, {75, 7}}};

inline constexpr int kRodsCommonLength = 120;  // the least common multiple of 20 and 24
inline constexpr int kBoardLength = 300;       // the least common multiple of 50, 60 and 75

// The pieces in each row, one at the start.
struct RodState {
    std::array<int, kRods.size()> pieces{1, 1};
};
struct BoardState {
    std::array<int, kShelfRows.size()> pieces{1, 1, 1};
};

enum class PieceChange { Changed, AtLimit };

// Adds one piece to row `row` unless it has its most; removes one unless it has
// one.
PieceChange addPiece(std::span<int> counts, std::span<const PieceRow> rows, int row);
PieceChange removePiece(std::span<int> counts, int row);
// Every row is `length` long.
bool rowsReach(std::span<const int> counts, std::span<const PieceRow> rows, int length);

}  // namespace numira
