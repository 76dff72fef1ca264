// The memory game's dialog handlers.
#include "games/memory/dialogs.h"

#include <utility>
#include <vector>

#include "games/memory/dialog_templates.h"
#include "ui/captions.h"
#include "ui/text_tests.h"

namespace numira {
namespace {

using namespace dialogs::memory_ids;

// Connects the dialog controls with the game state. The settings handler fills the fields on
// opening, keeps the radio and check box clicks in chosenPlayerCount and clearBestScores, and
// hands the typed names to pexesoApplySettings on OK. The functions that show scores or
// congratulations turn their data into pairs of control id and text, and one shared handler writes
// these pairs when the dialog opens. Ids are computed from zero-based player indices, so the
// controls of a group must keep consecutive numbers.
int nameField(int player) { return kFirstNameField + player; }
// The radio buttons begin at two players, so 2 gives 1098 and 5 gives 1101.
int playerCountRadio(int playerCount) { return kFirstPlayerCountRadio + playerCount - kMinPlayers; }

struct FieldText {
    int id;
    std::string text;
};

// A dialog that only shows texts: its fields are filled on opening and its one
// button (id 1; Escape presses it too) closes it.
class ShowingHandler : public DialogHandler {
public:
    explicit ShowingHandler(std::vector<FieldText> fields) : m_fields(std::move(fields)) {}

    void onOpen(Dialog& dialog) override {
        for (const FieldText& field : m_fields) dialog.setItemText(field.id, field.text);
    }
    void onCommand(Dialog& dialog, int id, ControlEvent event) override {
        if (id == kIdOk && event == ControlEvent::Clicked) dialog.end(kIdOk);
    }

private:
    std::vector<FieldText> m_fields;
};

}  // namespace

void PexesoSettingsHandler::onOpen(Dialog& dialog) {
    for (int player = 0; player < kMaxPlayers; ++player)
        dialog.setItemText(nameField(player), m_game.players[player].name);
    // A tick left in the game by an earlier cancelled dialog would otherwise clear the table on
    // the next OK.
    m_game.clearBestScores = false;
    dialog.setChecked(kClearBestScores, false);
    // OK copies chosenPlayerCount even when no radio button was clicked, so it has to start from
    // the current count.
    m_game.chosenPlayerCount = m_game.playerCount;
    dialog.checkRadio(kFirstPlayerCountRadio, kLastPlayerCountRadio, playerCountRadio(m_game.playerCount));
}

void PexesoSettingsHandler::onCommand(Dialog& dialog, int id, ControlEvent event) {
    if (event != ControlEvent::Clicked) return;
    if (id >= kFirstPlayerCountRadio && id <= kLastPlayerCountRadio) {
        // The inverse of playerCountRadio: id 1100 gives 1100 - 1098 + 2 = 4 players.
        m_game.chosenPlayerCount = id - kFirstPlayerCountRadio + kMinPlayers;
    } else if (id == kClearBestScores) {
        m_game.clearBestScores = dialog.isChecked(kClearBestScores);
    } else if (id == kIdOk) {
        // The count is taken over even when a name is refused below.
        m_game.playerCount = m_game.chosenPlayerCount;
        std::vector<std::string> names;
        // Only the fields of players who take part are checked and read, so a blank fourth name
        // does not block a game of two.
        for (int player = 0; player < m_game.playerCount; ++player) {
            if (!isFieldFilled(dialog, nameField(player))) {
                dialog.messageBox(kMessageCaption, kBadPlayerNames, MessageIcon::Stop);
                dialog.selectAllText(nameField(player));
                dialog.setFocus(nameField(player));
                // Leaving here keeps the dialog open, with names and scores in the game still
                // unchanged.
                return;
            }
            names.push_back(dialog.itemText(nameField(player)));
        }
        pexesoApplySettings(m_game, names);
        dialog.end(kIdOk);
    } else if (id == kIdCancel) {
        dialog.end(kIdCancel);
    }
}

int runPexesoSettings(PexesoGame& game, Host& host) {
    PexesoSettingsHandler handler(game);
    return host.runDialog(dialogs::memorySettingsDialog(), handler);
}

void showPexesoBestScores(const PexesoGame& game, Host& host) {
    std::vector<FieldText> fields;
    // Row "1." shows the best result, the table's last row.
    for (int rank = 0; rank < kBestScoreRows; ++rank) {
        // The same rank indexes kBestScoreFields, so kBestScoreRows must not exceed its ten rows.
        const BestScoreEntry& entry = game.bestScores[kBestScoreRows - 1 - rank];
        fields.push_back({kBestScoreFields[rank].name, entry.name});
        fields.push_back({kBestScoreFields[rank].score, std::to_string(entry.score)});
    }
    ShowingHandler handler(std::move(fields));
    host.runDialog(dialogs::memoryBestScoresDialog(), handler);
}

void showPexesoCongratulation(Host& host, const std::array<std::string, kMaxPlayers>& lines) {
    std::vector<FieldText> fields;
    // Empty lines are written too, so all five fields get a text whatever the number of winners.
    for (int line = 0; line < kMaxPlayers; ++line) fields.push_back({kFirstCongratulationLine + line, lines[line]});
    ShowingHandler handler(std::move(fields));
    host.runDialog(dialogs::memoryCongratulationDialog(), handler);
}

void showPexesoFinalScores(Host& host, const PexesoFinalScores& scores) {
    std::vector<FieldText> fields;
    const std::vector<PexesoStanding> standings = pexesoStandings(scores);
    for (std::size_t row = 0; row < standings.size() && row < kFinalScoreFields.size(); ++row) {
        // A standing holds an index into scores.players, not the player's data, so both must come
        // from the same PexesoFinalScores.
        const PexesoPlayer& player = scores.players[static_cast<std::size_t>(standings[row].player)];
        fields.push_back({kFinalScoreFields[row].name, std::to_string(standings[row].place) + ". " + player.name});
        fields.push_back({kFinalScoreFields[row].score, std::to_string(player.score)});
    }
    ShowingHandler handler(std::move(fields));
    host.runDialog(dialogs::memoryFinalScoresDialog(), handler);
}

}  // namespace numira
