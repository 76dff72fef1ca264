// The memory game's dialog templates. None has a caption bar; positions and sizes are
// in dialog units.
#include "games/memory/dialog_templates.h"

#include <cstddef>

namespace numira::dialogs {
namespace {

using K = ControlKind;
namespace F = ControlFlag;
using namespace memory_ids;

// These sizes are shared by several dialogs. After changing one, check the hand-set positions and
// the total sizes of all the templates that use it.
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 14;
constexpr int kFieldHeight = 12;
constexpr int kNameWidth = 100;
constexpr int kScoreWidth = 20;
// For edit boxes that only display a value, as in Hry31Skore.
constexpr std::uint32_t kShown = F::kReadOnly;

// ---- Hry31Nastavenia ----------------------------------------------------------
constexpr ControlTemplate kSettingsControls[] = {
    // Group boxes first: they lie under the controls they hold.
    {kNoId, K::GroupBox, "&Počet hráčov", 7, 20, 69, 120},
    {kNoId, K::GroupBox, "&Mená hráčov", 90, 20, 130, 100},
    {kNoId, K::Label, "Nastavenia", 95, 7, 40, 8, F::kBold},
    {1098, K::RadioButton, "&Dvaja", 20, 35, 40, 10, F::kGroupStart},
    {1099, K::RadioButton, "&Traja", 20, 50, 40, 10},
    {1100, K::RadioButton, "Št&yria", 20, 65, 40, 10},
    {1101, K::RadioButton, "P&iati", 20, 80, 40, 10},
    {kNoId, K::Label, "1. ", 96, 37, 8, 8},
    {1091, K::Edit, "", 105, 35, kNameWidth, kFieldHeight},
    {kNoId, K::Label, "2.", 96, 52, 8, 8},
    {1092, K::Edit, "", 105, 50, kNameWidth, kFieldHeight},
    {kNoId, K::Label, "3.", 96, 67, 8, 8},
    {1093, K::Edit, "", 105, 65, kNameWidth, kFieldHeight},
    {kNoId, K::Label, "4.", 96, 82, 8, 8},
    {1094, K::Edit, "", 105, 80, kNameWidth, kFieldHeight},
    {kNoId, K::Label, "5.", 96, 97, 8, 8},
    {1095, K::Edit, "", 105, 95, kNameWidth, kFieldHeight},
    {kClearBestScores, K::CheckBox, "&Vymazať najlepšie skóre", 96, 130, 100, 10},
    {kIdOk, K::DefaultButton, "&OK", 51, 156, kButtonWidth, kButtonHeight},
    {kIdCancel, K::Button, "&Zrušiť", 116, 156, kButtonWidth, kButtonHeight},
};
// The size leaves 7 units under the buttons (156 + 14 = 170 of 177) and 7 to the right of the
// names box (90 + 130 = 220 of 227). A control that is added or moved has to keep within it.
constexpr DialogTemplate kSettings{"Hry31Nastavenia", nullptr, 227, 177, false, kSettingsControls};

// ---- Hry31Skore: row k (1..10) at y 7 + 18 k ------------------------------------
constexpr const char* kRankLabels[10] = {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "10."};

// The array holds the title, the closing button and three controls per row. Evaluation happens at
// compile time, so writing past the array, or having more fields than kRankLabels has labels,
// stops the build. Too large an array would compile and leave blank controls at its end.
constexpr auto bestScoreControls() {
    std::array<ControlTemplate, 2 + 3 * kBestScoreFields.size()> controls{};
    std::size_t next = 0;
    controls[next++] = {kNoId, K::Label, "Najlepšie SKÓRE", 65, 7, 60, 8, F::kBold};
    for (std::size_t k = 1; k <= kBestScoreFields.size(); ++k) {
        // k = 1 gives y 25 and k = 10 gives y 187. The last field then ends at 199, above the
        // button at 209.
        const int y = 7 + 18 * static_cast<int>(k);
        const NameScoreFields& row = kBestScoreFields[k - 1];
        // The label is 8 units high and the field 12, so 2 units down centres the rank beside its
        // field. The rank is fixed by position: "1." always stands next to kBestScoreFields[0].
        controls[next++] = {kNoId, K::Label, kRankLabels[k - 1], 14, y + 2, 14, 8};
        controls[next++] = {row.name, K::Edit, "", 32, y, kNameWidth, kFieldHeight, kShown};
        controls[next++] = {row.score, K::Edit, "", 137, y, kScoreWidth, kFieldHeight, kShown};
    }
    controls[next++] = {kIdOk, K::DefaultButton, "&Zavrieť", 63, 209, kButtonWidth, kButtonHeight};
    return controls;
}
constexpr auto kBestScoreControls = bestScoreControls();
constexpr DialogTemplate kBestScores{"Hry31Skore", nullptr, 186, 230, false, kBestScoreControls};

// ---- Hry31Gratulacia: the winners with their points as centred lines ------------
constexpr ControlTemplate kCongratulationControls[] = {
    {1105, K::CentredLabel, "", 13, 9, 140, 8, F::kBold},
    {1106, K::CentredLabel, "", 13, 24, 140, 8, F::kBold},
    {1107, K::CentredLabel, "", 13, 39, 140, 8, F::kBold},
    {1108, K::CentredLabel, "", 13, 54, 140, 8, F::kBold},
    {1109, K::CentredLabel, "", 13, 69, 140, 8, F::kBold},
    {kNoId, K::Label, "Gratulujem!!!", 62, 87, 45, 8, F::kBold},
    {kNoId, K::Label, "V tejto hre ste dosiahli najviac bodov", 25, 96, 120, 8},
    {kIdOk, K::DefaultButton, "&OK", 52, 111, kButtonWidth, kButtonHeight},
};
// Five lines are enough for a tie of all five players the settings allow. Their texts start empty,
// so unused lines show nothing.
constexpr DialogTemplate kCongratulation{"Hry31Gratulacia", nullptr, 165, 132, false, kCongratulationControls};

// ---- Hry31PrehladBodov: the standings, rows at y 22, 37, .. 82 ------------------
constexpr auto finalScoreControls() {
    // Two controls per player here, as this list has no rank labels, plus the title and the
    // button.
    std::array<ControlTemplate, 2 + 2 * kFinalScoreFields.size()> controls{};
    std::size_t next = 0;
    controls[next++] = {kNoId, K::Label, "Skóre", 63, 7, 20, 8, F::kBold};
    for (std::size_t k = 0; k < kFinalScoreFields.size(); ++k) {
        // Five rows give y 22, 37, 52, 67 and 82. The last one ends at 90, above the button at
        // 101.
        const int y = 22 + 15 * static_cast<int>(k);
        // The name column ends at 12 + 100 = 112, exactly where the points begin, so widening
        // kNameWidth would make the two overlap.
        controls[next++] = {kFinalScoreFields[k].name, K::Label, "", 12, y, kNameWidth, 8};
        controls[next++] = {kFinalScoreFields[k].score, K::CentredLabel, "", 112, y, 26, 8};
    }
    controls[next++] = {kIdOk, K::DefaultButton, "&Zavrieť", 43, 101, kButtonWidth, kButtonHeight};
    return controls;
}
constexpr auto kFinalScoreControls = finalScoreControls();
constexpr DialogTemplate kFinalScores{"Hry31PrehladBodov", nullptr, 145, 122, false, kFinalScoreControls};

// ---- Hry31PravidlaMatPex: eighteen lines spread evenly over y 25..217 -----------
struct RulesLine {
    int x;  // 7 for a paragraph's first line, 21 for the continuation of a choice
    const char* text;
};

// The lines are broken by hand, one label each, so a longer text has to be split here. Adding or
// removing a line means changing kMemoryRulesLines too: with too few entries the remaining texts
// would be null pointers.
constexpr RulesLine kRulesText[kMemoryRulesLines] = {
    {7, "Hra sa začína voľbou „Nová hra“ v pravej dolnej časti okna."},
    {7, "Na hraciu plochu sa náhodne rozloží 130 kariet s číslami"},
    {7, "z množiny {0, ... 99}."},
    {7, "Hráč, ktorý je na ťahu, otočí kliknutím myšou dve karty."},
    {7, "Ak pre obe čísla platí niektorá z vlastností vpravo, klikne na ňu."},
    {7, "Pri každej vlastnosti vidí, koľko bodov mu prinesie. Karty potom"},
    {7, "z plochy zmiznú a hráč získa tieto body."},
    {7, "Ak pre obe čísla žiadna z vlastností neplatí, hráč si vyberie:"},
    {7, "1. nasledujúci hráč - hráč nezíska žiadny bod, karty sa zakryjú"},
    {21, "a ťahá ďalší hráč,"},
    {7, "2. vymazať karty - karty sa z plochy odstránia, hráč stratí"},
    {21, "jeden bod a ťahá ďalší hráč."},
    {7, "Kliknutie na vlastnosť, ktorá neplatí, znamená to isté ako voľba 1."},
    {7, "Hra skončí, keď na ploche nezostane žiadna karta. Posledný hráč,"},
    {7, "ktorému zostanú dve karty bez spoločnej vlastnosti alebo ktorý"},
    {7, "klikne na vlastnosť, ktorá neplatí, stratí jeden bod a hra"},
    {7, "sa tým skončí."},
    {7, "Vyhráva hráč, ktorý získa najviac bodov."},
};

// Both limits are top edges. The last line ends at 217 + 8 = 225, which leaves 5 units before the
// button at 230.
constexpr int kRulesFirstY = 25;
constexpr int kRulesLastY = 217;

constexpr auto rulesControls() {
    std::array<ControlTemplate, 2 + kMemoryRulesLines> controls{};
    std::size_t next = 0;
    controls[next++] = {kNoId, K::Label, "Pravidlá hry", 130, 7, 38, 8, F::kBold};
    // The 192 units between first and last line are shared by 17 gaps, about 11.3 each. Doubling
    // and adding 17 before dividing by 34 rounds in whole numbers: k = 1 gives 401 / 34 = 11, so y
    // 36, and k = 2 gives 785 / 34 = 23, so y 48. Neighbours are 11 or 12 units apart and the
    // 8-unit labels never overlap.
    for (int k = 0; k < kMemoryRulesLines; ++k) {
        // Rounded to the nearest unit, so the first line is at 25 and the last at 217.
        const int y = kRulesFirstY +
                      ((kRulesLastY - kRulesFirstY) * k * 2 + (kMemoryRulesLines - 1)) / (2 * (kMemoryRulesLines - 1));
        const RulesLine& line = kRulesText[k];
        // The width shrinks as x grows, so both kinds of line end at 293: 286 units wide from x 7
        // and 272 from x 21.
        controls[next++] = {kNoId, K::Label, line.text, line.x, y, 293 - line.x, 8};
    }
    // This closing button carries kIdCancel, whereas those of the two score dialogs carry kIdOk.
    // Code that looks at the id has to allow for the difference.
    controls[next++] = {kIdCancel, K::DefaultButton, "&Zavrieť", 119, 230, kButtonWidth, kButtonHeight};
    return controls;
}
constexpr auto kRulesControls = rulesControls();
constexpr DialogTemplate kRules{"Hry31PravidlaMatPex", nullptr, 300, 251, false, kRulesControls};

}  // namespace

// The templates are constants with static storage, so the returned references stay valid for the
// whole run and callers may keep them.
const DialogTemplate& memorySettingsDialog() { return kSettings; }
const DialogTemplate& memoryBestScoresDialog() { return kBestScores; }
const DialogTemplate& memoryCongratulationDialog() { return kCongratulation; }
const DialogTemplate& memoryFinalScoresDialog() { return kFinalScores; }
const DialogTemplate& memoryRulesDialog() { return kRules; }

}  // namespace numira::dialogs
