// The order of names in lists and tables: the Slovak alphabetical order of the sorted
// drop-down lists (the account list), provided by the window-system layer, so that the
// rooms sort without it.
#pragma once

#include <string>
#include <vector>

namespace numira {

// For each text its place in the order, 0-based; equal texts get the same place.
using TextRanking = std::vector<int> (*)(const std::vector<std::string>& texts);

// Installed by the window-system layer at start; until then texts rank by their bytes.
void setTextRanking(TextRanking ranking);
std::vector<int> rankTexts(const std::vector<std::string>& texts);

}  // namespace numira
