// The memory game's table of the ten best results, lowest first.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace numira {

struct BestScoreEntry {
    std::string name;  // UTF-8
    int score = 0;
    friend bool operator==(const BestScoreEntry&, const BestScoreEntry&) = default;
};

inline constexpr int kBestScoreRows = 10;

// Row 0 holds the lowest score, row 9 the best; displays list it from row 9 down.
using BestScoreTable = std::array<BestScoreEntry, kBestScoreRows>;

// The table after "Vymazať najlepšie skóre": rows 0..9 are "Hrac10" .. "Hrac1", all
// with 0 points, so the list shows Hrac1 first and Hrac10 last.
BestScoreTable defaultBestScoreTable();

// Puts a result into the table when it beats the lowest row strictly: it replaces row
// 0 and the table is bubble-sorted ascending, swapping neighbours only when the lower
// row's score is strictly greater. Among equal scores the newer result therefore ends
// nearer row 0. Returns whether the result got in.
bool insertBestScore(BestScoreTable& table, std::string_view name, int score);

}  // namespace numira
