/*
 * Falls back to a numbered name in every case but player 1 with a filled first name.
 */
#include "ui/player_names.h"

#include "ui/text_tests.h"

namespace numira {

std::string defaultPlayerName(int playerNumber, std::string_view pupilFirstName) {
    if (playerNumber == 1 && isFilledText(pupilFirstName)) return std::string(pupilFirstName);
    return "Hráč " + std::to_string(playerNumber);
}

}  // namespace numira
