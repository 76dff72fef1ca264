// Templates of the memory game's dialogs: settings, best scores, congratulation, the
// scores of a finished game and the rules.
#pragma once

#include <array>

#include "platform/dialog.h"

namespace numira::dialogs {

namespace memory_ids {
// Settings: name fields 1091..1095 for players 1..5, radio buttons 1098..1101 for two
// to five players.
inline constexpr int kFirstNameField = 1091;
inline constexpr int kClearBestScores = 1097;
inline constexpr int kFirstPlayerCountRadio = 1098;
inline constexpr int kLastPlayerCountRadio = 1101;
// Congratulation: one centred line per winner, 1105..1109 from the top.
inline constexpr int kFirstCongratulationLine = 1105;

struct NameScoreFields {
    int name;
    int score;
};
// The best-score dialog's rows "1." .. "10." (the best result first).
inline constexpr std::array<NameScoreFields, 10> kBestScoreFields{{
    {1084, 1085},
    {1086, 1087},
    {1088, 1096},
    {1089, 1097},
    {1090, 1098},
    {1091, 1099},
    {1092, 1100},
    {1093, 1101},
    {1094, 1102},
    {1095, 1103},
}};
// The finished game's rows for players 1..5.
inline constexpr std::array<NameScoreFields, 5> kFinalScoreFields{{
    {1106, 1108},
    {1107, 1109},
    {1110, 1111},
    {1112, 1113},
    {1114, 1115},
}};
}  // namespace memory_ids

const DialogTemplate& memorySettingsDialog();        // Hry31Nastavenia
const DialogTemplate& memoryBestScoresDialog();      // Hry31Skore
const DialogTemplate& memoryCongratulationDialog();  // Hry31Gratulacia
const DialogTemplate& memoryFinalScoresDialog();     // Hry31PrehladBodov
const DialogTemplate& memoryRulesDialog();           // Hry31PravidlaMatPex

// The lines of the rules text, top to bottom.
inline constexpr int kMemoryRulesLines = 18;

}  // namespace numira::dialogs
