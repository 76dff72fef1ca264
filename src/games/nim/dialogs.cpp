// The NIM dialogs' handlers: they only move values between the open dialog and the
// settings data (settings.h); checking and storing happen there.
#include "games/nim/dialogs.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "ui/rules_dialog.h"
#include "games/nim/dialog_templates.h"
#include "ui/captions.h"

namespace numira {
namespace {

using namespace NimSettingsId;

// The checked radio of a group; kNoId when none is.
int checkedRadio(const Dialog& dialog, const NimRadioGroup& group) {
    // Both ends of the range count, so a group's ids must be consecutive: with ids 1114 to 1116
    // and only the middle radio checked, the loop passes 1114 and returns 1115.
    for (int id = group.firstId; id <= group.lastId; ++id)
        if (dialog.isChecked(id)) return id;
    return kNoId;
}

// Finds the group from the id alone, so callers need not know which box a radio belongs to; an id
// outside the groups changes nothing.
void checkInGroup(Dialog& dialog, int id) {
    const NimRadioGroup* group = nimRadioGroupOf(id);
    if (group) dialog.checkRadio(group->firstId, group->lastId, id);
}

// Shows the name and the standings; closes on OK only, with OK's id.
class EndOfGameHandler : public DialogHandler {
public:
    // The name's control id is a parameter because the two end dialogs number it differently (1139
    // and 1140), while the standings share 1141 and 1142; one handler can therefore fill either
    // template.
    EndOfGameHandler(int nameField, std::string name, std::array<std::string, 2> standings)
        : m_nameField(nameField), m_name(std::move(name)), m_standings(std::move(standings)) {}
    void onOpen(Dialog& dialog) override {
        dialog.setItemText(m_nameField, m_name);
        dialog.setItemText(dialogs::ids::kNimStanding1, m_standings[0]);
        dialog.setItemText(dialogs::ids::kNimStanding2, m_standings[1]);
    }
    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (id == kIdOk && event == ControlEvent::Clicked) dialog.end(kIdOk);
    }

private:
    int m_nameField;
    std::string m_name;
    std::array<std::string, 2> m_standings;
};

// What the settings dialog holds now.
NimSettingsForm readNimSettingsForm(const Dialog& dialog) {
    NimSettingsForm form;
    // Must list the fields in the order of kNimRadioGroups, as the loop pairs them by position.
    // The assertion below compares only the counts, so reordering one list alone would still
    // compile and put ids in the wrong fields.
    int* const checked[] = {&form.gameTypeId, &form.capacityId, &form.difficultyId, &form.starterId};
    static_assert(std::size(checked) == std::size(kNimRadioGroups), "one field per radio group");
    for (std::size_t group = 0; group < std::size(kNimRadioGroups); ++group)
        *checked[group] = checkedRadio(dialog, kNimRadioGroups[group]);
    form.player1Name = dialog.itemText(kPlayer1Name);
    form.player2Name = dialog.itemText(kPlayer2Name);
    form.bottleText = dialog.itemText(kBottleCount);
    return form;
}

}  // namespace

void NimSettingsHandler::onOpen(Dialog& dialog) {
    const NimSettingsForm form = nimSettingsFormFor(m_game);
    for (int id : {form.gameTypeId, form.capacityId, form.difficultyId, form.starterId}) checkInGroup(dialog, id);
    dialog.setItemText(kPlayer1Name, form.player1Name);
    dialog.setItemText(kPlayer2Name, form.player2Name);
    dialog.setItemText(kBottleCount, form.bottleText);
}

void NimSettingsHandler::onCommand(Dialog& dialog, int id, ControlEvent event) {
    // Edits in the text fields need no handling here, because their contents are read when OK is
    // clicked.
    if (event != ControlEvent::Clicked) return;
    if (id == kIdCancel) {
        // nimRunSettings decides by this value, so it has to be empty after a cancel.
        m_accepted.reset();
        dialog.end(kIdCancel);
        return;
    }
    if (id == kIdOk) {
        const NimSettingsCheck check = nimCheckSettingsForm(readNimSettingsForm(dialog));
        // Returning without end() keeps the dialog open with the entries as typed, ready for
        // another try.
        if (!check.accepted()) {
            dialog.messageBox(kMessageCaption, kNimSettingsRefusedText, MessageIcon::Stop);
            return;
        }
        m_accepted = check.settings;
        dialog.end(kIdOk);
        return;
    }
    // The click has checked `id` in its group already; its coupled radios follow.
    if (nimRadioGroupOf(id))
        nimCoupleRadios(
            id, [&dialog](int radio) { return dialog.isChecked(radio); },
            [&dialog](const NimRadioGroup& group, int radio) {
                dialog.checkRadio(group.firstId, group.lastId, radio);
            });
}

// The handler sees the game as const, so the game changes only after the dialog has returned. The
// result of runDialog is not used: without accepted settings, however the dialog closed, the
// cancel path runs.
std::optional<NimStep> nimRunSettings(NimGame& game, Host& host) {
    NimSettingsHandler handler(game);
    host.runDialog(dialogs::nimSettingsDialog(), handler);
    if (!handler.accepted()) {
        nimCancelSettings(game);
        return std::nullopt;
    }
    return nimApplySettings(game, *handler.accepted());
}

void runNimEndDialog(Host& host, const NimStep& step, const NimGame& game) {
    if (step.endDialog == NimEndDialog::None) return;
    // The same flag picks the name's id and the template, which must match. Values other than None
    // and Congratulation lead to the loss dialog.
    const bool won = step.endDialog == NimEndDialog::Congratulation;
    EndOfGameHandler handler(won ? dialogs::ids::kNimWinnerName : dialogs::ids::kNimLoserName, step.endDialogName,
                             nimStandingLines(game));
    host.runDialog(won ? dialogs::nimCongratulationDialog() : dialogs::nimLossDialog(), handler);
}

void runNimRulesDialog(Host& host) { showRulesDialog(host, dialogs::nimRulesDialog()); }

}  // namespace numira
