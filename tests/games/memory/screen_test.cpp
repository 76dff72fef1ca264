// Screen 31 of the memory game: dealing, turning cards up, claiming, passing and
// discarding through clicks, what the screen shows afterwards, the points line under
// the pointer, and the ways on and off the screen that stop or keep a game.
#include <gtest/gtest.h>

#include <set>

#include "games/memory/pexeso_screen_fixture.h"

namespace numira {
namespace {

using namespace pexesotest;
using pexeso_layout::kCardBack;
using pexeso_layout::kEmptyPlace;

// Opposite corners of a board of 10 rows of 13 cards: {row, column} becomes index row * 13 +
// column, so kFirst is card 0 and kSecond is 9 * 13 + 12 = 129.
constexpr CardPlace kFirst{0, 0};
constexpr CardPlace kSecond{9, 12};

// Text entries in the drawing log carry their text in double quotes, so an expected string needs
// the same quotes to match.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(PexesoScreen, NewGameDealsTheClocksBoardFaceDownAndPickedCardsShowTheirNumbers) {
    PexesoScreen s;
    s.newGame();
    // The deal depends only on the clock here, so the expected numbers can be computed apart from
    // the screen and compared card by card.
    const auto expected = boardDealtAt(kClock);
    for (int index = 0; index < kBoardCards; ++index) {
        EXPECT_EQ(s.program.memory.board[index].number, expected[index]) << index;
        EXPECT_TRUE(s.program.memory.board[index].onBoard) << index;
    }
    EXPECT_TRUE(s.program.memory.gameRunning);
    EXPECT_EQ(countStartingWith(s.drawn(), "bitmap 4 53 " + std::string(kCardBack)), 1);
    EXPECT_EQ(countOf(s.drawn(), "bitmap 568 476 " + std::string(kCardBack)), 1);
    int backs = 0;
    // The comparison yields 0 or 1, so the sum counts the entries that draw a card back, at
    // whatever position.
    for (const auto& entry : s.drawn()) backs += entry.find(kCardBack) != std::string::npos;
    EXPECT_EQ(backs, kBoardCards);

