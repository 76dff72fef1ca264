// Turns of the memory game: dealing, picking, claiming, passing, discarding and the
// end of a game.
#include "games/memory/rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace numira {
namespace {

// Plays the rules directly on a game object, with no screen or dialog. Most tests take a running
// game, put chosen numbers on two fixed places, turn both up and end the turn with a claim, a pass
// or a discard. They then check the returned result as well as the changed game. The order
// matters: reset, new game, running flag, two picks, one choice; a choice made too early is
// ignored. The fixed clock value seeds the deal, so each run gets the same boards.
constexpr std::int64_t kClock = 1'700'000'000;

// The first score goes to row 0 as "R1", so scores must be given lowest first to form a valid
// table. The row is not checked, so the list must not exceed the table's rows.
BestScoreTable tableWithScores(std::initializer_list<int> scores) {
    BestScoreTable table;
    int row = 0;
    for (int score : scores) {
        table[row] = {"R" + std::to_string(row + 1), score};
        ++row;
    }
    return table;
}

// A running game of `players` players with both cards of the first turn still to pick.
PexesoGame runningGame(int players = 2) {
    PexesoGame game;
    RandomGenerator random;
    // Must come before the player count is set, because a reset puts the count back to two.
    pexesoReset(game, random, kClock, defaultBestScoreTable());
    game.playerCount = players;
    pexesoNewGame(game, random, kClock);
    // Picks are ignored while this flag is false, so the helper sets it itself to make the game
    // playable.
    game.gameRunning = true;
    return game;
}

// The two places are opposite corners of the board, indexes 0 and 13 * 9 + 12 = 129, so each pair
// touches both ends of the array.
constexpr CardPlace kFirst{0, 0};
constexpr CardPlace kSecond{9, 12};

// Lays a and b at the two places and turns them up.
void turnUpPair(PexesoGame& game, int a, int b) {
    // The numbers are written before the picks, replacing the dealt ones, so that a test decides
    // which properties hold. A failed ASSERT here leaves only this helper; the calling test
    // carries on.
    game.card(kFirst).number = a;
    game.card(kSecond).number = b;
    ASSERT_EQ(pickCard(game, kFirst).outcome, PickOutcome::FirstCardUp);
    ASSERT_EQ(pickCard(game, kSecond).outcome, PickOutcome::SecondCardUp);
}

// Leaves only the two places on the board (the rest removed in earlier turns).
void leaveOnlyThePair(PexesoGame& game) {
    // Call this before the pair is turned up, as it lays both places face down again.
    for (auto& card : game.board) card.onBoard = false;
    game.card(kFirst).onBoard = true;
    game.card(kSecond).onBoard = true;
    // The count is stored apart from the cards' flags, so it has to be set to match. The rules for
    // the last pair depend on it.
    game.cardsLeft = 2;
}

// Turned-up cards are not counted, so within a turn the result can be one or two below cardsLeft.
int faceDownCards(const PexesoGame& game) {
    int count = 0;
    for (const auto& card : game.board) count += card.onBoard ? 1 : 0;
    return count;
}

TEST(PexesoDeal, FillsTheBoardColumnByColumnFromTheGenerator) {
    PexesoGame game;
    RandomGenerator random;
    random.seed(12345);
    dealBoard(game, random);

    std::uint32_t state = 12345;
    for (int column = 0; column < 13; ++column) {
        for (int row = 0; row < 10; ++row) {
            int number;
            // A draw of 100 or more is thrown away and not reduced to the range, and it still
            // advances the state. With seed 12345 the first state is 2644521496, whose bits 16 to
            // 30 give 7584, so another draw follows at once.
            do {
                state = state * 214013u + 2531011u;
                number = static_cast<int>((state >> 16) & 0x7FFF);
            } while (number >= 100);
            // The index runs along rows while the deal runs down columns: the second number dealt
            // goes to row 1, column 0, which is index 13.
            const PexesoCard& card = game.board[13 * row + column];
            EXPECT_EQ(card.number, number) << "row " << row << ", column " << column;
            EXPECT_TRUE(card.onBoard);
        }
    }
}

TEST(PexesoDeal, NewGameSeedsFromTheClockAndResetsScoresButNotNames) {
    PexesoGame game = runningGame(3);
    // From here to the removed card, leftovers of a game in progress are planted, each different
    // from its starting value, so that a field the new game forgot to reset would show.
    game.players[1] = {"Zuzka", 17};
    game.players[4].score = 5;
    game.currentPlayer = 2;
    game.cardsLeft = 40;
    game.hoverPoints = 4;
    game.board[7].onBoard = false;
    RandomGenerator random;
    // The generator is passed in unseeded, and the clock is one second on from the helper's deal,
    // so a matching board below proves that the new game seeded it from this clock value.
    pexesoNewGame(game, random, kClock + 1);

    PexesoGame expected;
    RandomGenerator expectedRandom;
    expectedRandom.seed(kClock + 1);
    dealBoard(expected, expectedRandom);
    for (int i = 0; i < kBoardCards; ++i) {
        EXPECT_EQ(game.board[i].number, expected.board[i].number);
        EXPECT_TRUE(game.board[i].onBoard);
    }
    EXPECT_EQ(game.players[1], (PexesoPlayer{"Zuzka", 0}));
    // This player is outside the three who play, yet the score is reset too.
    EXPECT_EQ(game.players[4].score, 0);
    EXPECT_EQ(game.playerCount, 3);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_EQ(game.cardsLeft, 130);
    EXPECT_EQ(game.phase, PexesoPhase::FirstCard);
    EXPECT_EQ(game.hoverPoints, kNoHoverPoints);
}

TEST(PexesoReset, GivesDefaultsAndTheTableRead) {
    PexesoGame game = runningGame(4);
    game.clearBestScores = true;
    // Count, choice and check-box flag all start away from their defaults, so the checks below see
    // the reset itself.
    game.chosenPlayerCount = 5;
    RandomGenerator random;
    const BestScoreTable table = tableWithScores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    pexesoReset(game, random, kClock, table);

    EXPECT_EQ(game.playerCount, 2);
    EXPECT_EQ(game.chosenPlayerCount, 2);
    EXPECT_FALSE(game.gameRunning);
    EXPECT_FALSE(game.clearBestScores);
    // The phase is NotDealt even though the board has been filled, as the count of face-down cards
    // below shows.
    EXPECT_EQ(game.phase, PexesoPhase::NotDealt);
    EXPECT_EQ(game.bestScores, table);
    for (int i = 0; i < kMaxPlayers; ++i)
        EXPECT_EQ(game.players[i], (PexesoPlayer{"Hráč " + std::to_string(i + 1), 0}));
    EXPECT_EQ(faceDownCards(game), 130);
    // Dealt, but nothing can be picked before the new-game button.
    EXPECT_EQ(pickCard(game, {3, 3}).outcome, PickOutcome::Ignored);
}

TEST(PexesoPick, TurnsUpTwoDifferentFaceDownCards) {
    PexesoGame game = runningGame();
    // A one-digit number shows the leading zero in the picture's file name, c07.
    game.card({2, 5}).number = 7;
    EXPECT_TRUE(pexesoTurnedUpCards(game).empty());
    const PickResult first = pickCard(game, {2, 5});
    EXPECT_EQ(first.outcome, PickOutcome::FirstCardUp);
    EXPECT_EQ(first.place, (CardPlace{2, 5}));
    EXPECT_EQ(first.number, 7);
    EXPECT_EQ(cardFacePicture(first.number), "bmp/matpex/c07.bmp");
    EXPECT_EQ(game.phase, PexesoPhase::SecondCard);
    EXPECT_EQ(game.firstCard, (CardPlace{2, 5}));
    EXPECT_EQ(pexesoTurnedUpCards(game), (std::vector<CardPlace>{{2, 5}}));

    EXPECT_EQ(pickCard(game, {2, 5}).outcome, PickOutcome::Ignored) << "the same card again";
    // An ignored pick must leave the phase alone, otherwise clicking the same card twice would use
    // up the second pick.
    EXPECT_EQ(game.phase, PexesoPhase::SecondCard);

    EXPECT_EQ(pickCard(game, {9, 12}).outcome, PickOutcome::SecondCardUp);
    EXPECT_EQ(game.secondCard, (CardPlace{9, 12}));
    EXPECT_EQ(game.phase, PexesoPhase::ChooseProperty);
    // Both turned-up cards have left the face-down count, 130 - 2 = 128, while cardsLeft drops
    // only when a pair is removed.
    EXPECT_EQ(faceDownCards(game), 128);
    EXPECT_EQ(game.cardsLeft, 130) << "turned-up cards still count";
    EXPECT_EQ(pexesoTurnedUpCards(game), (std::vector<CardPlace>{{2, 5}, {9, 12}}));

    EXPECT_EQ(pickCard(game, {4, 4}).outcome, PickOutcome::Ignored) << "a third card";
    EXPECT_EQ(faceDownCards(game), 128);
}

TEST(PexesoPick, RefusedWhenStoppedOrOffTheBoardOrRemoved) {
    PexesoGame stopped = runningGame();
    // Only the flag differs from a playable game, so it alone must be enough to refuse the pick.
    stopped.gameRunning = false;
    EXPECT_EQ(pickCard(stopped, {0, 0}).outcome, PickOutcome::Ignored);
    EXPECT_EQ(stopped.phase, PexesoPhase::FirstCard);

    PexesoGame game = runningGame();
    EXPECT_EQ(pickCard(game, {10, 0}).outcome, PickOutcome::Ignored);
    // The column needs its own check: {0, 13} would give index 13, which is a real card at row 1,
    // column 0.
    EXPECT_EQ(pickCard(game, {0, 13}).outcome, PickOutcome::Ignored);
    EXPECT_EQ(pickCard(game, {-1, 0}).outcome, PickOutcome::Ignored);
    game.card({1, 1}).onBoard = false;
    EXPECT_EQ(pickCard(game, {1, 1}).outcome, PickOutcome::Ignored);
    EXPECT_EQ(game.phase, PexesoPhase::FirstCard);
}

TEST(PexesoClaim, EveryPropertyGivesItsPoints) {
    // A pair for which property p holds, and its points.
    struct Claim {
        // The property claimed, the two card numbers and the points expected for them.
        int property, a, b, points;
    };
    const Claim claims[] = {{1, 4, 8, 1},   {2, 3, 9, 1},  {3, 2, 97, 5}, {4, 51, 15, 2}, {5, 3, 0, 3},
                            {6, 12, 48, 3}, {7, 5, 95, 2}, {8, 6, 0, 4},  {9, 12, 48, 4}};
    for (const Claim& claim : claims) {
        PexesoGame game = runningGame(3);
        // The last of three players is on turn, so the next turn has to wrap round to player 0.
        game.currentPlayer = 2;
        // Starting from 10 shows that points are added and do not replace the score: property 3
        // leads to 15.
        game.players[2].score = 10;
        turnUpPair(game, claim.a, claim.b);
        const TurnResult result = claimProperty(game, claim.property);
        EXPECT_EQ(result.outcome, TurnOutcome::PairClaimed) << "property " << claim.property;
        EXPECT_EQ(result.pointsChange, claim.points) << "property " << claim.property;
        EXPECT_EQ(result.player, 2);
        EXPECT_EQ(game.players[2].score, 10 + claim.points) << "property " << claim.property;
        EXPECT_EQ(game.currentPlayer, 0) << "the turn wraps to player 0";
        EXPECT_EQ(game.cardsLeft, 128);
        EXPECT_EQ(game.phase, PexesoPhase::FirstCard);
        EXPECT_TRUE(result.pairRemoved());
        EXPECT_FALSE(result.gameOver);
        EXPECT_EQ(result.firstCard, kFirst);
        EXPECT_EQ(result.secondCard, kSecond);
        EXPECT_FALSE(game.card(kFirst).onBoard);
        EXPECT_FALSE(game.card(kSecond).onBoard);
    }
}

TEST(PexesoClaim, WrongClaimWithCardsLeftReturnsThePair) {
    PexesoGame game = runningGame();
    // Any count above two means this is not the last pair, so a wrong claim lays the cards back
    // and costs nothing. The flags of the other cards are left as they are.
    game.cardsLeft = 4;
    game.players[0].score = 3;
    turnUpPair(game, 0, 6);
    // 0 and 6 do not have property 9, so this claim is wrong.
    const TurnResult result = claimProperty(game, 9);
    EXPECT_EQ(result.outcome, TurnOutcome::PairReturned);
    EXPECT_TRUE(result.pairReturned());
    EXPECT_EQ(result.pointsChange, 0);
    EXPECT_EQ(game.players[0].score, 3);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(game.cardsLeft, 4);
    EXPECT_EQ(game.phase, PexesoPhase::FirstCard);
    EXPECT_TRUE(game.card(kFirst).onBoard);
    EXPECT_TRUE(game.card(kSecond).onBoard);
    EXPECT_FALSE(result.gameOver);
}

TEST(PexesoClaim, WrongClaimOnTheLastPairCostsAPointAndEndsTheGame) {
    PexesoGame game = runningGame();
    // With only two cards left, laying them back would never finish the game. A wrong claim
    // therefore counts as a discard: the pair goes, one point is lost and the game is over.
    leaveOnlyThePair(game);
    game.currentPlayer = 1;
    turnUpPair(game, 2, 97);
    const TurnResult result = claimProperty(game, 1);
    EXPECT_EQ(result.outcome, TurnOutcome::PairDiscarded);
    EXPECT_EQ(result.player, 1);
    EXPECT_EQ(result.pointsChange, -1);
    // The score starts at 0 and drops to -1, so scores may be negative.
    EXPECT_EQ(game.players[1].score, -1);
    EXPECT_EQ(game.cardsLeft, 0);
    EXPECT_TRUE(result.gameOver);
    EXPECT_FALSE(game.card(kFirst).onBoard);
}

TEST(PexesoClaim, RightClaimOnTheLastPairEndsTheGame) {
    PexesoGame game = runningGame();
    leaveOnlyThePair(game);
    turnUpPair(game, 2, 97);
    const TurnResult result = claimProperty(game, 3);
    EXPECT_EQ(result.outcome, TurnOutcome::PairClaimed);
    // Property 3 gives its full 5 points; being the last pair changes only the end of the game.
    EXPECT_EQ(game.players[0].score, 5);
    EXPECT_TRUE(result.gameOver);
}

TEST(PexesoChoices, PassIsRefusedOnTheLastPairButDiscardIsNot) {
    PexesoGame game = runningGame();
    leaveOnlyThePair(game);
    turnUpPair(game, 1, 2);
    // A refused pass changes nothing: the same player still has to choose, and the discard below
    // works on the same two cards.
    EXPECT_EQ(passTurn(game).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(game.phase, PexesoPhase::ChooseProperty);
    EXPECT_EQ(game.currentPlayer, 0);

    const TurnResult result = discardPair(game);
    EXPECT_EQ(result.outcome, TurnOutcome::PairDiscarded);
    EXPECT_EQ(game.players[0].score, -1);
    EXPECT_TRUE(result.gameOver);
}

TEST(PexesoChoices, PassReturnsThePairAndDiscardRemovesIt) {
    PexesoGame game = runningGame(2);
    turnUpPair(game, 1, 2);
    const TurnResult passed = passTurn(game);
    EXPECT_EQ(passed.outcome, TurnOutcome::PairReturned);
    EXPECT_EQ(passed.player, 0);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_EQ(faceDownCards(game), 130);

    // The same places can be used again because the pass laid both cards face down. Player 1 is
    // now on turn and will pay for the discard.
    turnUpPair(game, 1, 2);
    const TurnResult discarded = discardPair(game);
    EXPECT_EQ(discarded.outcome, TurnOutcome::PairDiscarded);
    EXPECT_EQ(discarded.player, 1);
    EXPECT_EQ(game.players[1].score, -1);
    EXPECT_EQ(game.cardsLeft, 128);
    EXPECT_EQ(faceDownCards(game), 128);
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_FALSE(discarded.gameOver);
}

TEST(PexesoChoices, IgnoredUntilBothCardsAreUpAndInAStoppedGame) {
    PexesoGame game = runningGame();
    EXPECT_EQ(claimProperty(game, 1).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(passTurn(game).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(discardPair(game).outcome, TurnOutcome::Ignored);
    // With just one card up, a choice is still too early.
    pickCard(game, kFirst);
    EXPECT_EQ(claimProperty(game, 1).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(discardPair(game).outcome, TurnOutcome::Ignored);
    pickCard(game, kSecond);
    // Property numbers run from 1 to 9. Anything else is ignored even with both cards up, and is
    // not punished as a wrong claim.
    EXPECT_EQ(claimProperty(game, 0).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(claimProperty(game, 10).outcome, TurnOutcome::Ignored);

    // Leaving the screen stops the game with both cards up; it cannot be continued.
    game.gameRunning = false;
    EXPECT_EQ(claimProperty(game, 1).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(passTurn(game).outcome, TurnOutcome::Ignored);
    EXPECT_EQ(discardPair(game).outcome, TurnOutcome::Ignored);
    // None of the refused choices moved the game: the phase, the number of cards and the score are
    // as they were after the second pick.
    EXPECT_EQ(game.phase, PexesoPhase::ChooseProperty);
    EXPECT_EQ(game.cardsLeft, 130);
    EXPECT_EQ(game.players[0].score, 0);
}

TEST(PexesoPlay, RandomTurnsKeepTheBoardAndScoresConsistent) {
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 chooser(7);
    for (int players = 2; players <= 5; ++players) {
        PexesoGame game = runningGame(players);
        int totalPoints = 0;
        int turns = 0;
        bool over = false;
        while (!over) {
            // Passes and wrong claims do not shrink the board, so a limit on the turns keeps a
            // faulty rule from looping for ever.
            ASSERT_LT(++turns, 10000);
            std::vector<CardPlace> faceDown;
            for (int i = 0; i < kBoardCards; ++i)
                if (game.board[i].onBoard) faceDown.push_back({i / 13, i % 13});
            // Between turns no card is turned up, so the face-down cards and cardsLeft must agree.
            ASSERT_EQ(static_cast<int>(faceDown.size()), game.cardsLeft);
            ASSERT_GE(faceDown.size(), 2u);
            std::shuffle(faceDown.begin(), faceDown.end(), chooser);
            // Saved before the choice, which moves the turn on to the next player.
            const int onTurn = game.currentPlayer;
            pickCard(game, faceDown[0]);
            pickCard(game, faceDown[1]);
            TurnResult result;
            switch (chooser() % 3) {
                case 0: result = claimProperty(game, 1 + static_cast<int>(chooser() % 9)); break;
                case 1: result = passTurn(game); break;
                default: result = discardPair(game); break;
            }
            // A pass can be refused here, when just two cards are left. The discard then takes
            // that pair, so every turn ends with a valid result.
            if (result.outcome == TurnOutcome::Ignored) result = discardPair(game);  // the last pair
            ASSERT_NE(result.outcome, TurnOutcome::Ignored);
            ASSERT_EQ(result.player, onTurn);
            ASSERT_EQ(game.currentPlayer, (onTurn + 1) % players);
            // Includes the -1 of each discard, so the sum can be compared with the players' scores
            // at the end.
            totalPoints += result.pointsChange;
            over = result.gameOver;
        }
        EXPECT_EQ(game.cardsLeft, 0);
        int scores = 0;
        for (int i = 0; i < players; ++i) scores += game.players[i].score;
        EXPECT_EQ(scores, totalPoints);
    }
}

TEST(PexesoEnd, WinnersHaveTheBestScoreButAtLeastZero) {
    struct Case {
        std::vector<int> scores;
        std::vector<int> winners;
    };
    // A best score below zero leaves no winner, as in -1, -4, -2, while 0 is enough: with -3 and 0
    // player 1 wins. Equal best scores all win, in player order.
    const Case cases[] = {
        {{7, 7}, {0, 1}},     {{3, 9, 2}, {1}}, {{-1, -4, -2}, {}},
        {{0, -2, 0}, {0, 2}}, {{-3, 0}, {1}},   {{5, 5, 5, 5, 5}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        PexesoGame game = runningGame(static_cast<int>(c.scores.size()));
        for (std::size_t i = 0; i < c.scores.size(); ++i) game.players[i].score = c.scores[i];
        // A high score in an unused place would win if the number of players were overlooked. With
        // five players that place is real, so the next line puts the case's own score back.
        game.players[4].score = 100;  // not in a smaller game
        if (c.scores.size() == 5) game.players[4].score = c.scores[4];
        const PexesoFinalScores final = pexesoFinalScores(game);
        EXPECT_EQ(final.winners, c.winners);
        EXPECT_EQ(final.players.size(), c.scores.size());
    }
}

TEST(PexesoEnd, WinnerNamesStayCentredInTheFiveLines) {
    const std::string a = "A – 3 body", b = "B – 3 body", c = "C – 3 body", d = "D – 3 body", e = "E – 3 body";
    const std::vector<std::vector<std::string>> expected = {
        {"", "", "", "", ""}, {"", "", a, "", ""}, {"", a, b, "", ""},
        {"", a, b, c, ""},    {a, b, c, d, ""},    {a, b, c, d, e},
    };
    for (int count = 0; count <= 5; ++count) {
        PexesoFinalScores final;
        for (int i = 0; i < 5; ++i) final.players.push_back({std::string(1, char('A' + i)), 3});
        // Winners are indexes into the final player list, not names.
        for (int i = 0; i < count; ++i) final.winners.push_back(i);
        const auto lines = congratulationLines(final);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected[count]) << count << " winners";
    }
}

TEST(PexesoEnd, RecordsBestScoresAndDealsABoardThatCannotBePlayedYet) {
    PexesoGame game = runningGame(3);
    game.bestScores = tableWithScores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    game.players[0] = {"Eva", 2};
    game.players[1] = {"Ján", 1};
    game.players[2] = {"Ivo", 11};
    // With 50 points this entry would top the table if players outside the game were recorded.
    game.players[3] = {"Out", 50};  // not playing
    game.cardsLeft = 0;
    RandomGenerator random;
    const PexesoRedraw redraw = pexesoEndGame(game, random, kClock + 9);

    EXPECT_TRUE(redraw.board);
    EXPECT_TRUE(redraw.playerPanel);
    // Players in order: Eva's 2 replaces R1 and stays below the older 2, Ján's 1 does
    // not beat the lowest, Ivo's 11 then replaces Eva and rises to the top.
    EXPECT_EQ(game.bestScores[0], (BestScoreEntry{"R2", 2}));
    EXPECT_EQ(game.bestScores[8], (BestScoreEntry{"R10", 10}));
    EXPECT_EQ(game.bestScores[9], (BestScoreEntry{"Ivo", 11}));
    EXPECT_FALSE(game.gameRunning);
    EXPECT_EQ(game.cardsLeft, 130);
    EXPECT_EQ(faceDownCards(game), 130);
    // Scores are back at 0 after the call, so the best scores have to be taken before the new deal
    // clears them.
    EXPECT_EQ(game.players[2].score, 0);
    EXPECT_EQ(pickCard(game, {5, 5}).outcome, PickOutcome::Ignored);
}

TEST(PexesoSettings, TakesTheNamesAndStopsTheGame) {
    PexesoGame game = runningGame(2);
    game.players[0].score = 4;
    // Player 3 lies outside the three who play, so both the name and the score must survive.
    game.players[3] = {"Kept", 9};
    game.currentPlayer = 1;
    game.bestScores = tableWithScores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The settings function takes no count of its own, so the new count has to be in the game
    // before the call. It decides that three of the five names are used.
    game.playerCount = 3;
    const std::vector<std::string> names = {"Ďuro", "Mária Nová", "Peťo", "X", "Y"};
    const PexesoRedraw redraw = pexesoApplySettings(game, names);

    EXPECT_TRUE(redraw.playerPanel && redraw.playerCount);
    EXPECT_EQ(game.players[0], (PexesoPlayer{"Ďuro", 0}));
    EXPECT_EQ(game.players[1], (PexesoPlayer{"Mária Nová", 0}));
    EXPECT_EQ(game.players[2], (PexesoPlayer{"Peťo", 0}));
    EXPECT_EQ(game.players[3], (PexesoPlayer{"Kept", 9}));
    EXPECT_EQ(game.currentPlayer, 0);
    EXPECT_FALSE(game.gameRunning);
    EXPECT_EQ(game.bestScores[9].score, 10) << "kept without the check box";

    // The flag works on the next call: with it set, the same settings also put the default table
    // in place of the played one.
    game.clearBestScores = true;
    pexesoApplySettings(game, names);
    EXPECT_EQ(game.bestScores, defaultBestScoreTable());
}

}  // namespace
}  // namespace numira
