// The NIM game's dialogs: settings (Hry32Nastavenia), the end of a game
// (Hry32Gratulacia, Hry32Prehra) and the rules (Hry32PravidlaCerNim).
#pragma once

#include <optional>
#include <string>

#include "games/nim/rules.h"
#include "games/nim/settings.h"
#include "platform/dialog.h"
#include "platform/host.h"

namespace numira {

// Hry32Nastavenia: opens with the game's settings, couples its radios as they are
// clicked and refuses OK with kNimSettingsRefusedText until the fields pass.
class NimSettingsHandler : public DialogHandler {
public:
    explicit NimSettingsHandler(const NimGame& game) : m_game(game) {}
    void onOpen(Dialog& dialog) override;
    void onCommand(Dialog& dialog, int id, ControlEvent event) override;

    // What OK accepted; nullopt after "Zrušiť" (or when the dialog never ended).
    const std::optional<NimSettings>& accepted() const { return m_accepted; }

private:
    const NimGame& m_game;
    std::optional<NimSettings> m_accepted;
};

// The settings button: the dialog, and after OK the new settings with a fresh board (no
// game running). Returns the step whose changes the screen redraws; nullopt after
// "Zrušiť", when nothing but the dialog's result changed.
std::optional<NimStep> nimRunSettings(NimGame& game, Host& host);

// Hry32Gratulacia with the winner's name, or Hry32Prehra with player 1's name; both
// with the standings of the game's players.
void runNimEndDialog(Host& host, const NimStep& step, const NimGame& game);

// Hry32PravidlaCerNim, closed by its "Zrušiť".
void runNimRulesDialog(Host& host);

}  // namespace numira