    // The face appears at once, without a repaint.
    const CardPlace place{3, 5};
    // A repaint would show the face as well, so only an unchanged paint count proves that the
    // click itself drew it.
    const int paints = s.host.paintCount();
    s.clickCard(place);
    EXPECT_EQ(s.host.paintCount(), paints);
    EXPECT_TRUE(contains(s.drawn(), faceEntry(place, expected[3 * 13 + 5])));
    EXPECT_TRUE(placeShows(s.host, place, cardFacePicture(expected[3 * 13 + 5])));
}

// The hand over every place while no game runs (a click starts one), then only over
// cards that can still be turned.
TEST(PexesoScreen, ThePointerIsTheHandOverTheCardsThatCanBeTurned) {
    PexesoScreen s;
    s.move(cardPoint({0, 0}));
    EXPECT_EQ(s.host.pointer(), PointerShape::Hand);
    s.newGame();
    s.clickCard({0, 0});
    s.move(cardPoint({0, 0}));
    EXPECT_EQ(s.host.pointer(), PointerShape::Arrow) << "the card turned up";
    s.move(cardPoint({0, 1}));
    EXPECT_EQ(s.host.pointer(), PointerShape::Hand);
    s.move(passPoint());
    EXPECT_EQ(s.host.pointer(), PointerShape::Hand);
    s.move({300, 20});
    EXPECT_EQ(s.host.pointer(), PointerShape::Arrow);
}

TEST(PexesoScreen, CardsAndChoicesDoNothingOutsideTheirPhase) {
    PexesoScreen s;
    s.newGame();
    // A copy, not a reference: it has to keep the state from before the clicks that the later
    // checks compare with.
    const PexesoGame before = s.program.memory;
    // Properties and options before two cards are up.
    for (Point at : {propertyPoint(1), propertyPoint(9), passPoint(), discardPoint()}) s.click(at);
    s.clickCard(kFirst);
    for (Point at : {propertyPoint(1), passPoint(), discardPoint()}) s.click(at);
    EXPECT_EQ(s.program.memory.phase, PexesoPhase::SecondCard);
    EXPECT_EQ(s.program.memory.cardsLeft, before.cardsLeft);
    // Comparing the players as a whole also covers their scores; a discard that slipped through
    // would show up as -1.
    EXPECT_EQ(s.program.memory.players, before.players);
    EXPECT_EQ(s.program.memory.currentPlayer, 0);
    // The card already up cannot be the second card; with both up, cards are ignored.
    s.clickCard(kFirst);
    // Were the same card accepted twice, its number would be paired with itself and the phase
    // would already be ChooseProperty.
    EXPECT_EQ(s.program.memory.phase, PexesoPhase::SecondCard);
    s.clickCard(kSecond);
    s.clickCard({5, 5});
    EXPECT_EQ(s.program.memory.phase, PexesoPhase::ChooseProperty);
    // Turning a card up clears its onBoard flag, so true here means that the third click left the
    // card alone.
    EXPECT_TRUE(s.program.memory.card({5, 5}).onBoard);
    EXPECT_TRUE(placeShows(s.host, {5, 5}, kCardBack));
}

struct ClaimCase {
    int a;
    int b;
    std::set<int> holding;  // the properties both numbers share
};

// Indexed by property number, so entry 0 is only a filler. Claiming property 3 for 2 and 97 pays
// kPoints[3] = 5. The first nine rows of the pointer test below expect the same values.
constexpr int kPoints[10] = {0, 1, 1, 5, 2, 3, 3, 2, 4, 4};

// Claims all nine properties in turn for each pair of numbers within one game. The players
// alternate, so player 0 claims the odd-numbered properties and player 1 the even ones. With 12
// and 48, player 0 gains 1 + 3 + 4 = 8 for properties 1, 5 and 9, and player 1 gains 3 + 4 = 7 for
// 6 and 8.
TEST(PexesoScreen, AClaimScoresExactlyWhenThePropertyHolds) {
    const ClaimCase cases[] = {
        {0, 6, {1, 5, 8}},  // 0 is divisible by everything but property 9 needs non-zero numbers
        {1, 1, {2, 4, 9}},  // not primes
        {2, 97, {3}},      {51, 15, {2, 4, 5}}, {12, 48, {1, 5, 6, 8, 9}},
    };
    for (const ClaimCase& c : cases) {
        PexesoScreen s;
        s.newGame();
        for (int property = 1; property <= 9; ++property) {
            SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b) + ", property " +
                         std::to_string(property));
            // A fresh pair of places each time.
            const CardPlace first{property - 1, 0};
            const CardPlace second{property - 1, 1};
            // Remembered before the claim, because the claim passes the turn and currentPlayer
            // then names the other player.
            const int player = s.program.memory.currentPlayer;
            const int scoreBefore = s.program.memory.players[player].score;
            const int cardsBefore = s.program.memory.cardsLeft;
            s.turnUp(first, c.a, second, c.b);
            s.click(propertyPoint(property));
            const PexesoGame& game = s.program.memory;
            // The turn passes after a right claim as well as after a wrong one; a hit earns no
            // extra turn.
            EXPECT_EQ(game.currentPlayer, (player + 1) % 2);
            EXPECT_EQ(game.phase, PexesoPhase::FirstCard);
            if (c.holding.count(property)) {
                EXPECT_EQ(game.players[player].score, scoreBefore + kPoints[property]);
                EXPECT_EQ(game.cardsLeft, cardsBefore - 2);
                EXPECT_TRUE(placeShows(s.host, first, kEmptyPlace));
                EXPECT_TRUE(placeShows(s.host, second, kEmptyPlace));
            } else {
                // A wrong claim costs nothing while other cards remain; the point is lost only on
                // the last pair.
                EXPECT_EQ(game.players[player].score, scoreBefore);
                EXPECT_EQ(game.cardsLeft, cardsBefore);
                EXPECT_TRUE(game.card(first).onBoard);
                EXPECT_TRUE(placeShows(s.host, first, kCardBack));
                EXPECT_TRUE(placeShows(s.host, second, kCardBack));
                // Returned cards can be turned up again; put them out of the way.
                s.program.memory.card(first).onBoard = false;
                // Only the flags change and cardsLeft goes on counting these two cards. That does
                // not disturb later rounds, since each compares with the cardsBefore it read
                // itself.
                s.program.memory.card(second).onBoard = false;
            }
            // The panel shows whose turn it is now.
            EXPECT_TRUE(contains(s.drawn(), textEntry({625, 90}, quoted(game.playerOnTurn().name))));
        }
    }
}

