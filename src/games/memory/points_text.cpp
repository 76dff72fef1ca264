// Points in words, with the Slovak plural forms the points line uses.
#include "games/memory/points_text.h"

#include "ui/slovak_plural.h"

namespace numira {

std::string hoverPointsText(int hoverPoints) {
    // The rows' points run from -1 (discard) to 5 (both prime).
    if (hoverPoints < -1 || hoverPoints > 5) return {};
    return countWithNoun(hoverPoints, kPointsForms);
}

}  // namespace numira
