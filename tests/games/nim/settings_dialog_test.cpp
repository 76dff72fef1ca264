// The settings dialog Hry32Nastavenia as its handler runs it from the settings button:
// the contents it opens with, what OK accepts and refuses, "Zrušiť", and the coupling
// of its radio buttons as they are clicked.
#include "games/nim/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "nim_screen_fixture.h"

namespace numira {
namespace {

using namespace NimSettingsId;
using nimtest::kSettingsButton;
using nimtest::NimScreenFixture;
using nimtest::ScriptedDialog;

// Drives the settings dialog through the whole screen. Each test first queues its steps on the
// fixture with lines() and look(), ending with the step that closes the dialog, and then clicks
// the settings button, which opens the dialog and plays them. Callbacks given to look() read or
// rearrange the dialog between two steps. Outcomes are judged afterwards from the game state, the
// counters and the transcript. The radio tests share kGroups, whose order (type, capacity,
// difficulty, starter) is also the index order of each four-element array here.
constexpr const char* kRefused = "message \"NUMIRA\" stop \"Niektoré z políčok nie je vyplnené správne!\"";

// The radio ids of the four groups, in dialog order.
constexpr std::array<std::array<int, 3>, 4> kGroups{{
    {kVsComputer, kTwoPlayers, kNoId},
    {kCapacity5, kCapacity6, kCapacity7},
    {kEasy, kHard, kNoDifficulty},
    {kStarterFirst, kStarterSecond, kStarterComputer},
}};

// The checked radio of each group, as the dialog shows it.
std::array<int, 4> checkedRadios(const ScriptedDialog& dialog) {
    // A group without a checked radio stays kNoId in the result, so it shows up as a mismatch in
    // the comparison.
    std::array<int, 4> checked{kNoId, kNoId, kNoId, kNoId};
    for (std::size_t group = 0; group < kGroups.size(); ++group)
        for (int id : kGroups[group]) {
            // kNoId only pads the two-radio game type group to three entries; it is no control, so
            // it is dropped before the dialog is asked about it.
            if (id == kNoId || !dialog.isChecked(id)) continue;
            // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile
            // in a function that returns one.
            EXPECT_EQ(checked[group], kNoId) << "two radios checked in group " << group;
            checked[group] = id;
        }
    return checked;
}

struct OpeningCase {
    const char* name;
    bool vsComputer;
    bool easyPlay;
    int capacity;
    NimStarter starter;
    int bottles;
    // Expected radios in kGroups order: type, capacity, difficulty, starter.
    std::array<int, 4> checked;
};

TEST(NimSettingsDialog, OpensWithTheCurrentSettings) {
    // The cases together open the dialog with each game type, capacity, difficulty and starter at
    // least once. The last one stores easyPlay as true but expects "Žiadna", because easy play in
    // a two-player game is not shown as a difficulty.
    const OpeningCase cases[] = {
        {"defaults", true, true, 7, NimStarter::Player1, 45, {kVsComputer, kCapacity7, kEasy, kStarterFirst}},
        {"hard, computer opens",
         true,
         false,
         5,
         NimStarter::Computer,
         30,
         {kVsComputer, kCapacity5, kHard, kStarterComputer}},
        {"two players",
         false,
         true,
         6,
         NimStarter::Player2,
         60,
         {kTwoPlayers, kCapacity6, kNoDifficulty, kStarterSecond}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        NimScreenFixture screen;
        // A reference, so the values set below are the ones the dialog reads when it opens.
        NimGame& game = screen.program.nim;
        game.vsComputer = c.vsComputer;
        game.easyPlay = c.easyPlay;
        game.trayCapacity = c.capacity;
        game.starter = c.starter;
        game.bottleTotal = c.bottles;
        // Letters with diacritics here and outer blanks in the second name show that the fields
        // get the names unconverted and untrimmed.
        game.player1Name = "Ľubo Šťastný";
        game.player2Name = " Bea ";
        screen
            .look("Hry32Nastavenia",
                  [&c](ScriptedDialog& dialog) {
                      EXPECT_EQ(checkedRadios(dialog), c.checked);
                      EXPECT_EQ(dialog.itemText(kPlayer1Name), "Ľubo Šťastný");
                      EXPECT_EQ(dialog.itemText(kPlayer2Name), " Bea ");
                      EXPECT_EQ(dialog.itemText(kBottleCount), std::to_string(c.bottles));
                  })
            .lines("press 2");
        screen.click(kSettingsButton);
    }
}

struct OkCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only what
    // GoogleTest allows there: letters and digits, no blanks.
    const char* name;
    // In "set", everything after the single blank behind the id is the text: "set 1111  Adam "
    // enters " Adam " and "set 1113 " empties the field.
    std::string lines;  // typed and clicked before OK
    bool accepted;
    int bottles;  // stored when accepted
    std::string player1;
    std::string player2;
};

// The zero and the empty names are placeholders; a refused case is compared with the untouched
// game instead.
OkCase refused(const char* name, std::string lines) { return {name, std::move(lines), false, 0, "", ""}; }

class NimSettingsOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(NimSettingsOk, AcceptsOrRefusesTheFields) {
    const OkCase& c = GetParam();
    NimScreenFixture screen;
    NimGame& game = screen.program.nim;
    game.bottleTotal = 50;  // so that a stored 45 shows
    // Copied after the 50 is set, so the comparison for refused cases covers the whole game
    // including that count.
    const NimGame before = game;
    // Drops what was recorded so far, so that the refusals counted below come from this dialog
    // alone.
    screen.takeTranscript();

