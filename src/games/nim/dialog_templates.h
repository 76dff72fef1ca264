// Templates of the NIM game's dialogs: the settings, the congratulation of the winner,
// the loss against the computer and the rules.
#pragma once

#include "platform/dialog.h"

namespace numira {

// The controls of the settings dialog.
namespace NimSettingsId {
inline constexpr int kVsComputer = 1109;  // "Hrať s počítačom"
inline constexpr int kTwoPlayers = 1110;  // "Dvaja hráči"
inline constexpr int kPlayer1Name = 1111;
inline constexpr int kPlayer2Name = 1112;
inline constexpr int kBottleCount = 1113;  // "Počet fliaš (30 - 60):"
inline constexpr int kCapacity5 = 1114;
inline constexpr int kCapacity6 = 1115;
inline constexpr int kCapacity7 = 1116;
inline constexpr int kEasy = 1131;             // "Ľahká"
inline constexpr int kHard = 1132;             // "Ťažká"
inline constexpr int kNoDifficulty = 1133;     // "Žiadna"
inline constexpr int kStarterFirst = 1135;     // "Prvý hráč"
inline constexpr int kStarterSecond = 1136;    // "Druhý hráč"
inline constexpr int kStarterComputer = 1137;  // "Počítač"
}  // namespace NimSettingsId

}  // namespace numira

namespace numira::dialogs {

namespace ids {
inline constexpr int kNimWinnerName = 1139;  // Hry32Gratulacia
inline constexpr int kNimLoserName = 1140;   // Hry32Prehra
// The standings under the text of both end-of-game dialogs: player 1, the opponent.
inline constexpr int kNimStanding1 = 1141;
inline constexpr int kNimStanding2 = 1142;
}  // namespace ids

const DialogTemplate& nimSettingsDialog();        // Hry32Nastavenia
const DialogTemplate& nimCongratulationDialog();  // Hry32Gratulacia
const DialogTemplate& nimLossDialog();            // Hry32Prehra
const DialogTemplate& nimRulesDialog();           // Hry32PravidlaCerNim

}  // namespace numira::dialogs
