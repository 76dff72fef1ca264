// The NIM settings: the dialog's opening contents, the check of OK, what is stored,
// and the coupling of the radio buttons.
#include "games/nim/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "nim_test_support.h"

namespace numira {
namespace {

using namespace NimSettingsId;

// Tests the settings logic on plain data, without a dialog or screen. A form, made by hand or from
// a game, goes through nimCheckSettingsForm, which yields an error or the settings to store, and
// nimApplySettings writes such settings into a game and resets its board. The coupling tests run
// nimCoupleRadios against RadioBoard, a small model that keeps one checked radio per group. Tests
// change one part of an otherwise valid form, so an error can be traced to that part.
NimSettingsForm formWith(std::string bottles, std::string name1 = "Adam", std::string name2 = "Bea",
                         int gameType = kVsComputer) {
    NimSettingsForm form;
    form.gameTypeId = gameType;
    // The difficulty follows the game type, so the two radios never contradict each other;
    // capacity and starter keep the form's own defaults.
    form.difficultyId = gameType == kVsComputer ? kEasy : kNoDifficulty;
    form.bottleText = std::move(bottles);
    form.player1Name = std::move(name1);
    form.player2Name = std::move(name2);
    return form;
}

struct BottleCase {
    const char* text;
    NimSettingsError error;
    int stored;  // when accepted
};

TEST(NimSettingsCheck, BottleCountIsDigitsOnlyFrom30To60) {
    // Blanks alone count as missing, but a blank beside digits is a wrong character. Leading zeros
    // are harmless at any length, so the number of characters must not decide the range: fifteen
    // characters ending in 45 pass, three characters "301" do not. The longest numbers must not
    // wrap: 4294967341 cut to 32 bits would be 45 and slip through.
    const BottleCase cases[] = {
        {"30", NimSettingsError::None, 30},
        {"60", NimSettingsError::None, 60},
        {"45", NimSettingsError::None, 45},
        {"045", NimSettingsError::None, 45},
        {"0045", NimSettingsError::None, 45},
        {"45x", NimSettingsError::BottleCountNotDigits, 0},
        {"45 ", NimSettingsError::BottleCountNotDigits, 0},
        {"4a5", NimSettingsError::BottleCountNotDigits, 0},
        {"29", NimSettingsError::BottleCountOutOfRange, 0},
        {"61", NimSettingsError::BottleCountOutOfRange, 0},
        {"0", NimSettingsError::BottleCountOutOfRange, 0},
        {"301", NimSettingsError::BottleCountOutOfRange, 0},
        {"99999999999", NimSettingsError::BottleCountOutOfRange, 0},
        {"4294967341", NimSettingsError::BottleCountOutOfRange, 0},  // 2^32 + 45
        {"000000000000045", NimSettingsError::None, 45},
        {" 45", NimSettingsError::BottleCountNotDigits, 0},
        {"x45", NimSettingsError::BottleCountNotDigits, 0},
        {"+45", NimSettingsError::BottleCountNotDigits, 0},
        {"", NimSettingsError::BottleCountMissing, 0},
        {"   ", NimSettingsError::BottleCountMissing, 0},
    };
    for (const auto& c : cases) {
        // The quotes make the empty and the blank texts visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const NimSettingsCheck check = nimCheckSettingsForm(formWith(c.text));
        EXPECT_EQ(check.error, c.error);
        // A refused check promises no settings, so the stored count is compared only after
        // acceptance.
        if (check.accepted()) {
            EXPECT_EQ(check.settings.bottleTotal, c.stored);
        }
    }
}

struct NameCase {
    const char* name;
    int gameType;
    const char* name1;
    const char* name2;
    NimSettingsError error;
};

TEST(NimSettingsCheck, NamesNeededByTheGameType) {
    // A name is missing when it is empty or only spaces; a tab is enough to fill it. The second
    // name is checked only for two players, the first in both game types.
    const NameCase cases[] = {
        {"against the computer, name 2 empty", kVsComputer, "Adam", "", NimSettingsError::None},
        {"against the computer, name 2 blanks", kVsComputer, "Adam", "  ", NimSettingsError::None},
        {"against the computer, name 1 empty", kVsComputer, "", "Bea", NimSettingsError::Player1NameMissing},
        {"against the computer, name 1 blanks", kVsComputer, "   ", "Bea", NimSettingsError::Player1NameMissing},
        {"two players, name 2 empty", kTwoPlayers, "Adam", "", NimSettingsError::Player2NameMissing},
        {"two players, name 2 blanks", kTwoPlayers, "Adam", " ", NimSettingsError::Player2NameMissing},
        {"two players, name 1 empty", kTwoPlayers, "", "Bea", NimSettingsError::Player1NameMissing},
        {"two players, both names", kTwoPlayers, "Adam", "Bea", NimSettingsError::None},
        {"a tab counts as filled", kTwoPlayers, "\t", "Bea", NimSettingsError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "45" is a valid count, so only the names can cause an error here.
        EXPECT_EQ(nimCheckSettingsForm(formWith("45", c.name1, c.name2, c.gameType)).error, c.error);
    }
}

TEST(NimSettingsCheck, StoresTheChoicesAndTheNamesAsTyped) {
    // The empty second name is allowed because this is a game against the computer; the outer
    // blanks of the first must survive the check.
    NimSettingsForm form = formWith("52", " Ján ", "", kVsComputer);
    form.capacityId = kCapacity6;
    // Replaces the kEasy that formWith chose, so easyPlay has to come out false.
    form.difficultyId = kHard;
    form.starterId = kStarterComputer;

    const NimSettingsCheck check = nimCheckSettingsForm(form);

    ASSERT_TRUE(check.accepted());
    // The order is vsComputer, easyPlay, both names, bottle total, tray capacity, starter.
    EXPECT_EQ(check.settings, (NimSettings{true, false, " Ján ", "", 52, 6, NimStarter::Computer}));
}

TEST(NimSettingsCheck, RefusesAGroupWithoutAChoice) {
    NimSettingsForm form = formWith("45");
    // 0 is the id of no capacity radio and so stands for a group with nothing checked; the check
    // must report that and not fall back to a default capacity.
    form.capacityId = 0;
    EXPECT_EQ(nimCheckSettingsForm(form).error, NimSettingsError::NoChoice);
}

struct OpeningCase {
    bool vsComputer;
    bool easyPlay;
    NimStarter starter;
    int capacity;
    // Mind the order: here the capacity comes last, while boardOf takes it second.
    int gameTypeId, difficultyId, starterId, capacityId;
};

TEST(NimSettingsForm, OpensWithTheCurrentSettings) {
    // The two-player rows show how difficulty is chosen: easyPlay true opens on "Žiadna", easyPlay
    // false on kHard, even though no computer plays.
    const OpeningCase cases[] = {
        {true, true, NimStarter::Player1, 7, kVsComputer, kEasy, kStarterFirst, kCapacity7},
        {false, true, NimStarter::Player2, 5, kTwoPlayers, kNoDifficulty, kStarterSecond, kCapacity5},
        {true, false, NimStarter::Computer, 6, kVsComputer, kHard, kStarterComputer, kCapacity6},
        {false, false, NimStarter::Player1, 7, kTwoPlayers, kHard, kStarterFirst, kCapacity7},
    };
    for (const auto& c : cases) {
        NimGame game;
        game.vsComputer = c.vsComputer;
        game.easyPlay = c.easyPlay;
        game.starter = c.starter;
        game.trayCapacity = c.capacity;
        game.bottleTotal = 38;
        game.player1Name = "Eva";
        game.player2Name = "Oto";
        const NimSettingsForm form = nimSettingsFormFor(game);
        EXPECT_EQ(form.gameTypeId, c.gameTypeId);
        EXPECT_EQ(form.difficultyId, c.difficultyId);
        EXPECT_EQ(form.starterId, c.starterId);
        EXPECT_EQ(form.capacityId, c.capacityId);
        EXPECT_EQ(form.bottleText, "38");
        EXPECT_EQ(form.player1Name, "Eva");
        EXPECT_EQ(form.player2Name, "Oto");
    }
}

// Sends a default game through the form and back, so the defaults must pass the check and no field
// may change on the way: the total 45 becomes text and then 45 again.
TEST(NimSettingsForm, OpeningContentsPassTheCheckUnchanged) {
    NimGame game;
    const NimSettingsCheck check = nimCheckSettingsForm(nimSettingsFormFor(game));
    ASSERT_TRUE(check.accepted());
    EXPECT_EQ(check.settings, (NimSettings{true, true, "Hráč 1", "Hráč 2", 45, 7, NimStarter::Player1}));
}

TEST(NimApplySettings, StoresResetsTheBoardAndStopsTheGame) {
    // A turn is played first, four bottles taken and carried away, so that the empty shelves and
    // the full table below prove a real reset.
    NimGame game = nimtest::makeGame({.vsComputer = false});
    RandomGenerator random;
    nimNewGame(game, random, 0);
    nimtest::takeBottles(game, 4);
    nimCarryTray(game, random, 0);

    // Nearly every value differs from the game's before the call, so a setting that was not stored
    // would show.
    const NimStep step = nimApplySettings(game, NimSettings{true, false, "Ema", "", 33, 5, NimStarter::Computer});

    EXPECT_TRUE(game.settingsAccepted);
    EXPECT_FALSE(game.running);
    // The starter setting decides the turn at once, but the computer has not moved: the table
    // still holds all 33 bottles and no game runs until a new one is started.
    EXPECT_EQ(game.turn, NimTurn::ComputerToOpen);
    EXPECT_EQ(game.player1Name, "Ema");
    EXPECT_EQ(game.player2Name, "");
    EXPECT_EQ(game.bottleTotal, 33);
    EXPECT_EQ(game.tableCount, 33);
    EXPECT_EQ(game.carriedCount, 0);
    EXPECT_EQ(game.trayCapacity, 5);
    EXPECT_FALSE(game.easyPlay);
    EXPECT_TRUE(game.vsComputer);
    nimtest::expectConsistent(game);
    // Each element of the screen is reported as changed, because a new total, new names and a new
    // board leave nothing that could keep its old picture.
    EXPECT_EQ(step.changes.count(), kNimElementTotal);

    // Cancelling may touch only the flag. Setting it back to true by hand must therefore restore
    // equality with the copy taken before.
    const NimGame before = game;
    nimCancelSettings(game);
    EXPECT_FALSE(game.settingsAccepted);
    game.settingsAccepted = true;
    EXPECT_EQ(game, before);
}

// The dialog's radio buttons as the handler sees them: one checked id per group.
struct RadioBoard {
    std::map<int, int> checkedOfGroup;  // group's first id -> checked id

    // The id must belong to a radio group, as the looked-up pointer is used unchecked, and the
    // group must already have a checked radio, or at() throws. boardOf fills all four groups for
    // that reason.
    bool isChecked(int id) const { return checkedOfGroup.at(nimRadioGroupOf(id)->firstId) == id; }
    // Overwriting the group's single entry also unchecks the previous radio, so two checked radios
    // in one group cannot occur.
    void check(int id) { checkedOfGroup[nimRadioGroupOf(id)->firstId] = id; }
    void click(int id) {
        // The clicked radio is checked before the coupling runs, so the conditions are evaluated
        // on the board as it stands after the click.
        check(id);
        nimCoupleRadios(
            id, [this](int other) { return isChecked(other); },
            [this](const NimRadioGroup& group, int other) {
                // Compares addresses: the coupling must hand over the very table entry that
                // nimRadioGroupOf finds for the radio, not a copy or another group.
                EXPECT_EQ(nimRadioGroupOf(other), &group);
                // Takes effect at once, so conditions asked later in the same click see this
                // change.
                check(other);
            });
    }
    friend bool operator==(const RadioBoard&, const RadioBoard&) = default;
};

RadioBoard boardOf(int gameType, int capacity, int difficulty, int starter) {
    RadioBoard board;
    for (int id : {gameType, capacity, difficulty, starter}) board.check(id);
    return board;
}

// "Dvaja hráči" goes with "Žiadna"; the computer starts only against the computer;
// "Druhý hráč" starts only with two players.
bool consistent(const RadioBoard& board) {
    // Of the 18 combinations of type, difficulty and starter, 6 pass: against the computer easy or
    // hard with the first player or the computer opening (4), and for two players "Žiadna" with
    // either player opening (2).
    const bool twoPlayers = board.isChecked(kTwoPlayers);
    return twoPlayers == board.isChecked(kNoDifficulty) && !(twoPlayers && board.isChecked(kStarterComputer)) &&
           !(!twoPlayers && board.isChecked(kStarterSecond));
}

// Relies on the ids of a group being consecutive, with lastId included in the range.
std::vector<int> allRadios() {
    std::vector<int> ids;
    for (const auto& group : kNimRadioGroups)
        for (int id = group.firstId; id <= group.lastId; ++id) ids.push_back(id);
    return ids;
}

TEST(NimRadioCoupling, EveryRowNamesRadiosOfTheDialog) {
    for (const auto& row : nimRadioCouplings()) {
        EXPECT_NE(nimRadioGroupOf(row.clickedId), nullptr) << row.clickedId;
        EXPECT_NE(nimRadioGroupOf(row.checkId), nullptr) << row.checkId;
        // kNoId is allowed here and names no radio, so only real ids are looked up.
        if (row.ifCheckedId != kNoId) {
            EXPECT_NE(nimRadioGroupOf(row.ifCheckedId), nullptr);
        }
        // Compares groups, not ids: checking any other radio of the clicked group would uncheck
        // the one just clicked.
        EXPECT_NE(nimRadioGroupOf(row.checkId), nimRadioGroupOf(row.clickedId)) << "a row must not undo its own click";
    }
}

TEST(NimRadioCoupling, AnyClickOnAConsistentDialogLeavesItConsistent) {
    for (int gameType : {kVsComputer, kTwoPlayers})
        for (int capacity : {kCapacity5, kCapacity6, kCapacity7})
            for (int difficulty : {kEasy, kHard, kNoDifficulty})
                for (int starter : {kStarterFirst, kStarterSecond, kStarterComputer}) {
                    const RadioBoard start = boardOf(gameType, capacity, difficulty, starter);
                    // Keeps 18 of the 54 combinations, the 6 consistent ones for each of the 3
                    // capacities. Contradictory starts are left out because the coupling promises
                    // only to preserve consistency.
                    if (!consistent(start)) continue;
                    for (int clicked : allRadios()) {
                        RadioBoard board = start;
                        board.click(clicked);
                        SCOPED_TRACE(testing::Message() << gameType << " " << capacity << " " << difficulty << " "
                                                        << starter << " clicked " << clicked);
                        EXPECT_TRUE(consistent(board));
                        EXPECT_TRUE(board.isChecked(clicked));
                        // kCapacity5 is the first id of the capacity group, so this leaves out
                        // clicks on a capacity, which are meant to change it.
                        if (nimRadioGroupOf(clicked)->firstId != kCapacity5) {
                            EXPECT_TRUE(board.isChecked(capacity)) << "the capacity is never coupled";
                        }
                    }
                }
}

struct CouplingCase {
    const char* name;
    // Boards list type, capacity, difficulty and starter in that order, before and after the
    // click.
    RadioBoard before;
    int clicked;
    RadioBoard after;
};

TEST(NimRadioCoupling, ChangesOnlyWhatTheClickContradicts) {
    // Several cases come in pairs, one where a rule must act and one where it must hold back.
    // Choosing the computer as starter turns "Žiadna" into easy but keeps hard; choosing two
    // players replaces the computer as starter but keeps the first player.
    const CouplingCase cases[] = {
        {"computer game brings easy and the first player",
         boardOf(kTwoPlayers, kCapacity7, kNoDifficulty, kStarterSecond), kVsComputer,
         boardOf(kVsComputer, kCapacity7, kEasy, kStarterFirst)},
        {"two players bring Žiadna and the first player", boardOf(kVsComputer, kCapacity5, kHard, kStarterComputer),
         kTwoPlayers, boardOf(kTwoPlayers, kCapacity5, kNoDifficulty, kStarterFirst)},
        {"two players keep the first player", boardOf(kVsComputer, kCapacity5, kEasy, kStarterFirst), kTwoPlayers,
         boardOf(kTwoPlayers, kCapacity5, kNoDifficulty, kStarterFirst)},
        {"hard brings the computer game", boardOf(kTwoPlayers, kCapacity6, kNoDifficulty, kStarterSecond), kHard,
         boardOf(kVsComputer, kCapacity6, kHard, kStarterFirst)},
        {"easy keeps the computer as starter", boardOf(kVsComputer, kCapacity6, kHard, kStarterComputer), kEasy,
         boardOf(kVsComputer, kCapacity6, kEasy, kStarterComputer)},
        {"Žiadna brings two players", boardOf(kVsComputer, kCapacity7, kEasy, kStarterComputer), kNoDifficulty,
         boardOf(kTwoPlayers, kCapacity7, kNoDifficulty, kStarterFirst)},
        {"second player brings two players and Žiadna", boardOf(kVsComputer, kCapacity7, kHard, kStarterFirst),
         kStarterSecond, boardOf(kTwoPlayers, kCapacity7, kNoDifficulty, kStarterSecond)},
        {"computer starter brings the computer game and easy",
         boardOf(kTwoPlayers, kCapacity7, kNoDifficulty, kStarterFirst), kStarterComputer,
         boardOf(kVsComputer, kCapacity7, kEasy, kStarterComputer)},
        {"computer starter keeps hard", boardOf(kVsComputer, kCapacity7, kHard, kStarterFirst), kStarterComputer,
         boardOf(kVsComputer, kCapacity7, kHard, kStarterComputer)},
        {"first player changes nothing else", boardOf(kTwoPlayers, kCapacity7, kNoDifficulty, kStarterSecond),
         kStarterFirst, boardOf(kTwoPlayers, kCapacity7, kNoDifficulty, kStarterFirst)},
        {"capacity changes nothing else", boardOf(kVsComputer, kCapacity7, kHard, kStarterComputer), kCapacity5,
         boardOf(kVsComputer, kCapacity5, kHard, kStarterComputer)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because click changes the board and the case is const.
        RadioBoard board = c.before;
        board.click(c.clicked);
        // Compares all groups, so a change beyond the expected ones fails as well as a missing
        // one.
        EXPECT_EQ(board, c.after);
    }
}

}  // namespace
}  // namespace numira
