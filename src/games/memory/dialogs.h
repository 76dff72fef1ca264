// The memory game's dialogs: settings, the best scores, and the two dialogs at the end
// of a game. All are owned by the main window.
#pragma once

#include <array>
#include <span>
#include <string>

#include "games/memory/rules.h"
#include "platform/dialog.h"
#include "platform/host.h"

namespace numira {

// Hry31Nastavenia: player count, names and clearing the best scores. OK takes the count
// over at once, then refuses names that are empty or blank (the first such field gets
// the focus with its text selected) and otherwise applies the settings; Zrušiť changes
// nothing more.
class PexesoSettingsHandler : public DialogHandler {
public:
    explicit PexesoSettingsHandler(PexesoGame& game) : m_game(game) {}
    void onOpen(Dialog& dialog) override;
    void onCommand(Dialog& dialog, int id, ControlEvent event) override;

private:
    PexesoGame& m_game;
};

inline constexpr const char* kBadPlayerNames = "Nesprávne vyplnené políčka mien hráčov";

// Returns the dialog's result (kIdOk when the settings were applied).
int runPexesoSettings(PexesoGame& game, Host& host);
// Hry31Skore: the ten best results, the best first.
void showPexesoBestScores(const PexesoGame& game, Host& host);
// Hry31Gratulacia with the lines of `congratulationLines`.
void showPexesoCongratulation(Host& host, const std::array<std::string, kMaxPlayers>& lines);
// Hry31PrehladBodov: the standings, best first: "1. Eva" and her points per row.
void showPexesoFinalScores(Host& host, const PexesoFinalScores& scores);

}  // namespace numira
