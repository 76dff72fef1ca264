// Two copies of the program, each its own process, play the memory game on one DATA/
// folder: the best results of both games end up in DATA/skore.dat, whichever copy
// closes first.
#include <gtest/gtest.h>

#include <string>

#include "games/memory/best_score_file.h"
#include "games/memory/tie_game_plan.h"
#include "users/drive_copy.h"

namespace numira {
namespace {

using namespace pexesotest;
using pexeso_layout::PexesoButton;

// Log-in, the game with two named players and a tie, and the two end-of-game dialogs.
std::string gameLines(const std::string& first, const std::string& second, const TiePlan& plan) {
    std::string script = std::string(testing::kLogInPupil) + "menu 40022\n" +
                         clickLine(buttonPoint(PexesoButton::Settings)) + "\nset 1091 " + first + "\nset 1092 " +
                         second + "\npress 1\n" + clickLine(buttonPoint(PexesoButton::NewGame)) + "\n";
    for (const Turn& turn : plan.turns)
        for (const std::string& line : turnLines(turn)) script += line + "\n";
    return script + "press 1\npress 1\n";
}

TEST(TwoCopiesScores, BothGamesResultsAreKept) {
    const TiePlan plan = planTie(boardDealtAt(kClock));
    const std::string score = std::to_string(plan.score);
    for (const bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst ? "first copy closes first" : "second copy closes first");
        WorkDir folder;
        folder.writeDataFilesWithPupil();
        testing::DriveCopy first(folder.path(), kClock);
        testing::DriveCopy second(folder.path(), kClock);
        first.send(gameLines("Anna", "Boris", plan));
        second.send(gameLines("Cyril", "Dana", plan));
        ASSERT_TRUE(first.waitFor("end Hry31PrehladBodov 1")) << first.transcript();
        ASSERT_TRUE(second.waitFor("end Hry31PrehladBodov 1")) << second.transcript();

        testing::DriveCopy& closing = firstClosesFirst ? first : second;
        testing::DriveCopy& later = firstClosesFirst ? second : first;
        closing.send("close\n");
        EXPECT_EQ(closing.finish(), 0) << closing.transcript();
        later.send("close\n");
        EXPECT_EQ(later.finish(), 0) << later.transcript();

        const BestScoreReadResult read = readBestScoreFile(folder.path() / "DATA/skore.dat");
        ASSERT_TRUE(read.ok());
        for (const char* name : {"Anna", "Boris", "Cyril", "Dana"}) {
            bool found = false;
            for (const BestScoreEntry& entry : read.table) found = found || (entry.name == name && entry.score == plan.score);
            EXPECT_TRUE(found) << name << " with " << score;
        }
        EXPECT_EQ(read.table[0].name, "Hrac6");  // the four lowest rows made room
    }
}

}  // namespace
}  // namespace numira
