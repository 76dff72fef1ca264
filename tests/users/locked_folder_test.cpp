// A copy that cannot get the DATA/ lock in time (another copy keeps it) tells the pupil
// and keeps everything for the next write; at shut-down it says what stays unsaved.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "exercises/results.h"
#include "app/game_sessions.h"
#include "platform/file_lock.h"
#include "users/account_flows.h"
#include "app/account_sessions.h"
#include "app/account_sessions.h"

namespace numira {
namespace {

using testing::countLines;
using testing::jano;
using testing::linesInOrder;
using testing::logInLines;
using testing::ProgramParts;
using testing::readAccountsOf;
using testing::WorkDir;
using testing::writeAccountsFolder;

constexpr const char* kLockedLater =
    "message \"NUMIRA\" stop \"Súbor DATA/users.dat práve zapisuje iná kópia programu. Údaje zostávajú v pamäti a "
    "program ich zapíše pri ďalšom ukladaní.\"";
constexpr const char* kScoresLockedLater =
    "message \"NUMIRA\" stop \"Súbor DATA/skore.dat práve zapisuje iná kópia programu. Údaje zostávajú v pamäti a "
    "program ich zapíše pri ďalšom ukladaní.\"";
constexpr const char* kLockedAtShutDown =
    "message \"NUMIRA\" stop \"Súbor DATA/users.dat práve zapisuje iná kópia programu. Nové účty, zmeny účtov a body "
    "žiakov sa preto neuložili.\"";
constexpr const char* kScoresLockedAtShutDown =
    "message \"NUMIRA\" stop \"Súbor DATA/skore.dat práve zapisuje iná kópia programu. Najlepšie výsledky hry sa preto "
    "neuložili.\"";

class LockedFolder : public ::testing::Test {
protected:
    void SetUp() override { setDataLockTimeout(std::chrono::milliseconds(100)); }
    void TearDown() override { setDataLockTimeout(std::chrono::milliseconds(0)); }
};

TEST_F(LockedFolder, LogOutKeepsThePointsUntilTheLockIsFree) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano({1, 0, 0, 0, 0})});
    const std::string before = folder.readFile("DATA/users.dat");
    ProgramParts parts(folder);
    ASSERT_TRUE(readAccounts(parts.program, parts.host));
    ASSERT_TRUE(pexesoResetWithBestScores(parts.program, parts.host));
    parts.lines(logInLines("jano", "tajne"));
    runLoginDialog(parts.program, parts.host);
    ExerciseSlot& slot = parts.program.exercises.results.slot(1, 1);
    slot = applySlotEvent(slot, SlotEvent::Right).slot;
    {
        std::optional<DataFolderLock> other = DataFolderLock::acquire(folder.path() / "DATA");
        ASSERT_TRUE(other.has_value());
        parts.lines(logInLines("jano", "tajne"));
        logOut(parts.program, parts.host, true);
        EXPECT_FALSE(parts.host.quitting());
        EXPECT_TRUE(linesInOrder(parts.transcript.str(), {kScoresLockedLater, kLockedLater, "dialog ULogin"}));
        EXPECT_EQ(folder.readFile("DATA/users.dat"), before);
    }
    shutDown(parts.program, parts.host);
    EXPECT_EQ(parts.host.exitCode(), 0);
    EXPECT_EQ(readAccountsOf(folder)[0].bestPoints, (BestPoints{2, 0, 0, 0, 0}));
}

TEST_F(LockedFolder, ShutDownSaysWhatStaysUnsavedAndEndsWithCode1) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    ProgramParts parts(folder);
    ASSERT_TRUE(readAccounts(parts.program, parts.host));
    ASSERT_TRUE(pexesoResetWithBestScores(parts.program, parts.host));
    parts.lines(logInLines("jano", "tajne"));
    runLoginDialog(parts.program, parts.host);
    std::optional<DataFolderLock> other = DataFolderLock::acquire(folder.path() / "DATA");
    ASSERT_TRUE(other.has_value());
    shutDown(parts.program, parts.host);
    EXPECT_EQ(parts.host.exitCode(), 1);
    EXPECT_EQ(countLines(parts.transcript.str(), kScoresLockedAtShutDown), 1) << parts.transcript.str();
    EXPECT_EQ(countLines(parts.transcript.str(), kLockedAtShutDown), 1) << parts.transcript.str();
}

}  // namespace
}  // namespace numira
