// The take-away game Varuradud AZI: bottles stand on a table; in one move a player puts
// one to `trayCapacity` of them on the tray (and may put any back), then carries the
// tray to the storeroom. Whoever carries the last bottle wins. The computer plays easy
// (random counts) or hard (leaves a multiple of capacity + 1 whenever it can).
//
// Every operation returns a NimStep: what happened, and which screen elements changed.
// The screen redraws `changes`, shows the end-of-game dialog when there is one, then
// redraws `changesAfterDialog`. No operation draws or opens anything itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "games/nim/elements.h"
#include "ui/random_generator.h"

namespace numira {

inline constexpr int kNimMinBottles = 30;
inline constexpr int kNimMaxBottles = 60;
inline constexpr int kNimDefaultBottles = 45;
inline constexpr int kNimDefaultCapacity = 7;
inline constexpr const char* kNimDefaultPlayer1Name = "Hráč 1";
inline constexpr const char* kNimDefaultPlayer2Name = "Hráč 2";
// The turn label's text while the computer has the move.
inline constexpr const char* kNimComputerName = "Počítač";

// Who opens a new game.
enum class NimStarter : std::uint8_t { Computer = 0, Player1 = 1, Player2 = 2 };

// Whose move it is. ComputerToOpen: the board is set up for a game the computer will
// open; the turn label shows no name.
enum class NimTurn : std::uint8_t { ComputerToOpen = 0, Player1 = 1, Player2 = 2, Computer = 3 };

// A place on the tray; `row`/`column` name the table cell its bottle came from, -1/-1
// when the place is empty or the computer put the bottle there.
struct TraySlot {
    bool occupied = false;
    int row = -1;
    int column = -1;
    friend bool operator==(const TraySlot&, const TraySlot&) = default;
};

// A table with bottles in cells 0 .. bottles - 1, row by row from the top left.
constexpr std::array<bool, kNimTableCells> nimFreshTable(int bottles) {
    std::array<bool, kNimTableCells> cells{};
    for (int cell = 0; cell < kNimTableCells; ++cell) cells[cell] = cell < bottles;
    return cells;
}

// The last carry: who made it and how many bottles went to the storeroom.
struct NimMoveReport {
    NimTurn mover = NimTurn::ComputerToOpen;  // ComputerToOpen: no move yet on this board
    int count = 0;
    friend bool operator==(const NimMoveReport&, const NimMoveReport&) = default;
};

// The games won since these players sat down: a change of pupil or of the players in
// the settings starts again from nothing.
struct NimWins {
    int player1 = 0;
    int opponent = 0;  // player 2, or the computer
    friend bool operator==(const NimWins&, const NimWins&) = default;
};

struct NimGame {
    bool vsComputer = true;         // the pupil (player 1) plays against the computer
    bool easyPlay = true;           // difficulty "Ľahká" (or "Žiadna" with two players)
    bool running = false;           // only then do bottles, tray places and the carry button react
    bool settingsAccepted = false;  // result of the last settings dialog
    std::string player1Name = kNimDefaultPlayer1Name;
    std::string player2Name = kNimDefaultPlayer2Name;
    int bottleTotal = kNimDefaultBottles;
    int carriedCount = 0;
    int tableCount = kNimDefaultBottles;
    int trayCount = 0;
    int trayCapacity = kNimDefaultCapacity;  // 5, 6 or 7
    NimStarter starter = NimStarter::Player1;
    NimTurn turn = NimTurn::Player1;
    std::array<bool, kNimTableCells> tableCells = nimFreshTable(kNimDefaultBottles);  // 10 * row + column
    std::array<TraySlot, kNimTrayPlaces> traySlots{};
    NimMoveReport lastMove;
    NimWins wins;

