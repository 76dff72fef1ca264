// The games' default player names: player 1 is the logged-in pupil (by first name),
// the others "Hráč 2", "Hráč 3", ...
#pragma once

#include <string>
#include <string_view>

namespace numira {

// `playerNumber` counts from 1. An empty or blank first name (nobody logged in) gives
// "Hráč 1" as well.
std::string defaultPlayerName(int playerNumber, std::string_view pupilFirstName);

}  // namespace numira
