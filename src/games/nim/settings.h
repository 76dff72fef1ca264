// The NIM settings dialog (Hry32Nastavenia) as plain data: its control ids, the
// contents it opens with, the coupling of its radio buttons, and the check and storing
// of what was typed. The dialog handler only moves values between these and the dialog.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "games/nim/rules.h"
#include "games/nim/dialog_templates.h"
#include "platform/dialog.h"

namespace numira {

// The one message for any field that does not pass (caption "NUMIRA", stop icon).
inline constexpr const char* kNimSettingsRefusedText = "Niektoré z políčok nie je vyplnené správne!";

// The radio buttons of one group box: checking one unchecks the others.
struct NimRadioGroup {
    int firstId;
    int lastId;
};

inline constexpr NimRadioGroup kNimRadioGroups[] = {
    {NimSettingsId::kVsComputer, NimSettingsId::kTwoPlayers},         // "Typ hry"
    {NimSettingsId::kCapacity5, NimSettingsId::kCapacity7},           // "Kapacita tácky"
    {NimSettingsId::kEasy, NimSettingsId::kNoDifficulty},             // "Obtiažnosť"
    {NimSettingsId::kStarterFirst, NimSettingsId::kStarterComputer},  // "Hru začína"
};

// The group of a radio button id; nullptr when `id` is no radio of the dialog.
const NimRadioGroup* nimRadioGroupOf(int id);

// One consequence of clicking a radio: when `ifCheckedId` is checked (kNoId: always),
// check `checkId` in its group. The rows of one clicked radio run in table order and
// never set off other rows (checking from code is no click). They keep "Dvaja hráči"
// with "Žiadna", the computer as starter only against the computer, and "Druhý hráč"
// only with two players.
struct NimRadioCoupling {
    int clickedId;
    int ifCheckedId;
    int checkId;
};

std::span<const NimRadioCoupling> nimRadioCouplings();

// Runs the coupling rows of `clickedId` (after the click itself has checked it):
// `isChecked(id) -> bool` reads a radio, `check(group, id)` checks `id` in `group`.
template <class IsChecked, class Check>
void nimCoupleRadios(int clickedId, IsChecked&& isChecked, Check&& check) {
    for (const NimRadioCoupling& row : nimRadioCouplings()) {
        if (row.clickedId != clickedId) continue;
        if (row.ifCheckedId != kNoId && !isChecked(row.ifCheckedId)) continue;
        check(*nimRadioGroupOf(row.checkId), row.checkId);
    }
}

// What the dialog holds: the checked radio of each group and the three texts.
struct NimSettingsForm {
    int gameTypeId = NimSettingsId::kVsComputer;
    int capacityId = NimSettingsId::kCapacity7;
    int difficultyId = NimSettingsId::kEasy;
    int starterId = NimSettingsId::kStarterFirst;
    std::string player1Name;
    std::string player2Name;
    std::string bottleText;
    friend bool operator==(const NimSettingsForm&, const NimSettingsForm&) = default;
};

// The contents the dialog opens with: the game's current settings.
NimSettingsForm nimSettingsFormFor(const NimGame& game);

// The settings a dialog ended with OK stores.
struct NimSettings {
    bool vsComputer = true;
    bool easyPlay = true;
    std::string player1Name;
    std::string player2Name;
    int bottleTotal = kNimDefaultBottles;
    int trayCapacity = kNimDefaultCapacity;
    NimStarter starter = NimStarter::Player1;
    friend bool operator==(const NimSettings&, const NimSettings&) = default;
};

enum class NimSettingsError {
    None,
    BottleCountMissing,     // empty or blanks only
    BottleCountOutOfRange,  // the number read is outside 30..60
    BottleCountNotDigits,   // the field holds something besides digits ("45x")
    Player1NameMissing,
    Player2NameMissing,  // with two players only
    NoChoice,            // a group without a checked radio
};

struct NimSettingsCheck {
    NimSettingsError error = NimSettingsError::None;
    NimSettings settings;  // meaningful when accepted
    bool accepted() const { return error == NimSettingsError::None; }
};

// A field counts as filled when it is not empty and not only blanks (0x20).
bool nimIsFilled(std::string_view text);

// The typed bottle count read as a leading decimal number: the digits from the first
// character up to the first non-digit ("45x" is 45, "0045" is 45, " 45" and "" are 0).
// Long runs of digits stay above every valid count instead of wrapping around.
int nimReadBottleCount(std::string_view text);

// The OK button's check: the bottle field filled and 30..60, name 1 filled, and name 2
// filled with two players. Accepted names are kept exactly as typed.
NimSettingsCheck nimCheckSettingsForm(const NimSettingsForm& form);

// OK accepted: stores the settings, marks them accepted and resets the board (no game
// running); other players (names or the type of game) start the standings again. The
// step's changes are those of nimResetBoard.
NimStep nimApplySettings(NimGame& game, const NimSettings& settings);

// "Zrušiť": only marks the dialog as not accepted.
void nimCancelSettings(NimGame& game);

}  // namespace numira
