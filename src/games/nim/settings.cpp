// The NIM settings dialog's data: radio coupling, opening contents, check and storing.
#include "games/nim/settings.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace numira {
namespace {

using namespace NimSettingsId;

// Translates between the NIM game's settings and the radio ids and texts of its dialog. A form is
// filled from the game, and after OK it is checked as a whole; only an accepted check carries
// settings meant to be written back, which also resets the board. Coupling rows do not set each
// other off, so each clicked radio has to list its whole effect: kEasy checks kVsComputer and must
// itself also move kStarterSecond to kStarterFirst.
constexpr NimRadioCoupling kCouplings[] = {
    {kVsComputer, kStarterSecond, kStarterFirst},
    {kVsComputer, kNoDifficulty, kEasy},
    {kTwoPlayers, kStarterComputer, kStarterFirst},
    {kTwoPlayers, kEasy, kNoDifficulty},
    {kTwoPlayers, kHard, kNoDifficulty},
    {kEasy, kNoId, kVsComputer},
    {kEasy, kStarterSecond, kStarterFirst},
    {kHard, kNoId, kVsComputer},
    {kHard, kStarterSecond, kStarterFirst},
    {kNoDifficulty, kNoId, kTwoPlayers},
    {kNoDifficulty, kStarterComputer, kStarterFirst},
    {kStarterSecond, kNoId, kTwoPlayers},
    {kStarterSecond, kNoId, kNoDifficulty},
    {kStarterComputer, kNoId, kVsComputer},
    {kStarterComputer, kNoDifficulty, kEasy},
};

template <class Value>
struct RadioValue {
    int id;
    Value value;
};

constexpr RadioValue<int> kCapacities[] = {{kCapacity5, 5}, {kCapacity6, 6}, {kCapacity7, 7}};
constexpr RadioValue<NimStarter> kStarters[] = {
    {kStarterFirst, NimStarter::Player1},
    {kStarterSecond, NimStarter::Player2},
    {kStarterComputer, NimStarter::Computer},
};
// "Žiadna" is easy play too: with two players the flag is never used.
constexpr RadioValue<bool> kEasyPlay[] = {{kEasy, true}, {kHard, false}, {kNoDifficulty, true}};
constexpr RadioValue<bool> kVsComputerValues[] = {{kVsComputer, true}, {kTwoPlayers, false}};

// An id that is not in the table gives nullopt, which nimCheckSettingsForm reports as NoChoice.
template <class Value, std::size_t N>
std::optional<Value> valueOf(const RadioValue<Value> (&table)[N], int id) {
    for (const auto& row : table)
        if (row.id == id) return row.value;
    return std::nullopt;
}

// The first matching row wins, so a table with a repeated value cannot be read back this way: true
// in kEasyPlay belongs to both kEasy and kNoDifficulty, so nimSettingsFormFor picks the difficulty
// id without it.
template <class Value, std::size_t N>
int idOf(const RadioValue<Value> (&table)[N], Value value, int fallbackId) {
    for (const auto& row : table)
        if (row.value == value) return row.id;
    return fallbackId;
}

// Above every valid count; reading stops growing here so that no run of digits wraps.
constexpr int kBottleReadCeiling = 1000;

}  // namespace

// Both ends of a range count, so an id lying between them is taken as a radio of that group.
// nimCoupleRadios dereferences the result unchecked, so each checkId in kCouplings must lie in a
// group.
const NimRadioGroup* nimRadioGroupOf(int id) {
    for (const auto& group : kNimRadioGroups)
        if (id >= group.firstId && id <= group.lastId) return &group;
    return nullptr;
}

std::span<const NimRadioCoupling> nimRadioCouplings() { return kCouplings; }

NimSettingsForm nimSettingsFormFor(const NimGame& game) {
    NimSettingsForm form;
    form.gameTypeId = game.vsComputer ? kVsComputer : kTwoPlayers;
    form.capacityId = idOf(kCapacities, game.trayCapacity, kCapacity7);
    // Easy play alone does not settle the radio; the type of game decides between kEasy and
    // kNoDifficulty.
    form.difficultyId = !game.easyPlay ? kHard : game.vsComputer ? kEasy : kNoDifficulty;
    form.starterId = idOf(kStarters, game.starter, kStarterFirst);
    form.player1Name = game.player1Name;
    form.player2Name = game.player2Name;
    form.bottleText = std::to_string(game.bottleTotal);
    return form;
}

bool nimIsFilled(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' '; });
}

int nimReadBottleCount(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Clamping at each digit keeps the product small: "99999" goes 9, 99, 999, 1000, 1000, and
        // 1000 still fails the range check.
        value = std::min(value * 10 + (c - '0'), kBottleReadCeiling);
    }
    return value;
}

NimSettingsCheck nimCheckSettingsForm(const NimSettingsForm& form) {
    NimSettingsCheck check;
    // In the optional<bool> results, !vsComputer asks whether a known radio was checked, while
    // *vsComputer tells which one.
    const auto vsComputer = valueOf(kVsComputerValues, form.gameTypeId);
    const auto capacity = valueOf(kCapacities, form.capacityId);
    const auto easyPlay = valueOf(kEasyPlay, form.difficultyId);
    const auto starter = valueOf(kStarters, form.starterId);
    const int bottles = nimReadBottleCount(form.bottleText);

    const bool onlyDigits =
        std::all_of(form.bottleText.begin(), form.bottleText.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The first failing test names the error. Blanks are tested first because all_of is true for
    // an empty text, which would otherwise count as out of range. Digits need their own test,
    // since "45x" reads as 45 and would pass the range.
    if (!nimIsFilled(form.bottleText))
        check.error = NimSettingsError::BottleCountMissing;
    else if (!onlyDigits)
        check.error = NimSettingsError::BottleCountNotDigits;
    else if (bottles < kNimMinBottles || bottles > kNimMaxBottles)
        check.error = NimSettingsError::BottleCountOutOfRange;
    else if (!vsComputer || !capacity || !easyPlay || !starter)
        check.error = NimSettingsError::NoChoice;
    else if (!nimIsFilled(form.player1Name))
        check.error = NimSettingsError::Player1NameMissing;
    else if (!*vsComputer && !nimIsFilled(form.player2Name))
        check.error = NimSettingsError::Player2NameMissing;
    if (!check.accepted()) return check;

    // The values go in by position: bottles and capacity are both int, so swapping them would
    // still compile.
    check.settings = NimSettings{*vsComputer, *easyPlay, form.player1Name, form.player2Name,
                                 bottles,     *capacity, *starter};
    return check;
}

NimStep nimApplySettings(NimGame& game, const NimSettings& settings) {
    // This must compare before the assignments below overwrite the old values. A changed second
    // name does not count against the computer, though it is stored all the same.
    if (settings.vsComputer != game.vsComputer || settings.player1Name != game.player1Name ||
        (!settings.vsComputer && settings.player2Name != game.player2Name))
        game.wins = {};
    game.player1Name = settings.player1Name;
    game.player2Name = settings.player2Name;
    game.bottleTotal = settings.bottleTotal;
    game.vsComputer = settings.vsComputer;
    game.trayCapacity = settings.trayCapacity;
    game.easyPlay = settings.easyPlay;
    game.starter = settings.starter;
    game.settingsAccepted = true;
    return nimResetBoard(game);
}

// The flag may still be true from an earlier OK, so cancelling has to clear it.
void nimCancelSettings(NimGame& game) { game.settingsAccepted = false; }

}  // namespace numira
