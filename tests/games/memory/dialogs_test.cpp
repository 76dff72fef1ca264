// The memory game's dialogs as the screen's buttons open them: settings with the check
// of the names, clearing the best scores, the best-score list and the rules.
#include <gtest/gtest.h>

#include "games/memory/best_score_file.h"
#include "games/memory/pexeso_screen_fixture.h"
#include "games/memory/dialog_templates.h"

namespace numira {
namespace {

using namespace pexesotest;
using pexeso_layout::PexesoButton;

// Each test queues script lines and looks in the screen's steps, then clicks a button. The dialog
// opened by that click takes the steps one at a time, so they must be queued before the click.
// When the click returns, the tests read the shared game state, the transcript and the drawn
// entries to see what the dialog left behind. A step that was not reached fails the test, because
// the fixture's run ends by checking that the queue is empty.
constexpr const char* kBadNames = "message \"NUMIRA\" stop \"Nesprávne vyplnené políčka mien hráčov\"";

// The index is not checked, so the list must not be longer than the game's player array. Players
// past the end of the list keep their names.
void setNames(PexesoGame& game, std::initializer_list<const char*> names) {
    int player = 0;
    for (const char* name : names) game.players[player++].name = name;
}

// Includes the players beyond playerCount, so a test can also see that the names of those not
// playing stay as they were.
std::vector<std::string> namesOf(const PexesoGame& game) {
    std::vector<std::string> names;
    for (const auto& player : game.players) names.push_back(player.name);
    return names;
}

// Rows 0..9 with the scores given (lowest first) and names "R1" .. "R10".
BestScoreTable tableWithScores(std::array<int, kBestScoreRows> scores) {
    BestScoreTable table;
    for (int row = 0; row < kBestScoreRows; ++row) table[row] = {"R" + std::to_string(row + 1), scores[row]};
    return table;
}

TEST(PexesoSettingsDialog, OpensWithTheNamesAndTheCountOfTheGame) {
    PexesoScreen s;
    s.program.memory.playerCount = 4;
    setNames(s.program.memory, {"Anna", "Boris", "Cyril", "Dana", "Emil"});
    // Set beforehand so that the unchecked box and the false flag after closing show a real reset
    // and not just the default value.
    s.program.memory.clearBestScores = true;
    s.steps
        .look("Hry31Nastavenia",
              [](ScriptedDialog& d) {
                  const char* names[] = {"Anna", "Boris", "Cyril", "Dana", "Emil"};
                  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.itemText(1091 + i), names[i]);
                  // The radio button's id is 1096 plus the player count, so four players must
                  // check 1100 and leave the other three unchecked.
                  for (int id = 1098; id <= 1101; ++id) EXPECT_EQ(d.isChecked(id), id == 1100) << id;
                  EXPECT_FALSE(d.isChecked(1097));
              })
        .line("press 2");
    s.click(buttonPoint(PexesoButton::Settings));
    EXPECT_FALSE(s.program.memory.clearBestScores);
    EXPECT_EQ(s.program.memory.playerCount, 4);
}

struct BadNamesCase {
    const char* name;
    std::vector<std::string> lines;  // after choosing three players
    // Id of the name field that must have the focus, with its text selected, after the refusal.
    int focused;
};

TEST(PexesoSettingsDialog, OkRefusesEmptyOrBlankNamesButKeepsTheNewCount) {
    const BadNamesCase cases[] = {
        {"third name empty", {"set 1093 "}, 1093},
        {"third name blanks", {"set 1093    "}, 1093},
        {"second and third blank: the second first", {"set 1092  ", "set 1093  "}, 1092},
    };
    for (const BadNamesCase& c : cases) {
        SCOPED_TRACE(c.name);
        PexesoScreen s;
        // The look comes after "press 1", so it runs only if the refused OK left the dialog open.
        // Had the dialog closed, the look would stay in the queue and be reported. Capturing c by
        // reference works because the look runs inside the click below, within the same pass of
        // the loop.
        s.steps.line("check 1099").lines(c.lines).line("press 1").look("Hry31Nastavenia", [&](ScriptedDialog& d) {
            EXPECT_EQ(d.focusedId(), c.focused);
            EXPECT_TRUE(d.isTextSelected(c.focused));
        });
        // The dialog is still open after the refusal and needs a line that closes it. Without this
        // one the script would run out inside the dialog, which the fixture reports as a dialog
        // left open.
        s.steps.line("press 2");
        s.click(buttonPoint(PexesoButton::Settings));
        EXPECT_NE(s.transcript.str().find(kBadNames), std::string::npos);
        // The count stays at three although the dialog was finally cancelled, while the typed
        // names are dropped and the defaults remain.
        EXPECT_EQ(s.program.memory.playerCount, 3);
        EXPECT_EQ(namesOf(s.program.memory),
                  (std::vector<std::string>{"Hráč 1", "Hráč 2", "Hráč 3", "Hráč 4", "Hráč 5"}));
        // The panel shows the new count.
        EXPECT_TRUE(contains(s.drawn(), textEntry({625, 60}, "\"3\"")));
    }
}

TEST(PexesoSettingsDialog, OkGivesTheNamesToThePlayersInTheGameAndStopsTheGame) {
    PexesoScreen s;
    s.newGame();
    // Leaves the turn half done, with one card up, so the settings have a game in progress to
    // stop.
    s.clickCard({0, 0});
    // A score and a player on turn other than the starting values make the reset to 0 visible
    // below.
    s.program.memory.players[0].score = 7;
    s.program.memory.currentPlayer = 1;
    // This must be a copy. A reference would compare the board with itself after the dialog.
    const auto board = s.program.memory.board;
    // A blank fifth name does not matter with four players.
    s.steps.lines({"check 1100", "set 1091 Anna", "set 1092 Boris Malý", "set 1093 Cyril", "set 1094 Dana",
                   "set 1095  ", "press 1"});
    s.click(buttonPoint(PexesoButton::Settings));
    // A reference, so the checks after the later click on the board see the game as it is then.
    const PexesoGame& game = s.program.memory;
    EXPECT_EQ(game.playerCount, 4);
    EXPECT_EQ(namesOf(game), (std::vector<std::string>{"Anna", "Boris Malý", "Cyril", "Dana", "Hráč 5"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game.players[i].score, 0);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_FALSE(game.gameRunning);
    // Stopping the game does not deal again: the numbers are those from before the dialog. The new
    // deal comes with the next click on the board.
    for (int i = 0; i < kBoardCards; ++i) EXPECT_EQ(game.board[i].number, board[i].number);
    EXPECT_TRUE(contains(s.drawn(), textEntry({625, 60}, "\"4\"")));
    EXPECT_TRUE(contains(s.drawn(), textEntry({625, 90}, "\"Anna\"")));
    EXPECT_TRUE(contains(s.drawn(), textEntry({625, 110}, "\"0\"")));
    // A click on the board deals the next game and turns the card up on it.
    s.clickCard({1, 1});
    EXPECT_TRUE(game.gameRunning);
    // A card loses onBoard as soon as it is turned up, not only when its pair is removed.
    EXPECT_FALSE(game.card({1, 1}).onBoard);
}

TEST(PexesoSettingsDialog, TheCheckBoxClearsTheBestScoresOnlyWhenCheckedAtOk) {
    const BestScoreTable played = tableWithScores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        // Whether the default table is expected afterwards instead of the played one.
        bool cleared;
    };
    const Case cases[] = {
        {"checked, OK", {"check 1097", "press 1"}, true},
        {"checked and unchecked, OK", {"check 1097", "check 1097", "press 1"}, false},
        {"checked, Zrušiť", {"check 1097", "press 2"}, false},
        {"checked, Escape", {"check 1097", "key escape"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PexesoScreen s;
        // No row of this table equals a default row, so a cleared table and a kept one cannot be
        // confused.
        s.program.memory.bestScores = played;
        s.steps.lines(c.lines);
        s.click(buttonPoint(PexesoButton::Settings));
        EXPECT_EQ(s.program.memory.bestScores, c.cleared ? defaultBestScoreTable() : played);
    }
}

TEST(PexesoSettingsDialog, ClearedBestScoresListHrac1ToHrac10AndReachTheFile) {
    PexesoScreen s;
    s.program.memory.bestScores = tableWithScores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    s.steps.lines({"check 1097", "press 1"});
    s.click(buttonPoint(PexesoButton::Settings));
    s.steps
        .look("Hry31Skore",
              [](ScriptedDialog& d) {
                  // The list runs against the table: rank 0 shows the last row, which holds Hrac1
                  // by default, and rank 9 shows row 0 with Hrac10.
                  for (int rank = 0; rank < 10; ++rank) {
                      const auto& fields = dialogs::memory_ids::kBestScoreFields[rank];
                      EXPECT_EQ(d.itemText(fields.name), "Hrac" + std::to_string(rank + 1));
                      EXPECT_EQ(d.itemText(fields.score), "0");
                  }
              })
        .line("press 1");
    s.click(buttonPoint(PexesoButton::BestScores));
    ASSERT_TRUE(writeBestScores(s.program, s.host));
    // The file keeps the table's own order, lowest row first, so Hrac10 leads here although it is
    // last in the dialog. Names and scores alternate, and no line break follows the last score.
    EXPECT_EQ(s.folder.readFile("DATA/skore.dat"),
              "Hrac10\n0\nHrac9\n0\nHrac8\n0\nHrac7\n0\nHrac6\n0\nHrac5\n0\nHrac4\n0\nHrac3\n0\nHrac2\n0\nHrac1\n0");
}

TEST(PexesoBestScores, ListsTheBestResultFirstAndClosesWithZavrietOrEscape) {
    PexesoScreen s;
    s.program.memory.bestScores = tableWithScores({-4, -1, 0, 2, 3, 3, 8, 12, 20, 31});
    s.steps
        .look("Hry31Skore",
              [](ScriptedDialog& d) {
                  // Field ids of rows "1." .. "10." as the template numbers them.
                  const std::pair<int, int> ids[] = {{1084, 1085}, {1086, 1087}, {1088, 1096}, {1089, 1097},
                                                     {1090, 1098}, {1091, 1099}, {1092, 1100}, {1093, 1101},
                                                     {1094, 1102}, {1095, 1103}};
                  // Rank r shows table row 9 - r: rank 0 is R10 with 31 and rank 9 is R1 with -4.
                  // Of the two equal scores of 3, the higher row, R6, is listed before R5.
                  const char* names[] = {"R10", "R9", "R8", "R7", "R6", "R5", "R4", "R3", "R2", "R1"};
                  const char* scores[] = {"31", "20", "12", "8", "3", "3", "2", "0", "-1", "-4"};
                  for (int rank = 0; rank < 10; ++rank) {
                      EXPECT_EQ(d.itemText(ids[rank].first), names[rank]) << rank;
                      EXPECT_EQ(d.itemText(ids[rank].second), scores[rank]) << rank;
                  }
              })
        .line("key escape");
    s.click(buttonPoint(PexesoButton::BestScores));
    // Escape ends this dialog with result 1, unlike the rules dialog, where it gives 2.
    EXPECT_NE(s.transcript.str().find("end Hry31Skore 1"), std::string::npos);
    const ControlTemplate* close = dialogs::memoryBestScoresDialog().control(kIdOk);
    // Stops the test here when the control is absent, since the next line dereferences the
    // pointer.
    ASSERT_NE(close, nullptr);
    EXPECT_STREQ(close->text, "&Zavrieť");
}

TEST(PexesoRules, EighteenLinesUnderTheHeadingAndZrusitOrEscapeCloses) {
    const DialogTemplate& rules = dialogs::memoryRulesDialog();
    std::vector<int> lineTops;
    for (const ControlTemplate& control : rules.controls)
        if (control.kind == ControlKind::Label && control.y > 7) lineTops.push_back(control.y);
    // Has to be a fatal check, because front() and back() below need a vector that is not empty.
    ASSERT_EQ(lineTops.size(), 18u);
    EXPECT_EQ(lineTops.front(), 25);
    EXPECT_EQ(lineTops.back(), 217);
    // From 25 to 217 there are 192 units in 17 steps, so with steps of 11 or 12 only, twelve are
    // 11 and five are 12. A label listed out of order would also fail, as its step would be
    // negative or too large.
    for (std::size_t i = 1; i < lineTops.size(); ++i) {
        EXPECT_GE(lineTops[i] - lineTops[i - 1], 11);  // no two lines overlap
        EXPECT_LE(lineTops[i] - lineTops[i - 1], 12);
    }

    // Both ways of closing must give the same result, 2, in the transcript.
    for (const char* closing : {"press 2", "key escape"}) {
        PexesoScreen s;
        s.steps.line(closing);
        s.click(buttonPoint(PexesoButton::Rules));
        EXPECT_NE(s.transcript.str().find("end Hry31PravidlaMatPex 2"), std::string::npos) << closing;
    }
}

}  // namespace
}  // namespace numira