// Counterpart of the last-pair test: with two more cards on the board the same wrong claim, 2 and
// 3 as both even, leaves the score at 0 and the game running.
TEST(PexesoScreen, AWrongClaimWithFourCardsLeftTurnsThemBackAndPassesTheTurn) {
    PexesoScreen s;
    s.newGame();
    s.leaveOnly({kFirst, kSecond, {4, 4}, {5, 5}});
    s.turnUp(kFirst, 2, kSecond, 3);
    s.click(propertyPoint(1));
    // A reference, so the checks after the next click see the changed game.
    const PexesoGame& game = s.program.memory;
    EXPECT_EQ(game.cardsLeft, 4);
    EXPECT_EQ(game.players[0].score, 0);
    EXPECT_EQ(game.currentPlayer, 1);
    EXPECT_TRUE(game.gameRunning);
    EXPECT_TRUE(placeShows(s.host, kFirst, kCardBack));
    EXPECT_TRUE(placeShows(s.host, kSecond, kCardBack));
    EXPECT_TRUE(contains(s.drawn(), textEntry({625, 90}, "\"Hráč 2\"")));
    // The points line says what was wrong until the next card is turned up.
    EXPECT_EQ(game.wrongClaimProperty, 1);
    // The log writes the line break inside the text as a backslash and an n, hence the doubled
    // backslash.
    const std::string wrong = "text 625 135 #C82828 \"Nesprávne: čísla nie sú\\nobe párne.\"";
    EXPECT_TRUE(contains(s.drawn(), wrong));
    s.clickCard({4, 4});
    // 0 stands for no wrong claim to report; property numbers start at 1.
    EXPECT_EQ(game.wrongClaimProperty, 0);
    EXPECT_FALSE(contains(s.drawn(), wrong));
}

// With only one pair left, passing would leave the other player the same two cards, so the pass
// click must change neither the phase nor the turn. The wrong claim then takes player 0 to -1 and
// ends the game.
TEST(PexesoScreen, OnTheLastPairPassIsRefusedAndAWrongClaimCostsAPointAndEndsTheGame) {
    PexesoScreen s;
    s.newGame();
    s.leaveOnly({kFirst, kSecond});
    s.turnUp(kFirst, 2, kSecond, 3);
    s.click(passPoint());
    EXPECT_EQ(s.program.memory.phase, PexesoPhase::ChooseProperty);
    EXPECT_EQ(s.program.memory.currentPlayer, 0);

    // Hráč 2 wins with 0 points: the best score is below 0.
    s.steps
        .look("Hry31Gratulacia",
              [](ScriptedDialog& d) {
                  EXPECT_EQ(d.itemText(1107), "Hráč 2 – 0 bodov");
                  // There is a single winner here, so the remaining text items must stay empty.
                  for (int id : {1105, 1106, 1108, 1109}) EXPECT_EQ(d.itemText(id), "") << id;
              })
        .line("press 1")
        .look("Hry31PrehladBodov",
              [](ScriptedDialog& d) {
                  // The standings, best first.
                  EXPECT_EQ(d.itemText(1106), "1. Hráč 2");
                  // Items 1106 and 1107 hold the names and 1108 and 1109 the scores in the same
                  // order, so each name is checked together with its score.
                  EXPECT_EQ(d.itemText(1108), "0");
                  EXPECT_EQ(d.itemText(1107), "2. Hráč 1");
                  EXPECT_EQ(d.itemText(1109), "-1");
                  EXPECT_EQ(d.itemText(1110), "");
              })
        .line("key escape");
    // The dialog steps have to be queued before this click, because the claim ends the game and
    // opens both dialogs.
    s.click(propertyPoint(1));
    const PexesoGame& game = s.program.memory;
    // A fresh board, face down, that waits for the new-game button.
    EXPECT_FALSE(game.gameRunning);
    EXPECT_EQ(game.cardsLeft, kBoardCards);
    // The -1 is gone from the players by now; the result of the ended game is kept in finishedGame
    // instead.
    EXPECT_EQ(game.players[0].score, 0);
    EXPECT_TRUE(placeShows(s.host, kFirst, kCardBack));
    EXPECT_TRUE(placeShows(s.host, kSecond, kCardBack));
    EXPECT_EQ(game.bestScores, defaultBestScoreTable());  // -1 and 0 do not beat 0
    // The board names the winner until the next game.
    ASSERT_TRUE(game.finishedGame.has_value());
    EXPECT_TRUE(contains(s.drawn(), textEntry({625, 90}, "\"Hráč 2\"")));
    EXPECT_TRUE(screenShows(s.host, {623, 76}, "bmp/matpex/vitaz.bmp"));
}

