// Templates of the NIM game's dialogs: the settings, the congratulation of the winner,
// the loss against the computer and the rules.
#pragma once

#include "platform/dialog.h"

namespace numira::dialogs {

namespace ids {
inline constexpr int kNimWinnerName = 1139;  // Hry32Gratulacia
inline constexpr int kNimLoserName = 1140;   // Hry32Prehra
}  // namespace ids

const DialogTemplate& nimSettingsDialog();         // Hry32Nastavenia
const DialogTemplate& nimCongratulationDialog();   // Hry32Gratulacia
const DialogTemplate& nimLossDialog();             // Hry32Prehra
const DialogTemplate& nimRulesDialog();            // Hry32PravidlaCerNim

}  // namespace numira::dialogs
