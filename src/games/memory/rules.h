// The rules of the memory game "Varazurovad IDAVUZ": 130 cards with numbers 0..99 on a
// board of 10 rows and 13 columns; the player on turn turns up two cards and claims a
// property both numbers share, passes the pair back or discards it. Plain logic: every
// action changes the game and returns what the screen has to show; the screen draws
// and opens the dialogs.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/memory/best_score_table.h"
#include "games/memory/properties.h"
#include "ui/random_generator.h"

namespace numira {

inline constexpr int kBoardRows = 10;
inline constexpr int kBoardColumns = 13;
inline constexpr int kBoardCards = kBoardRows * kBoardColumns;
inline constexpr int kCardNumbers = 100;  // cards carry 0..99
inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 5;
// `hoverPoints` when the points line shows nothing.
inline constexpr int kNoHoverPoints = -2;

struct PexesoCard {
    int number = 0;
    bool onBoard = false;  // lies face down; false once turned up in this turn or removed
};

struct PexesoPlayer {
    std::string name;  // UTF-8
    int score = 0;     // may become negative
    friend bool operator==(const PexesoPlayer&, const PexesoPlayer&) = default;
};

struct CardPlace {
    int row = 0;     // 0..9
    int column = 0;  // 0..12
    friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

enum class PexesoPhase {
    NotDealt = 0,        // no game started with the new-game button yet
    ChooseProperty = 1,  // both cards are up: a property or an option must be chosen
    SecondCard = 2,
    FirstCard = 3,
};

// What each phase accepts; actions outside their phase are ignored without a message.
struct PexesoPhaseRow {
    PexesoPhase phase;
    bool acceptsCard;    // a click on a face-down card
    bool acceptsChoice;  // a property, pass or discard
    PexesoPhase afterCard;
};

inline constexpr std::array<PexesoPhaseRow, 4> kPexesoPhaseTable = {{
    {PexesoPhase::NotDealt, false, false, PexesoPhase::NotDealt},
    {PexesoPhase::ChooseProperty, false, true, PexesoPhase::ChooseProperty},
    {PexesoPhase::SecondCard, true, false, PexesoPhase::ChooseProperty},
    {PexesoPhase::FirstCard, true, false, PexesoPhase::SecondCard},
}};
// Every accepted choice ends the turn here.
inline constexpr PexesoPhase kPhaseAfterChoice = PexesoPhase::FirstCard;

const PexesoPhaseRow& pexesoPhaseRow(PexesoPhase phase);

enum class TurnOutcome {
    Ignored,        // not a choice the game accepts now: nothing changed
    PairClaimed,    // the property holds: both places are empty now, points gained
    PairReturned,   // both cards face down again (pass, or a wrong claim with more cards left)
    PairDiscarded,  // both places are empty now, one point lost (discard, or a wrong last claim)
};

struct TurnResult {
    TurnOutcome outcome = TurnOutcome::Ignored;
    CardPlace firstCard;
    CardPlace secondCard;
    int player = 0;         // whose turn ended
    int pointsChange = 0;   // added to that player's score
    bool gameOver = false;  // the board is empty: run the end of the game
    int wrongClaim = 0;     // the property claimed although it does not hold, 0: none

    // Draw `bmp/matpex/kartaB.bmp` at both places at once.
    bool pairRemoved() const { return outcome == TurnOutcome::PairClaimed || outcome == TurnOutcome::PairDiscarded; }
    // Repaint both places (face down again).
    bool pairReturned() const { return outcome == TurnOutcome::PairReturned; }
    // Repaint the player panel: the next player is on turn.
    bool playerPanelChanged() const { return outcome != TurnOutcome::Ignored; }
};

// The result of a finished game as the two end-of-game dialogs show it.
struct PexesoFinalScores {
    std::vector<PexesoPlayer> players;  // the players that took part, in order
    // Indices of the players whose score equals the maximum of 0 and the best score;
    // empty when every score is negative (no congratulation then).
    std::vector<int> winners;
};

struct PexesoGame {
    std::array<PexesoCard, kBoardCards> board{};  // index 13 * row + column
    std::array<PexesoPlayer, kMaxPlayers> players;
    int playerCount = kMinPlayers;        // players 0 .. playerCount - 1 take part
    int chosenPlayerCount = kMinPlayers;  // picked in the settings dialog, taken over on OK
    int cardsLeft = kBoardCards;          // not yet removed; turned-up cards still count
    PexesoPhase phase = PexesoPhase::NotDealt;
    int hoverPoints = kNoHoverPoints;  // the points line under the player panel, -1..5
    int currentPlayer = 0;
    bool clearBestScores = false;  // the settings check box "&Vymazať najlepšie skóre"
    bool gameRunning = false;      // cards can be turned up only while it is set
    CardPlace firstCard;
    CardPlace secondCard;
    // What the board says about the last choice: its points beside the player's name
    // until the next choice, and a wrong claim's words in the points line until the
    // next card is turned up (the property's number, 0: none).
    std::optional<TurnResult> lastTurn;
    int wrongClaimProperty = 0;
    // The result of the game that ended last, shown on the board until the next game
    // or accepted settings.
    std::optional<PexesoFinalScores> finishedGame;
    BestScoreTable bestScores;
    // The table as this copy last read or wrote DATA/skore.dat (none before the first
    // read): a write merges in what other copies added since.
    std::optional<BestScoreTable> bestScoresOnFile;

