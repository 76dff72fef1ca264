// Whole games of the memory game played through the program as a pupil plays them:
// log in, open the game from the menu, play every pair, see the end-of-game dialogs,
// the best-score table and DATA/skore.dat at the end.
#include <gtest/gtest.h>

#include <numeric>

#include "games/memory/pexeso_screen_fixture.h"

namespace numira {
namespace {

using namespace pexesotest;
using pexeso_layout::PexesoButton;

enum class Choice { Claim, Pass, Discard };

struct Turn {
    int firstIndex;
    int secondIndex;
    Choice choice;
    int property = 0;
};

struct Removal {
    int firstIndex;
    int secondIndex;
    Choice choice;
    int property;
};

// A game on the dealt board that ends with both players at the same score: player 1
// claims one pair of multiples of 5 (2 points) and pairs of equal parity (1 point
// each); player 2 claims pairs of equal parity and discards the one pair of mixed
// parity left over, if any. Player 1 passes at the start as often as player 2 has more
// pairs to take.
struct TiePlan {
    std::vector<Turn> turns;
    int score = 0;
};

TiePlan planTie(const std::array<int, kBoardCards>& numbers) {
    std::vector<int> rest(kBoardCards);
    std::iota(rest.begin(), rest.end(), 0);
    std::vector<int> fives;
    for (int index : rest)
        if (numbers[index] % 5 == 0 && fives.size() < 2) fives.push_back(index);
    EXPECT_EQ(fives.size(), 2u);
    std::vector<int> evens, odds;
    for (int index : rest) {
        if (index == fives[0] || index == fives[1]) continue;
        (numbers[index] % 2 == 0 ? evens : odds).push_back(index);
    }
    std::vector<Removal> parityPairs;
    for (std::size_t i = 0; i + 1 < evens.size(); i += 2)
        parityPairs.push_back({evens[i], evens[i + 1], Choice::Claim, 1});
    for (std::size_t i = 0; i + 1 < odds.size(); i += 2)
        parityPairs.push_back({odds[i], odds[i + 1], Choice::Claim, 2});
    const bool mixedLeft = evens.size() % 2 == 1;
    const int parity = static_cast<int>(parityPairs.size());
    const int secondClaims = (parity + 2 + (mixedLeft ? 1 : 0)) / 2;
    const int firstClaims = parity - secondClaims;

    std::vector<Removal> first{{fives[0], fives[1], Choice::Claim, 7}};
    std::vector<Removal> second;
    if (mixedLeft) second.push_back({evens.back(), odds.back(), Choice::Discard, 0});
    for (int i = 0; i < parity; ++i) (i < firstClaims ? first : second).push_back(parityPairs[i]);

    TiePlan plan;
    plan.score = 2 + firstClaims;
    EXPECT_EQ(plan.score, secondClaims - (mixedLeft ? 1 : 0));
    std::size_t nextFirst = 0, nextSecond = 0;
    auto take = [&](const Removal& r) { plan.turns.push_back({r.firstIndex, r.secondIndex, r.choice, r.property}); };
    // Player 1 passes on the pair player 2 takes next.
    for (std::size_t extra = second.size() - first.size(); extra > 0; --extra) {
        const Removal& r = second[nextSecond++];
        plan.turns.push_back({r.firstIndex, r.secondIndex, Choice::Pass});
        take(r);
    }
    while (nextFirst < first.size()) {
        take(first[nextFirst++]);
        take(second[nextSecond++]);
    }
    EXPECT_EQ(nextSecond, second.size());
    return plan;
}

std::vector<std::string> turnLines(const Turn& turn) {
    std::vector<std::string> lines{clickLine(cardPoint(placeOfIndex(turn.firstIndex))),
                                   clickLine(cardPoint(placeOfIndex(turn.secondIndex)))};
    switch (turn.choice) {
        case Choice::Claim: lines.push_back(clickLine(propertyPoint(turn.property))); break;
        case Choice::Pass: lines.push_back(clickLine(passPoint())); break;
        case Choice::Discard: lines.push_back(clickLine(discardPoint())); break;
    }
    return lines;
}

Point choicePointOf(const Turn& turn) {
    switch (turn.choice) {
        case Choice::Claim: return propertyPoint(turn.property);
        case Choice::Pass: return passPoint();
        case Choice::Discard: break;
    }
    return discardPoint();
}

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(PexesoWholeGame, ATieCongratulatesBothAndEntersBothBestScoresTheNewerBelow) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const auto numbers = boardDealtAt(kClock);
    const TiePlan plan = planTie(numbers);
    const std::string score = std::to_string(plan.score);

