// The memory game's turns: dealing, turning up cards, claiming properties, passing or
// discarding a pair, and the end of a game.
#include "games/memory/rules.h"

#include <algorithm>
#include <cstdio>

#include "ui/player_names.h"
#include "ui/slovak_plural.h"

namespace numira {
namespace {

// Moves a PexesoGame through its turns. pickCard takes the phase from the first card to the second
// and on to the choice; claimProperty, passTurn and discardPair accept only that last phase and
// finish through returnPair or removePair, which record lastTurn and hand the turn to the next
// player, wrapping at playerCount. Once a result reports gameOver, the final scores have to be
// read before a new deal, because dealing a new game sets them to 0.
void nextPlayer(PexesoGame& game) { game.currentPlayer = (game.currentPlayer + 1) % game.playerCount; }

bool acceptsChoice(const PexesoGame& game) { return game.gameRunning && pexesoPhaseRow(game.phase).acceptsChoice; }

// Both cards back face down; no score changes.
TurnResult returnPair(PexesoGame& game) {
    // Built before nextPlayer runs, so the result names the player whose turn ends.
    TurnResult result{TurnOutcome::PairReturned, game.firstCard, game.secondCard, game.currentPlayer, 0, false};
    // pickCard cleared this flag; without setting it again the card could not be picked in a later
    // turn.
    game.card(game.firstCard).onBoard = true;
    game.card(game.secondCard).onBoard = true;
    game.phase = kPhaseAfterChoice;
    nextPlayer(game);
    game.lastTurn = result;
    return result;
}

// Both cards leave the board and the player on turn gains `points` (negative for a
// discarded pair).
TurnResult removePair(PexesoGame& game, TurnOutcome outcome, int points) {
    TurnResult result{outcome, game.firstCard, game.secondCard, game.currentPlayer, points, false};
    game.phase = kPhaseAfterChoice;
    // Both cards already have onBoard false from pickCard, so removing them only needs the count
    // lowered.
    game.cardsLeft -= 2;
    // Must precede nextPlayer, or the points would go to the following player.
    game.players[game.currentPlayer].score += points;
    nextPlayer(game);
    result.gameOver = game.cardsLeft == 0;
    game.lastTurn = result;
    return result;
}

constexpr int kDiscardPoints = -1;

}  // namespace

const PexesoPhaseRow& pexesoPhaseRow(PexesoPhase phase) {
    for (const auto& row : kPexesoPhaseTable)
        if (row.phase == phase) return row;
    // A phase without a row is treated as NotDealt, which accepts neither cards nor choices.
    return kPexesoPhaseTable[0];
}

bool isBoardPlace(CardPlace place) {
    return place.row >= 0 && place.row < kBoardRows && place.column >= 0 && place.column < kBoardColumns;
}

void pexesoReset(PexesoGame& game, RandomGenerator& random, std::int64_t clockSeconds,
                 const BestScoreTable& bestScores) {
    game.playerCount = kMinPlayers;
    game.chosenPlayerCount = kMinPlayers;
    game.currentPlayer = 0;
    game.clearBestScores = false;
    game.gameRunning = false;
    game.cardsLeft = kBoardCards;
    game.phase = PexesoPhase::NotDealt;
    game.firstCard = {};
    game.secondCard = {};
    game.hoverPoints = kNoHoverPoints;
    // Seeding has to come before dealBoard, which draws its numbers from this generator.
    random.seed(clockSeconds);
    dealBoard(game, random);
    game.bestScores = bestScores;
    game.lastTurn.reset();
    game.wrongClaimProperty = 0;
    game.finishedGame.reset();
    for (auto& player : game.players) player.score = 0;
    pexesoDefaultNames(game, {});
}

void pexesoDefaultNames(PexesoGame& game, std::string_view pupilFirstName) {
    for (int i = 0; i < kMaxPlayers; ++i) game.players[i].name = defaultPlayerName(i + 1, pupilFirstName);
}

PexesoRedraw pexesoNewGame(PexesoGame& game, RandomGenerator& random, std::int64_t clockSeconds) {
    game.cardsLeft = kBoardCards;
    game.phase = PexesoPhase::FirstCard;
    game.hoverPoints = kNoHoverPoints;
    game.firstCard = {};
    game.secondCard = {};
    random.seed(clockSeconds);
    dealBoard(game, random);
    for (auto& player : game.players) player.score = 0;
    game.currentPlayer = 0;
    game.lastTurn.reset();
    game.wrongClaimProperty = 0;
    game.finishedGame.reset();
    return {.board = true, .playerPanel = true, .pointsLine = true};
}

void dealBoard(PexesoGame& game, RandomGenerator& random) {
    for (int k = 0; k < kBoardCards; ++k) {
        // k = 23 gives row 3, column 2.
        const CardPlace place{k % kBoardRows, k / kBoardRows};
        // Numbers already dealt are not excluded, so a number can appear on several cards or on
        // none.
        game.card(place) = {random.nextInRange(0, kCardNumbers - 1), true};
    }
}

PickResult pickCard(PexesoGame& game, CardPlace place) {
    const PexesoPhaseRow& row = pexesoPhaseRow(game.phase);
    // The place is checked before card() is called, since card() indexes the board without a range
    // check. The onBoard test refuses removed cards and also a second click on the first card.
    if (!row.acceptsCard || !game.gameRunning || !isBoardPlace(place) || !game.card(place).onBoard) return {};
    game.phase = row.afterCard;
    game.card(place).onBoard = false;
    // The phase has already advanced, so SecondCard here means that the card just picked was the
    // first.
    const bool first = game.phase == PexesoPhase::SecondCard;
    (first ? game.firstCard : game.secondCard) = place;
    const bool cleared = game.wrongClaimProperty != 0;
    game.wrongClaimProperty = 0;
    return {first ? PickOutcome::FirstCardUp : PickOutcome::SecondCardUp, place, game.card(place).number, cleared};
}

std::vector<CardPlace> pexesoTurnedUpCards(const PexesoGame& game) {
    switch (game.phase) {
        case PexesoPhase::SecondCard: return {game.firstCard};
        case PexesoPhase::ChooseProperty: return {game.firstCard, game.secondCard};
        case PexesoPhase::NotDealt:
        case PexesoPhase::FirstCard: break;
    }
    return {};
}

std::string cardFacePicture(int number) {
    char path[32];
    // Two digits with a leading zero: 7 gives c07.bmp.
    std::snprintf(path, sizeof path, "bmp/matpex/c%02d.bmp", number);
    return path;
}

TurnResult claimProperty(PexesoGame& game, int propertyNumber) {
    const PexesoProperty* property = findPexesoProperty(propertyNumber);
    if (property == nullptr || !acceptsChoice(game)) return {};
    if (propertyHolds(*property, game.card(game.firstCard).number, game.card(game.secondCard).number))
        return removePair(game, TurnOutcome::PairClaimed, property->points);
    // Returning the last pair would let the game go on without end, so with two cards left a wrong
    // claim removes them and costs a point.
    TurnResult result =
        game.cardsLeft == 2 ? removePair(game, TurnOutcome::PairDiscarded, kDiscardPoints) : returnPair(game);
    result.wrongClaim = propertyNumber;
    // The helper stored lastTurn before wrongClaim was known, so the completed result is stored
    // again.
    game.lastTurn = result;
    game.wrongClaimProperty = propertyNumber;
    return result;
}

TurnResult passTurn(PexesoGame& game) {
    // Cards leave in pairs from an even total, so fewer than three means the last pair.
    if (!acceptsChoice(game) || game.cardsLeft < 3) return {};
    return returnPair(game);
}

TurnResult discardPair(PexesoGame& game) {
    if (!acceptsChoice(game)) return {};
    return removePair(game, TurnOutcome::PairDiscarded, kDiscardPoints);
}

PexesoFinalScores pexesoFinalScores(const PexesoGame& game) {
    PexesoFinalScores scores;
    scores.players.assign(game.players.begin(), game.players.begin() + game.playerCount);
    // Starting at 0 keeps negative scores from winning: -1 and -3 give no winner, while 0 and -2
    // give the first player.
    int winningScore = 0;
    for (const auto& player : scores.players) winningScore = std::max(winningScore, player.score);
    for (int i = 0; i < game.playerCount; ++i)
        if (scores.players[i].score == winningScore) scores.winners.push_back(i);
    return scores;
}

std::array<std::string, kMaxPlayers> congratulationLines(const PexesoFinalScores& scores) {
    // The line of the first winner for 1..5 winners: one in the middle, two and three
    // from the second line, four and five from the top.
    static constexpr int kFirstLine[kMaxPlayers + 1] = {0, 2, 1, 1, 0, 0};
    std::array<std::string, kMaxPlayers> lines;
    const int count = std::min<int>(static_cast<int>(scores.winners.size()), kMaxPlayers);
    for (int i = 0; i < count; ++i) {
        const PexesoPlayer& winner = scores.players[scores.winners[i]];
        lines[kFirstLine[count] + i] = winner.name + " – " + countWithNoun(winner.score, kPointsForms);
    }
    return lines;
}

std::vector<PexesoStanding> pexesoStandings(const PexesoFinalScores& scores) {
    std::vector<PexesoStanding> standings;
    for (int i = 0; i < static_cast<int>(scores.players.size()); ++i) standings.push_back({1, i});
    // The sort must be stable, as the standings enter it in player order and ties have to keep
    // that order.
    std::stable_sort(standings.begin(), standings.end(), [&](const PexesoStanding& a, const PexesoStanding& b) {
        return scores.players[a.player].score > scores.players[b.player].score;
    });
    for (std::size_t k = 1; k < standings.size(); ++k) {
        const bool tied = scores.players[standings[k].player].score == scores.players[standings[k - 1].player].score;
        // Comparing with the row above is enough because the rows are sorted: scores 7, 7, 4 get
        // places 1, 1, 3.
        standings[k].place = tied ? standings[k - 1].place : static_cast<int>(k) + 1;
    }
    return standings;
}

PexesoRedraw pexesoEndGame(PexesoGame& game, RandomGenerator& random, std::int64_t clockSeconds) {
    // The best scores and the final scores are both taken before pexesoNewGame, which resets every
    // score.
    insertBestScores(game);
    PexesoFinalScores result = pexesoFinalScores(game);
    PexesoRedraw redraw = pexesoNewGame(game, random, clockSeconds);
    // Stored only after pexesoNewGame, which empties finishedGame.
    game.finishedGame = std::move(result);
    // The new deal leaves the phase at FirstCard, so this flag alone makes pickCard refuse cards
    // until a game is started.
    game.gameRunning = false;
    return redraw;
}

void insertBestScores(PexesoGame& game) {
    for (int i = 0; i < game.playerCount; ++i)
        insertBestScore(game.bestScores, game.players[i].name, game.players[i].score);
}

PexesoRedraw pexesoApplySettings(PexesoGame& game, std::span<const std::string> typedNames) {
    if (game.clearBestScores) game.bestScores = defaultBestScoreTable();
    for (int i = 0; i < game.playerCount; ++i) {
        // With fewer names than players, the remaining players keep the names they had.
        if (i < static_cast<int>(typedNames.size())) game.players[i].name = typedNames[i];
        game.players[i].score = 0;
    }
    game.currentPlayer = 0;
    // The phase and the board stay as they were; the cleared flag is what blocks further picks and
    // choices.
    game.gameRunning = false;
    game.lastTurn.reset();
    game.wrongClaimProperty = 0;
    game.finishedGame.reset();
    return {.board = false, .playerPanel = true, .playerCount = true, .pointsLine = true};
}

}  // namespace numira
