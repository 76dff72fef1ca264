#include "games/nim/dialog_templates.h"

namespace numira::dialogs {
namespace {

using K = ControlKind;
namespace F = ControlFlag;
using namespace NimSettingsId;
using namespace ids;

// The radios of each group box follow one another, the first of each group marked, so
// that checking one unchecks only the others of its box.
constexpr ControlTemplate kSettingsControls[] = {
    {kNoId, K::Label, "Nastavenia", 103, 7, 37, 8, F::kBold},
    {kNoId, K::GroupBox, "Typ hry", 7, 20, 80, 44},
    {kVsComputer, K::RadioButton, "Hrať s počítačom", 12, 35, 71, 10, F::kGroupStart},
    {kTwoPlayers, K::RadioButton, "Dvaja hráči", 12, 46, 52, 10},
    {kNoId, K::GroupBox, "Mená hráčov", 101, 20, 135, 62},
    {kNoId, K::Label, "1.", 110, 37, 8, 8},
    {kPlayer1Name, K::Edit, "", 120, 35, 100, 12},
    {kNoId, K::Label, "2.", 110, 52, 8, 8},
    {kPlayer2Name, K::Edit, "", 120, 50, 100, 12},
    {kNoId, K::Label, "Počet fliaš (30 - 60):", 7, 72, 64, 8},
    // Further right than the label's nominal end: the label needs more room in our font.
    {kBottleCount, K::Edit, "", 87, 70, 13, 12, F::kDigitsOnly},
    {kNoId, K::GroupBox, "Kapacita tácky", 7, 87, 59, 56},
    {kCapacity5, K::RadioButton, "5 fliaš", 12, 102, 34, 10, F::kGroupStart},
    {kCapacity6, K::RadioButton, "6 fliaš", 12, 113, 34, 10},
    {kCapacity7, K::RadioButton, "7 fliaš", 12, 124, 34, 10},
    {kNoId, K::GroupBox, "Obtiažnosť", 78, 87, 60, 56},
    {kEasy, K::RadioButton, "Ľahká", 83, 102, 36, 10, F::kGroupStart},
    {kHard, K::RadioButton, "Ťažká", 83, 113, 36, 10},
    {kNoDifficulty, K::RadioButton, "Žiadna", 83, 124, 38, 10},
    {kNoId, K::GroupBox, "Hru začína", 151, 87, 85, 56},
    {kStarterFirst, K::RadioButton, "Prvý hráč", 156, 102, 46, 10, F::kGroupStart},
    {kStarterSecond, K::RadioButton, "Druhý hráč", 156, 113, 51, 10},
    {kStarterComputer, K::RadioButton, "Počítač", 156, 124, 41, 10},
    {kIdOk, K::DefaultButton, "&OK", 59, 156, 60, 14},
    {kIdCancel, K::Button, "&Zrušiť", 124, 156, 60, 14},
};
constexpr DialogTemplate kSettings{"Hry32Nastavenia", nullptr, 243, 177, false, kSettingsControls};

// The end-of-game dialogs close on their one button, OK (Escape presses it too); the
// name stands above the text in bold, the standings of these players below it.
constexpr ControlTemplate kCongratulationControls[] = {
    {kNimWinnerName, K::CentredLabel, "", 11, 20, 140, 8, F::kBold},
    {kNoId, K::Label, "Gratulujem k víťazstvu!!!", 41, 36, 80, 8},
    {kNimStanding1, K::CentredLabel, "", 11, 56, 140, 8},
    {kNimStanding2, K::CentredLabel, "", 11, 67, 140, 8},
    {kIdOk, K::DefaultButton, "&OK", 51, 88, 60, 14},
};
constexpr DialogTemplate kCongratulation{"Hry32Gratulacia", nullptr, 162, 109, false, kCongratulationControls};

constexpr ControlTemplate kLossControls[] = {
    {kNimLoserName, K::CentredLabel, "", 11, 20, 140, 8, F::kBold},
    {kNoId, K::Label, "Je mi ľúto, prehrali ste.", 44, 36, 72, 8},
    {kNimStanding1, K::CentredLabel, "", 11, 56, 140, 8},
    {kNimStanding2, K::CentredLabel, "", 11, 67, 140, 8},
    {kIdOk, K::DefaultButton, "&OK", 51, 88, 60, 14},
};
constexpr DialogTemplate kLoss{"Hry32Prehra", nullptr, 162, 109, false, kLossControls};

// Three rules, each a first line and a continuation line indented below it.
constexpr ControlTemplate kRulesControls[] = {
    {kNoId, K::Label, "Pravidlá hry", 130, 7, 38, 8, F::kBold},
    {kNoId, K::Label, "   -   hru hrajú dvaja hráči, ktorých úlohou je postupne striedavo odnášať fľaše pomocou", 7, 25,
     286, 8},
    {kNoId, K::Label, "tácky na police do komory", 21, 37, 272, 8},
    {kNoId, K::Label, "   -   hráč, odnáša tieto fľaše tak, že najprv si ich poukladá na tácku a potom ich odnesie", 7,
     49, 286, 8},
    {kNoId, K::Label, "do komory", 21, 61, 272, 8},
    {kNoId, K::Label, "   -   hru vyhráva ten hráč, ktorý zoberie poslednú fľašu zo stola a odnesie ju do komory", 7,
     73, 286, 8},
    {kIdCancel, K::DefaultButton, "&Zavrieť", 119, 97, 60, 14},
};
constexpr DialogTemplate kRules{"Hry32PravidlaCerNim", nullptr, 300, 118, false, kRulesControls};

}  // namespace

const DialogTemplate& nimSettingsDialog() { return kSettings; }
const DialogTemplate& nimCongratulationDialog() { return kCongratulation; }
const DialogTemplate& nimLossDialog() { return kLoss; }
const DialogTemplate& nimRulesDialog() { return kRules; }

}  // namespace numira::dialogs
