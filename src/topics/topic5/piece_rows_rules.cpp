/*
 * Changes and tests piece counts held by the caller, one count per row, matched by index to the
 * PieceRow that gives length and limit.
 */
#include "topics/topic5/piece_rows_rules.h"

namespace numira {

PieceChange addPiece(std::span<int> counts, std::span<const PieceRow> rows, int row) {
    // A negative row turns into a huge index, so the size test below also catches it and nothing
    // is changed.
    const auto index = static_cast<std::size_t>(row);
    if (index >= counts.size() || index >= rows.size() || counts[index] >= rows[index].maxPieces)
        return PieceChange::AtLimit;
    ++counts[index];
    return PieceChange::Changed;
}

PieceChange removePiece(std::span<int> counts, int row) {
    const auto index = static_cast<std::size_t>(row);
    if (index >= counts.size() || counts[index] <= 1) return PieceChange::AtLimit;
    --counts[index];
    return PieceChange::Changed;
}

bool rowsReach(std::span<const int> counts, std::span<const PieceRow> rows, int length) {
    if (counts.size() != rows.size()) return false;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (counts[row] * rows[row].pieceLength != length) return false;
    return true;
}

}  // namespace numira