TEST(PexesoScreen, DiscardRemovesThePairForAPointAlsoOnTheLastPair) {
    PexesoScreen s;
    s.newGame();
    s.leaveOnly({kFirst, kSecond, {4, 4}, {5, 5}});
    s.turnUp({4, 4}, 10, {5, 5}, 20);
    s.click(discardPoint());
    // Discarding costs the point even though 10 and 20 share properties that could have been
    // claimed.
    EXPECT_EQ(s.program.memory.players[0].score, -1);
    EXPECT_EQ(s.program.memory.cardsLeft, 2);
    EXPECT_TRUE(placeShows(s.host, {4, 4}, kEmptyPlace));
    EXPECT_TRUE(placeShows(s.host, {5, 5}, kEmptyPlace));

    // Everybody negative: no congratulation, only the scores.
    s.turnUp(kFirst, 10, kSecond, 20);
    // The turn passed after the first discard, so each player discards one pair and both end at
    // -1; the second place therefore shows -1 too.
    s.steps.look("Hry31PrehladBodov", [](ScriptedDialog& d) { EXPECT_EQ(d.itemText(1109), "-1"); }).line("press 1");
    s.click(discardPoint());
    // The transcript records the dialogs that were opened, so the missing name proves that the
    // congratulation never appeared.
    EXPECT_EQ(s.transcript.str().find("Hry31Gratulacia"), std::string::npos);
    EXPECT_FALSE(s.program.memory.gameRunning);
}

