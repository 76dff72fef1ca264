// The text of the points line under the memory game's player panel.
#pragma once

#include <string>

namespace numira {

// "-1 bod", "0 bodov", "1 bod", "2 body" .. "4 body", "5 bodov"; empty for anything else
// (`kNoHoverPoints` shows nothing).
std::string hoverPointsText(int hoverPoints);

}  // namespace numira
