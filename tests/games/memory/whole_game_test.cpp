// Whole games of the memory game played through the program as a pupil plays them:
// log in, open the game from the menu, play every pair, see the end-of-game dialogs,
// the best-score table and DATA/skore.dat at the end.
#include <gtest/gtest.h>

#include <numeric>

#include "ui/slovak_plural.h"
#include "games/memory/pexeso_screen_fixture.h"
#include "games/memory/tie_game_plan.h"

namespace numira {
namespace {

using namespace pexesotest;
using pexeso_layout::PexesoButton;

// A last line without a line feed is kept, and a line feed at the very end adds no empty line, so
// the result can go straight into the run's script.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Discard leaves the switch and reaches the final return, so every path yields a point. The
// property matters only for a claim.
Point choicePointOf(const Turn& turn) {
    switch (turn.choice) {
        case Choice::Claim: return propertyPoint(turn.property);
        case Choice::Pass: return passPoint();
        case Choice::Discard: break;
    }
    return discardPoint();
}

// Passes width and height because QRect counts its own right and bottom edges as inside.
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// The plan is worked out from the numbers dealt at kClock, so it fits only a game dealt from that
// same clock. The looks and probes hold references to plan, score, points and numbers, so these
// locals must outlive run.run().
TEST(PexesoWholeGame, ATieCongratulatesBothAndEntersBothBestScoresTheNewerBelow) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const auto numbers = boardDealtAt(kClock);
    const TiePlan plan = planTie(numbers);
    const std::string score = std::to_string(plan.score);
    const std::string points = countWithNoun(plan.score, kPointsForms);

    ProgramRun run(folder);
    TestHost& host = run.host();
    run.lines(splitLines(testing::kLogInPupil))
        .line("menu 40022")
        .line(clickLine(buttonPoint(PexesoButton::Settings)))
        .lines({"set 1091 Anna", "set 1092 Boris", "press 1"})
        .line(clickLine(buttonPoint(PexesoButton::NewGame)));
    // The loop must take each turn by reference: the last turn is recognised by its address, which
    // a copy would not share.
    for (const Turn& turn : plan.turns) {
        std::vector<std::string> lines = turnLines(turn);
        // The pointer rests on the last choice, so the points line shows its points.
        if (&turn == &plan.turns.back()) lines.insert(lines.end() - 1, moveLine(choicePointOf(turn)));
        run.lines(lines);
    }
    run.look("Hry31Gratulacia",
             [&](ScriptedDialog& d) {
                 // Both players expect the same text, because the tie gives them one score,
                 // plan.score.
                 EXPECT_EQ(d.itemText(1106), "Anna – " + points);
                 EXPECT_EQ(d.itemText(1107), "Boris – " + points);
                 for (int id : {1105, 1108, 1109}) EXPECT_EQ(d.itemText(id), "") << id;
             })
        .line("press 1")
        .look("Hry31PrehladBodov",
              [&](ScriptedDialog& d) {
                  // Equal scores share the first place.
                  EXPECT_EQ(d.itemText(1106), "1. Anna");
                  EXPECT_EQ(d.itemText(1108), score);
                  EXPECT_EQ(d.itemText(1107), "1. Boris");
                  EXPECT_EQ(d.itemText(1109), score);
                  for (int id : {1110, 1111, 1112, 1113, 1114, 1115}) EXPECT_EQ(d.itemText(id), "") << id;
              })
        .line("press 1")
        .probe([&] {
            // The points line is cleared with the end of the game.
            const QImage shown = host.screenImage().copy(toQRect(pexeso_layout::kPointsRect));
            // The copy above was taken first, so this full repaint cannot alter it. A points line
            // left over from the game would make the two pictures differ.
            host.invalidate(std::nullopt, false);
            host.flushPaint();
            EXPECT_TRUE(shown == host.screenImage().copy(toQRect(pexeso_layout::kPointsRect)));
        })
        .probe([&] {
            // A fresh board, all face down, that does not react yet.
            int backs = 0;
            // These entries come from the full repaint in the probe before, so the two probes must
            // stay in this order. Each entry naming the card back adds one.
            for (const auto& entry : host.drawnSinceLastPaint()) backs += entry.find("kartaF") != std::string::npos;
            EXPECT_EQ(backs, kBoardCards);
            EXPECT_EQ(countStartingWith(host.drawnSinceLastPaint(), "bitmap 4 53 bmp/matpex/c"), 0);
            // The first card of the last turn was clicked during play, so a back here shows that
            // the old board is gone.
            EXPECT_TRUE(placeShows(host, placeOfIndex(plan.turns.back().firstIndex), "bmp/matpex/kartaF.bmp"));
        })
        .line(clickLine(buttonPoint(PexesoButton::BestScores)))
        .look("Hry31Skore",
              [&](ScriptedDialog& d) {
                  EXPECT_EQ(d.itemText(1084), "Anna");
                  EXPECT_EQ(d.itemText(1085), score);
                  EXPECT_EQ(d.itemText(1086), "Boris");
                  EXPECT_EQ(d.itemText(1087), score);
                  EXPECT_EQ(d.itemText(1088), "Hrac1");
                  // Anna and Boris take the first two rows, so Hrac1 follows directly and Hrac8
                  // closes the table.
                  EXPECT_EQ(d.itemText(1095), "Hrac8");
              })
        .line("press 1")
        .line(clickLine(buttonPoint(PexesoButton::NewGame)))
        .line(clickLine(cardPoint({0, 0})))
        .probe([&] {
            // The second game is expected to deal the same numbers as the first, and the card
            // turns over only now that New Game was clicked.
            EXPECT_TRUE(placeShows(host, {0, 0}, cardFacePicture(numbers[0])));
        })
        .line("close");
    // The steps queued above are played here, so the file can be checked only afterwards.
    EXPECT_EQ(run.run(), 0);