TEST(PexesoScreen, TheRowUnderThePointerShowsItsPointsAndItsMarkerLit) {
    struct Row {
        Point at;
        int points;
        const char* text;
        int markerY;
    };
    const Row rows[] = {
        {{634, 180}, 1, "1 bod", 177},   {{634, 196}, 1, "1 bod", 193},   {{634, 213}, 5, "5 bodov", 210},
        {{634, 230}, 2, "2 body", 227},  {{634, 249}, 3, "3 body", 246},  {{634, 267}, 3, "3 body", 264},
        {{634, 286}, 2, "2 body", 283},  {{634, 305}, 4, "4 body", 302},  {{634, 322}, 4, "4 body", 319},
        {{634, 357}, 0, "0 bodov", 354}, {{634, 374}, -1, "-1 bod", 371},
    };
    PexesoScreen s;  // no game needed: the points are shown in every phase
    // The row must be taken by reference: the lit strip is found below by comparing its address
    // with that of rows[other], and a copy would match none.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + std::string(" at y ") + std::to_string(row.at.y));
        // Leaves the list first, so that every row is entered from outside and not from the row
        // before it.
        s.move({700, 500});
        s.move(row.at);
        EXPECT_EQ(s.program.memory.hoverPoints, row.points);
        EXPECT_TRUE(contains(s.drawn(), textEntry({625, 140}, quoted(row.text))));
        // Goes through all eleven strips, so a row that stays lit after the pointer has left it is
        // caught too. A strip starts 4 pixels above its marker: row 1 has its marker at 177 and
        // its strip at 173.
        for (std::size_t other = 0; other < std::size(rows); ++other)
            EXPECT_TRUE(screenShows(s.host, {622, rows[other].markerY - 4},
                                    pexeso_layout::rowStripPicture(static_cast<int>(other) + 1, &rows[other] == &row)));
    }
    // The rows' edges belong to them; the gaps between rows and the pixels beside the
    // column do not.
    const std::pair<Point, int> edges[] = {
        {{624, 173}, 1},
        {{644, 188}, 1},
        {{624, 189}, 1},
        {{634, 205}, kNoHoverPoints},
        {{634, 206}, 5},
        {{623, 213}, kNoHoverPoints},
        {{645, 213}, 5},
        {{795, 213}, 5},
        {{796, 213}, kNoHoverPoints},
        {{634, 382}, -1},
        {{634, 383}, kNoHoverPoints},
    };
    // Row 1 covers y 173 to 188 and row 2 follows at 189 without a gap, whereas 205 lies between
    // rows 2 and 3. Across, x 624 and 795 still belong to a row, 623 and 796 do not.
    for (const auto& [at, points] : edges) {
        s.move(at);
        EXPECT_EQ(s.program.memory.hoverPoints, points) << at.x << ", " << at.y;
    }

    // Off the list the text goes away.
    s.move({700, 500});
    EXPECT_EQ(s.program.memory.hoverPoints, kNoHoverPoints);
    // The prefix stops before colour and text, so no points text of any value may remain at this
    // position.
    EXPECT_EQ(countStartingWith(s.drawn(), "text 625 140 "), 0);
    EXPECT_TRUE(screenShows(s.host, {622, 206}, pexeso_layout::rowStripPicture(3, false)));

    // Buttons light their own row, marker and label, and show no points.
    s.move({760, 445});
    // Strips 12 to 15 belong to the buttons and continue the numbering of the eleven rows above.
    EXPECT_TRUE(screenShows(s.host, {622, 438}, pexeso_layout::rowStripPicture(14, true)));
    for (const auto& [row, top] : {std::pair{12, 403}, {13, 420}, {15, 455}})
        EXPECT_TRUE(screenShows(s.host, {622, top}, pexeso_layout::rowStripPicture(row, false)));
    EXPECT_EQ(s.program.memory.hoverPoints, kNoHoverPoints);
    // The navigation bar lights up as everywhere.
    s.move({40, 540});
    EXPECT_TRUE(contains(s.drawn(), "bitmap 10 530 bmp/tmpl03.bmp"));
}

TEST(PexesoScreen, ARepaintShowsTheCardsTurnedUpInThisTurn) {
    PexesoScreen s;
    s.newGame();
    const auto numbers = boardDealtAt(kClock);
    s.clickCard(kFirst);
    // A repaint draws the whole screen from the game's state, so a card turned up by a click must
    // be remembered there or its face would be lost.
    s.repaint();
    EXPECT_TRUE(contains(s.drawn(), faceEntry(kFirst, numbers[0])));
    s.clickCard(kSecond);
    s.repaint();
    EXPECT_TRUE(contains(s.drawn(), faceEntry(kFirst, numbers[0])));
    EXPECT_TRUE(contains(s.drawn(), faceEntry(kSecond, numbers[129])));
    EXPECT_TRUE(placeShows(s.host, kSecond, cardFacePicture(numbers[129])));
    // Pass is refused on the last pair; on this full board the condition holds and the cards go
    // back.
    if (s.program.memory.cardsLeft > 2) s.click(passPoint());
    s.repaint();
    // The path is cut off before the part that depends on the number, so a face with any number
    // left at kFirst would be counted.
    EXPECT_EQ(countStartingWith(s.drawn(), "bitmap 4 53 bmp/matpex/c"), 0);
    EXPECT_TRUE(placeShows(s.host, kFirst, kCardBack));
}