    ProgramRun run(folder);
    TestHost& host = run.host();
    run.lines(splitLines(testing::kLogInPupil))
        .line("menu 40022")
        .line(clickLine(buttonPoint(PexesoButton::Settings)))
        .lines({"set 1091 Anna", "set 1092 Boris", "press 1"})
        .line(clickLine(buttonPoint(PexesoButton::NewGame)));
    for (const Turn& turn : plan.turns) {
        std::vector<std::string> lines = turnLines(turn);
        // The pointer rests on the last choice, so the points line shows its points.
        if (&turn == &plan.turns.back()) lines.insert(lines.end() - 1, moveLine(choicePointOf(turn)));
        run.lines(lines);
    }
    run.look("Hry31Gratulacia",
             [](ScriptedDialog& d) {
                 EXPECT_EQ(d.itemText(1106), "Anna");
                 EXPECT_EQ(d.itemText(1107), "Boris");
                 for (int id : {1105, 1108, 1109}) EXPECT_EQ(d.itemText(id), "") << id;
             })
        .line("press 1")
        .look("Hry31PrehladBodov",
              [&](ScriptedDialog& d) {
                  EXPECT_EQ(d.itemText(1106), "Anna");
                  EXPECT_EQ(d.itemText(1108), score);
                  EXPECT_EQ(d.itemText(1107), "Boris");
                  EXPECT_EQ(d.itemText(1109), score);
                  for (int id : {1110, 1111, 1112, 1113, 1114, 1115}) EXPECT_EQ(d.itemText(id), "") << id;
              })
        .line("press 1")
        .probe([&] {
            // The points line is cleared with the end of the game.
            const QImage shown = host.screenImage().copy(toQRect(pexeso_layout::kPointsRect));
            host.invalidate(std::nullopt, false);
            host.flushPaint();
            EXPECT_TRUE(shown == host.screenImage().copy(toQRect(pexeso_layout::kPointsRect)));
        })
        .probe([&] {
            // A fresh board, all face down, that does not react yet.
            int backs = 0;
            for (const auto& entry : host.drawnSinceLastPaint()) backs += entry.find("kartaF") != std::string::npos;
            EXPECT_EQ(backs, kBoardCards);
            EXPECT_EQ(countStartingWith(host.drawnSinceLastPaint(), "bitmap 4 53 bmp/matpex/c"), 0);
            EXPECT_TRUE(placeShows(host, placeOfIndex(plan.turns.back().firstIndex), "bmp/matpex/kartaF.bmp"));
        })
        .line(clickLine(cardPoint({0, 0})))
        .probe([&] { EXPECT_TRUE(placeShows(host, {0, 0}, "bmp/matpex/kartaF.bmp")); })
        .line(clickLine(buttonPoint(PexesoButton::BestScores)))
        .look("Hry31Skore",
              [&](ScriptedDialog& d) {
                  EXPECT_EQ(d.itemText(1084), "Anna");
                  EXPECT_EQ(d.itemText(1085), score);
                  EXPECT_EQ(d.itemText(1086), "Boris");
                  EXPECT_EQ(d.itemText(1087), score);
                  EXPECT_EQ(d.itemText(1088), "Hrac1");
                  EXPECT_EQ(d.itemText(1095), "Hrac8");
              })
        .line("press 1")
        .line(clickLine(buttonPoint(PexesoButton::NewGame)))
        .line(clickLine(cardPoint({0, 0})))
        .probe([&] { EXPECT_TRUE(placeShows(host, {0, 0}, cardFacePicture(numbers[0]))); })
        .line("close");
    EXPECT_EQ(run.run(), 0);

    std::string expected;
    for (int row = 8; row >= 1; --row) expected += "Hrac" + std::to_string(row) + "\n0\n";
    expected += "Boris\n" + score + "\nAnna\n" + score;
    EXPECT_EQ(folder.readFile("DATA/skore.dat"), expected);
}

TEST(PexesoWholeGame, WhenEveryScoreIsNegativeTheDriverShowsOnlyTheScores) {
    WorkDir folder;
    folder.writeDataFilesWithPupil();
    const std::string before = folder.readFile("DATA/skore.dat");
    std::string script = std::string(testing::kLogInPupil) + "menu 40022\n" +
                         clickLine(buttonPoint(PexesoButton::NewGame)) + "\n";
    for (int pair = 0; pair < kBoardCards / 2; ++pair)
        for (const std::string& line : turnLines({2 * pair, 2 * pair + 1, Choice::Discard})) script += line + "\n";
    script += "press 1\nclose\n";
    const auto result = testing::runDrive(folder, script, "--clock " + std::to_string(kClock));
    EXPECT_EQ(result.exitCode, 0);
    const std::string& transcript = result.transcript;
    EXPECT_EQ(transcript.find("Hry31Gratulacia"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("screen 31\ndialog Hry31PrehladBodov\nend Hry31PrehladBodov 1\n"), std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("error"), std::string::npos) << transcript;
    // -33 and -32 do not get into a table of zeros.
    EXPECT_EQ(folder.readFile("DATA/skore.dat"), before);
}

}  // namespace
}  // namespace numira