    std::string expected;
    // The file lists the lowest place first: Hrac8 down to Hrac1, then Boris, then Anna, with no
    // line feed after the last score.
    for (int row = 8; row >= 1; --row) expected += "Hrac" + std::to_string(row) + "\n0\n";
    expected += "Boris\n" + score + "\nAnna\n" + score;
    EXPECT_EQ(folder.readFile("DATA/skore.dat"), expected);
}

TEST(PexesoWholeGame, WhenEveryScoreIsNegativeTheDriverShowsOnlyTheScores) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    // Contents are compared, so a run that rewrites the file with the same table still passes.
    const std::string before = folder.readFile("DATA/skore.dat");
    std::string script =
        std::string(testing::kLogInPupil) + "menu 40022\n" + clickLine(buttonPoint(PexesoButton::NewGame)) + "\n";
    // Pair 0 turns cards 0 and 1, pair 1 turns cards 2 and 3, and so on, so each card is used
    // exactly once.
    for (int pair = 0; pair < kBoardCards / 2; ++pair)
        for (const std::string& line : turnLines({2 * pair, 2 * pair + 1, Choice::Discard})) script += line + "\n";
    script += "press 1\nclose\n";
    const auto result = testing::runDrive(folder, script, "--clock " + std::to_string(kClock));
    EXPECT_EQ(result.exitCode, 0);
    const std::string& transcript = result.transcript;
    EXPECT_EQ(transcript.find("Hry31Gratulacia"), std::string::npos) << transcript;
    // The lines must follow each other directly, so no other dialog can come between the screen
    // and the score overview.
    EXPECT_NE(transcript.find("screen 31\ndialog Hry31PrehladBodov\nend Hry31PrehladBodov 1\n"), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("error"), std::string::npos) << transcript;
    // -33 and -32 do not get into a table of zeros.
    EXPECT_EQ(folder.readFile("DATA/skore.dat"), before);
}

}  // namespace
}  // namespace numira