    // Shown as "remaining": the bottles on the tray count as not yet carried.
    int remainingCount() const { return bottleTotal - carriedCount; }
    friend bool operator==(const NimGame&, const NimGame&) = default;
};

enum class NimOutcome {
    // Refused: nothing changed.
    NotRunning,     // no game in play
    NoSuchPlace,    // row/column or tray place outside the board
    CellEmpty,      // no bottle stands in the clicked cell
    TrayFull,       // the tray already holds `trayCapacity` bottles
    PlaceEmpty,     // the clicked tray place holds no bottle
    TrayEmpty,      // carrying an empty tray
    NoBottlesLeft,  // the computer cannot move: nothing is left, or the tray is not empty
    // Done.
    Taken,             // a bottle went from the table to tray place `trayPlace`
    Returned,          // the bottle of tray place `trayPlace` went back to its cell
    TurnPassed,        // the tray was carried; the other player has the move
    ComputerAnswered,  // the pupil carried, the computer made its move; the pupil has the move
    PlayerWon,         // the last bottle was carried by `winner` (Player1 or Player2)
    ComputerWon,       // the computer carried the last bottle; the pupil has lost
    BoardReset,        // a fresh board, no game running
    GameStarted,       // a fresh board and a running game (the computer's opening included)
    ComputerMoved,     // the computer made its move on its own (nimComputerMove)
};

bool nimRefused(NimOutcome outcome);

enum class NimEndDialog {
    None,
    Congratulation,  // Hry32Gratulacia with `endDialogName`
    Loss,            // Hry32Prehra with `endDialogName` (always player 1)
};

// The computer's move as the screen shows it: the game just before it (the pupil's
// carry done), and the cells it emptied, in the order their bottles went to tray
// places 0, 1, ...
struct NimComputerMove {
    NimGame before;
    std::array<int, kNimTrayPlaces> cells{};
    int count = 0;
};

struct NimStep {
    NimOutcome outcome = NimOutcome::NotRunning;
    NimChanges changes;  // redraw at once, before any dialog
    NimEndDialog endDialog = NimEndDialog::None;
    std::string endDialogName;                    // the name the end-of-game dialog shows
    NimChanges changesAfterDialog;                // redraw when the dialog has been closed (at once without one)
    NimTurn winner = NimTurn::ComputerToOpen;     // PlayerWon: Player1/Player2; ComputerWon: Computer
    int trayPlace = -1;                           // Taken/Returned: the tray place used
    int computerCount = 0;                        // bottles the computer carried during this step
    std::optional<NimComputerMove> computerMove;  // when the computer moved in this step

    bool refused() const { return nimRefused(outcome); }
};

// The line about the last move: "Počítač zobral 3 fľaše." (1 fľašu, 2–4 fľaše, 5 and more
// fliaš) for the computer, "Eva: 3 fľaše do komory." for a player; empty before the
// first move of a board.
std::string nimMoveLine(const NimGame& game);

// The standings the end-of-game dialogs show, player 1 first: "Ján – 2 víťazstvá",
// "Počítač – 1 víťazstvo" (0 and 5 and more "víťazstiev").
std::array<std::string, 2> nimStandingLines(const NimGame& game);

// Every field back to its default (45 bottles in cells 0..44, capacity 7, against the
// computer, easy, player 1 opens, no game running). Nothing to redraw.
void nimSetDefaults(NimGame& game);

// Every change of pupil: player 1 takes the pupil's first name ("Hráč 1" when there is
// none), player 2 is "Hráč 2"; the standings start again.
void nimDefaultNames(NimGame& game, std::string_view pupilFirstName);

// A fresh board from the current settings, no game running, `turn` = `starter`.
// Changes: every shelf place, cell and tray place, the turn label and the four counters.
NimStep nimResetBoard(NimGame& game);

// The new-game button: a fresh board, the computer's opening move when it starts, and
// the game running. Starts afresh at once, also during a game.
// `nowSeconds` is the clock (whole seconds since 1970) the computer's random choice is seeded with.
NimStep nimNewGame(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds);

// A click on table cell (row, column): the bottle goes to the lowest free tray place.
NimStep nimTakeBottle(NimGame& game, int row, int column);

// A click on tray place `place` (0..6): its bottle goes back to the cell it came from.
NimStep nimReturnBottle(NimGame& game, int place);

// The carry-away button: the tray's bottles go to the next shelf places, the move
// passes, and against the computer its move follows at once.
NimStep nimCarryTray(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds);

// The computer's whole move: it takes its count of bottles from the first cells in
// index order and carries them at once; the pupil has the move afterwards. Needs bottles
// left and an empty tray (always so when the game calls it).
NimStep nimComputerMove(NimGame& game, RandomGenerator& random, std::int64_t nowSeconds);

// A random count 1..min(trayCapacity, tableCount): reseeds `random` with `nowSeconds`
// and draws until a value falls into the range. 0 when the range is empty (no draw).
int nimRandomCount(const NimGame& game, RandomGenerator& random, std::int64_t nowSeconds);

}  // namespace numira
