// The best-score table of the memory game: its cleared state and the insertion of a
// new result.
#include "games/memory/best_score_table.h"

#include <utility>

namespace numira {

BestScoreTable defaultBestScoreTable() {
    BestScoreTable table;
    for (int row = 0; row < kBestScoreRows; ++row)
        table[row] = {"Hrac" + std::to_string(kBestScoreRows - row), 0};
    return table;
}

bool insertBestScore(BestScoreTable& table, std::string_view name, int score) {
    if (score <= table[0].score) return false;
    table[0] = {std::string(name), score};
    for (int pass = 0; pass < kBestScoreRows - 1; ++pass)
        for (int row = 0; row + 1 < kBestScoreRows - pass; ++row)
            if (table[row].score > table[row + 1].score) std::swap(table[row], table[row + 1]);
    return true;
}

}  // namespace numira