    screen.lines(c.lines + "\npress 1");
    // Filled by one callback and read by the next while the click below runs; it must outlive that
    // click, since both hold a reference to it.
    std::map<int, std::string> typed;
    if (!c.accepted) {
        // The dialog stays open with what was typed; "Zrušiť" then leaves everything as it was.
        screen.look("Hry32Nastavenia", [&typed](ScriptedDialog& dialog) {
            // Read after the first refusal, and compared again after the second OK, so a refusal
            // that cleared or rewrote a field in between would fail.
            for (int id : {kPlayer1Name, kPlayer2Name, kBottleCount}) typed[id] = dialog.itemText(id);
        });
        screen.lines("press 1").look("Hry32Nastavenia", [&typed](ScriptedDialog& dialog) {
            for (const auto& [id, text] : typed) EXPECT_EQ(dialog.itemText(id), text);
        });
        screen.lines("press 2");
    }
    screen.click(kSettingsButton);

    const std::vector<std::string> transcript = screen.takeTranscript();
    const int refusals = static_cast<int>(std::count(transcript.begin(), transcript.end(), kRefused));
    if (c.accepted) {
        EXPECT_EQ(refusals, 0);
        EXPECT_EQ(transcript.back(), "end Hry32Nastavenia 1");
        EXPECT_TRUE(game.settingsAccepted);
        EXPECT_EQ(game.bottleTotal, c.bottles);
        // Accepting also lays out a fresh board, so the table holds the new total at once.
        EXPECT_EQ(game.tableCount, c.bottles);
        EXPECT_EQ(game.player1Name, c.player1);
        EXPECT_EQ(game.player2Name, c.player2);
        EXPECT_EQ(screen.counters().total, std::to_string(c.bottles));
    } else {
        // The script presses OK twice in this branch, once with the typed lines and once between
        // the two looks.
        EXPECT_EQ(refusals, 2) << "each OK refused with the message";
        EXPECT_EQ(transcript.back(), "end Hry32Nastavenia 2");
        EXPECT_EQ(game, before);
    }
}

// Both limits are tried from both sides: 30 and 60 pass, 29 and 61 do not. Text the field itself
// refuses (33x9, blanks) leaves the 50 in place, so OK accepts it; an emptied field does reach the
// check and is refused. The second name matters only after "check 1110", the two-player radio.
INSTANTIATE_TEST_SUITE_P(
    Fields, NimSettingsOk,
    ::testing::Values(OkCase{"Thirty", "set 1113 30", true, 30, "Hráč 1", "Hráč 2"},
                      OkCase{"Sixty", "set 1113 60", true, 60, "Hráč 1", "Hráč 2"},
                      refused("TwentyNine", "set 1113 29"), refused("SixtyOne", "set 1113 61"),
                      OkCase{"LeadingZero", "set 1113 045", true, 45, "Hráč 1", "Hráč 2"},
                      // The field refuses the letter, so it keeps the count it showed.
                      OkCase{"LettersRefused", "set 1113 33x9", true, 50, "Hráč 1", "Hráč 2"},
                      refused("NoBottleCount", "set 1113 "),
                      OkCase{"BlanksRefused", "set 1113   ", true, 50, "Hráč 1", "Hráč 2"},
                      refused("NoFirstName", "set 1111 "), refused("BlankFirstName", "set 1111    "),
                      OkCase{"NamesKeptAsTyped", "check 1110\nset 1111  Adam \nset 1112 B", true, 50, " Adam ", "B"},
                      refused("TwoPlayersWithoutSecondName", "check 1110\nset 1112 "),
                      refused("TwoPlayersWithBlankSecondName", "check 1110\nset 1112   "),
                      OkCase{"ComputerWithoutSecondName", "set 1112 ", true, 50, "Hráč 1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NimSettingsDialog, ZrusitAndEscapeChangeNothing) {
    for (const char* close : {"press 2", "key escape"}) {
        NimScreenFixture screen;
        // Set beforehand so that closing without OK has a flag to clear; with false the test could
        // not tell clearing from leaving alone.
        screen.program.nim.settingsAccepted = true;
        NimGame expected = screen.program.nim;
        expected.settingsAccepted = false;

        // Changes radios, a name and the count first, so that there is something to throw away;
        // only the flag may differ afterwards.
        screen.lines(std::string("check 1110\nset 1111 Adam\nset 1113 33\ncheck 1114\ncheck 1136\n") + close);
        screen.click(kSettingsButton);

        EXPECT_EQ(screen.program.nim, expected) << close;
    }
}

// What a click on `clicked` leaves checked, worked out from the coupling rules: "Dvaja
// hráči" goes with "Žiadna", the computer opens only against the computer, "Druhý
// hráč" only with two players.
std::array<int, 4> coupled(std::array<int, 4> state, int clicked) {
    // The names follow the kGroups order. state[1], the capacity, needs none because no rule
    // touches it; the array is a copy, so the caller's start survives.
    int& type = state[0];
    int& difficulty = state[2];
    int& starter = state[3];
    for (std::size_t group = 0; group < kGroups.size(); ++group)
        for (int id : kGroups[group])
            if (id == clicked) state[group] = clicked;
    // The clicked radio is already set in its own group, so the cases adjust only the other
    // groups. Example: two players, "Žiadna", second starter, then a click on kHard gives the
    // computer game, hard, first starter.
    switch (clicked) {
        case kVsComputer:
            if (starter == kStarterSecond) starter = kStarterFirst;
            if (difficulty == kNoDifficulty) difficulty = kEasy;
            break;
        case kTwoPlayers:
            if (starter == kStarterComputer) starter = kStarterFirst;
            if (difficulty == kEasy || difficulty == kHard) difficulty = kNoDifficulty;
            break;
        case kEasy:
        case kHard:
            type = kVsComputer;
            if (starter == kStarterSecond) starter = kStarterFirst;
            break;
        case kNoDifficulty:
            type = kTwoPlayers;
            if (starter == kStarterComputer) starter = kStarterFirst;
            break;
        case kStarterSecond:
            type = kTwoPlayers;
            difficulty = kNoDifficulty;
            break;
        case kStarterComputer:
            type = kVsComputer;
            // Only "Žiadna" is replaced; a hard game stays hard when the computer becomes the
            // starter.
            if (difficulty == kNoDifficulty) difficulty = kEasy;
            break;
        default: break;  // "Prvý hráč" and the capacities
    }
    return state;
}

// Every radio clicked from every combination of the coupled groups (consistent or not,
// so that each condition of the table is met and missed), in one open dialog.
TEST(NimSettingsDialog, ClickedRadiosCheckTheirCoupledRadios) {
    // 2 types, 3 difficulties and 3 starters make 18 starting states; with 11 radios to click that
    // is 198 rounds, all queued before the dialog opens.
    NimScreenFixture screen;
    for (int type : kGroups[0]) {
        if (type == kNoId) continue;
        for (int difficulty : kGroups[2])
            for (int starter : kGroups[3])
                for (const auto& group : kGroups)
                    for (int clicked : group) {
                        if (clicked == kNoId) continue;
                        const std::array<int, 4> start{type, kCapacity6, difficulty, starter};
                        // The callbacks capture start and clicked by value, because these loop
                        // variables are gone by the time the click at the end plays the script.
                        screen
                            .look("Hry32Nastavenia",
                                  [start](ScriptedDialog& dialog) {
                                      // Sets each radio on or off, so nothing left from the
                                      // previous round's click leaks into this start.
                                      for (std::size_t g = 0; g < kGroups.size(); ++g)
                                          for (int id : kGroups[g])
                                              if (id != kNoId) dialog.setChecked(id, id == start[g]);
                                  })
                            .lines("check " + std::to_string(clicked))
                            .look("Hry32Nastavenia", [start, clicked](ScriptedDialog& dialog) {
                                EXPECT_EQ(checkedRadios(dialog), coupled(start, clicked))
                                    << "clicked " << clicked << " from " << start[0] << " " << start[2] << " "
                                    << start[3];
                            });
                    }
    }
    // One closing step for all rounds, queued last; the click below then plays the whole script in
    // a single dialog.
    screen.lines("press 2");
    screen.click(kSettingsButton);
}

}  // namespace
}  // namespace numira