    PexesoCard& card(CardPlace place) { return board[place.row * kBoardColumns + place.column]; }
    const PexesoCard& card(CardPlace place) const { return board[place.row * kBoardColumns + place.column]; }
    const PexesoPlayer& playerOnTurn() const { return players[currentPlayer]; }
};

bool isBoardPlace(CardPlace place);

// The parts of screen 31 to repaint from the game's state.
struct PexesoRedraw {
    bool board = false;        // every place (face down or background)
    bool playerPanel = false;  // name and score of the player on turn
    bool playerCount = false;
    bool pointsLine = false;  // the points line under the player panel
};

// Start-up and every account switch: two players "Hráč 1" .. "Hráč 5" with 0 points,
// phase NotDealt, not running, a board dealt from the clock-seeded generator, and the
// best-score table the caller has read from DATA/skore.dat.
void pexesoReset(PexesoGame& game, RandomGenerator& random, std::int64_t clockSeconds,
                 const BestScoreTable& bestScores);

// The new-game button: a fresh board, every score 0, player 0 on turn, phase FirstCard.
// Names and the player count stay. `gameRunning` is left to the caller, which sets it
// right after (the end of a game deals a board that cannot be played yet).
PexesoRedraw pexesoNewGame(PexesoGame& game, RandomGenerator& random, std::int64_t clockSeconds);

// Every change of pupil: player 1 takes the pupil's first name, the others "Hráč 2",
// "Hráč 3", ... (nobody logged in: "Hráč 1" too).
void pexesoDefaultNames(PexesoGame& game, std::string_view pupilFirstName);

// Seeds nothing: fills the board column by column, top to bottom, with numbers drawn
// until one is below 100, every card face down.
void dealBoard(PexesoGame& game, RandomGenerator& random);

enum class PickOutcome {
    Ignored,       // wrong phase, game not running, no such place or the card is not face down
    FirstCardUp,   // now SecondCard
    SecondCardUp,  // now ChooseProperty
};

struct PickResult {
    PickOutcome outcome = PickOutcome::Ignored;
    CardPlace place;  // draw the face at once: `cardFacePicture(number)` at the place
    int number = 0;
    bool pointsLineCleared = false;  // a wrong claim's words left the points line
};

PickResult pickCard(PexesoGame& game, CardPlace place);

// The cards turned up in the current turn, first card first: none before the first
// pick, one in SecondCard, two in ChooseProperty. A full repaint can draw their faces
// again from this.
std::vector<CardPlace> pexesoTurnedUpCards(const PexesoGame& game);

// "bmp/matpex/c00.bmp" .. "bmp/matpex/c99.bmp".
std::string cardFacePicture(int number);

// A click on property row 1..9. A property that does not hold is a pass, or on the last
// pair a discard: a wrong claim costs nothing during the game but one point at its end.
TurnResult claimProperty(PexesoGame& game, int propertyNumber);
// "nasledujúci hráč": refused on the last pair, which must be claimed or discarded.
TurnResult passTurn(PexesoGame& game);
// "vymazať karty": always possible while both cards are up.
TurnResult discardPair(PexesoGame& game);

PexesoFinalScores pexesoFinalScores(const PexesoGame& game);

// The places of the standings: players by score, best first (in player order among
// equal scores), equal scores sharing their place number.
struct PexesoStanding {
    int place = 1;   // 1, 2, ...
    int player = 0;  // index into PexesoFinalScores::players
};
std::vector<PexesoStanding> pexesoStandings(const PexesoFinalScores& scores);

// The five centred lines of the congratulation dialog (fields 1105..1109) with the
// winners' names and points ("Eva – 12 bodov") in player order, placed so that they
// stay centred.
std::array<std::string, kMaxPlayers> congratulationLines(const PexesoFinalScores& scores);

// The end of the game, after the two dialogs have been shown: the best scores are
// updated, a fresh board is dealt face down and the game stops until the new-game
// button is pressed.
PexesoRedraw pexesoEndGame(PexesoGame& game, RandomGenerator& random, std::int64_t clockSeconds);

// Every player who took part, in order, into `bestScores`.
void insertBestScores(PexesoGame& game);

// OK of the settings dialog once `playerCount` has been taken over from
// `chosenPlayerCount` and the names have passed the check: clears the best scores when
// the check box is set, gives players 0 .. playerCount - 1 the typed names (names 1091..
// in order; the other places keep theirs) and 0 points, puts player 0 on turn and stops
// the game. The board is not dealt again.
PexesoRedraw pexesoApplySettings(PexesoGame& game, std::span<const std::string> typedNames);

}  // namespace numira