// Leaving through the bar stops the game but keeps its picture: the old card still shows its face
// on return. The next card click starts a new deal instead of completing the old pair.
TEST(PexesoScreen, TheNavigationBarStopsTheGameAndTheGamesMenuLeadsBackToTheSameBoard) {
    struct Way {
        Point at;
        ScreenId screen;
    };
    for (const Way way : {Way{{120, 540}, kTopicMenu}, Way{{240, 540}, kGamesMenu}, Way{{720, 540}, kGamesMenu}}) {
        SCOPED_TRACE(way.at.x);
        PexesoScreen s;
        s.newGame();
        s.clickCard(kFirst);
        s.click(way.at);
        EXPECT_EQ(s.program.shell.screen, way.screen);
        EXPECT_FALSE(s.program.memory.gameRunning);

        // The first way ends in the topic menu, so all three are brought to the games menu before
        // the click that opens the game.
        goToScreen(s.program, s.host, kGamesMenu);
        s.click({100, 300});
        EXPECT_EQ(s.program.shell.screen, kMemoryGameScreen);
        EXPECT_TRUE(placeShows(s.host, kFirst, cardFacePicture(boardDealtAt(kClock)[0])));
        // A click on the stopped board deals a new game and turns the card up on it.
        s.clickCard(kSecond);
        EXPECT_TRUE(s.program.memory.gameRunning);
        // One card is up, not two. Had the old game gone on, kSecond would have completed the pair
        // and the phase would be ChooseProperty.
        EXPECT_EQ(s.program.memory.phase, PexesoPhase::SecondCard);
        EXPECT_FALSE(s.program.memory.card(kSecond).onBoard);
        // The card that was up in the stopped game lies face down again after the new deal.
        EXPECT_TRUE(s.program.memory.card(kFirst).onBoard);
    }
}

TEST(PexesoScreen, KoniecLogsOutAndStopsTheGame) {
    PexesoScreen s;
    s.newGame();
    // The check runs while the log-in dialog is open: opening it must not stop the game yet, only
    // leaving through it does.
    s.steps.look("ULogin", [&](ScriptedDialog&) { EXPECT_TRUE(s.program.memory.gameRunning); }).line("press 1081");
    s.click({45, 540});
    EXPECT_EQ(s.program.shell.screen, kSplashScreen);
    EXPECT_FALSE(s.program.memory.gameRunning);
}

TEST(PexesoScreen, AGameLeftThroughTheMenuBarGoesOnFromTheGamesMenuButNotFromTheMenuCommand) {
    PexesoScreen s;
    s.newGame();
    s.clickCard(kFirst);
    // Unlike the navigation bar, the menu command changes the screen without stopping the game.
    s.run("menu 40006");  // a topic page
    EXPECT_TRUE(s.program.memory.gameRunning);
    goToScreen(s.program, s.host, kGamesMenu);
    s.click({100, 300});
    EXPECT_EQ(s.program.shell.screen, kMemoryGameScreen);
    s.clickCard(kSecond);
    // The card turned up before leaving still counts, so this click completes the pair.
    EXPECT_EQ(s.program.memory.phase, PexesoPhase::ChooseProperty);

    s.run("menu 40022");
    EXPECT_EQ(s.program.shell.screen, kMemoryGameScreen);
    EXPECT_FALSE(s.program.memory.gameRunning);
    s.click(discardPoint());
    // A pair still open for a choice would have been discarded and the count lowered; the full
    // count shows that the menu command ended that turn.
    EXPECT_EQ(s.program.memory.cardsLeft, kBoardCards);
}

}  // namespace
}  // namespace numira
