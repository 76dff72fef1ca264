// Points in words, with the Slovak plural forms the points line uses.
#include "games/memory/points_text.h"

#include <array>

namespace numira {
namespace {

struct PointsText {
    int points;
    std::string_view text;
};

constexpr std::array<PointsText, 7> kPointsTexts = {{
    {-1, "-1 bod"},
    {0, "0 bodov"},
    {1, "1 bod"},
    {2, "2 body"},
    {3, "3 body"},
    {4, "4 body"},
    {5, "5 bodov"},
}};

}  // namespace

std::string_view hoverPointsText(int hoverPoints) {
    for (const auto& row : kPointsTexts)
        if (row.points == hoverPoints) return row.text;
    return {};
}

}  // namespace numira
