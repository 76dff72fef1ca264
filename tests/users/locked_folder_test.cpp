// A copy that cannot get the DATA/ lock in time (another copy keeps it) tells the pupil
// and keeps everything for the next write; at shut-down it says what stays unsaved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <iostream>

#include <chrono>
#include <optional>

#include "exercises/results.h"
#include "app/game_sessions.h"
#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "users/account_flows.h"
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

// Tests saving when the accounts file cannot be written, first with the test itself holding the
// folder lock, then with faults of the folder or the disk. Each test reads a prepared DATA/
// folder, logs a pupil in by scripted lines and calls the log-out, shut-down or write directly.
// The outcome is read from the transcript's messages, the exit code and DATA/users.dat. Message
// texts are compared whole, so a change of wording has to be made here as well.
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
    // A held lock is given up after 100 ms, which keeps the tests short. The setting does not
    // belong to the fixture object, so TearDown has to put it back or later tests in the same
    // process would run with it.
    void SetUp() override { setDataLockTimeout(std::chrono::milliseconds(100)); }
    void TearDown() override { setDataLockTimeout(std::chrono::milliseconds(0)); }
};

// The file starts with 1 point in the first place and must end with 2: the right answer given in
// the session survives a refused write.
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
        // The lock lasts as long as this object. The closing brace of the block releases it, which
        // is what lets the shut-down below write.
        std::optional<DataFolderLock> other = DataFolderLock::acquire(folder.path() / "DATA");
        ASSERT_TRUE(other.has_value());
        // Queued before the log-out, because logOut opens the log-in dialog again and that dialog
        // takes its input from these lines.
        parts.lines(logInLines("jano", "tajne"));
        logOut(parts.program, parts.host, true);
        EXPECT_FALSE(parts.host.quitting());
        // The refused writes do not stop the log-out: both messages come, scores first, and then
        // the next log-in dialog.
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
    // Declared in the test's own scope, so the lock is still held during the whole shut-down.
    std::optional<DataFolderLock> other = DataFolderLock::acquire(folder.path() / "DATA");
    ASSERT_TRUE(other.has_value());
    shutDown(parts.program, parts.host);
    EXPECT_EQ(parts.host.exitCode(), 1);
    EXPECT_EQ(countLines(parts.transcript.str(), kScoresLockedAtShutDown), 1) << parts.transcript.str();
    EXPECT_EQ(countLines(parts.transcript.str(), kLockedAtShutDown), 1) << parts.transcript.str();
}

// The DATA/ folder made unwritable for everybody (root included): immutable where the
// file system allows it, else read-only for its owner. False when neither works here.
bool makeUnwritable(const std::filesystem::path& folder, bool on) {
    // Mode bits do not stop root from writing, so they serve other users only; root goes on to the
    // immutable flag below.
    if (::geteuid() != 0) return ::chmod(folder.c_str(), on ? 0555 : 0755) == 0;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    // The present flags are read first so that just the immutable bit changes. If reading fails,
    // the && below skips the setting, because flags would not hold the folder's real state.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// The reason completes a sentence in the middle of the message, so it must bring its own full
// stop.
std::string unsavedAccounts(const std::string& what) {
    return "message \"NUMIRA\" stop \"Súbor DATA/users.dat sa nedá uložiť, lebo " + what +
           " Údaje zostávajú v pamäti a program ich zapíše pri ďalšom ukladaní.\"";
}

// A lock that cannot be made, a lock that is no file and a full disk are each told as
// what they are, never as another copy writing; the points stay for the next write.
TEST(DataFolderFaults, AreToldAsWhatTheyAre) {
    struct Case {
        const char* what;
        // Called with true to make the fault and with false to take it away again.
        std::function<bool(const std::filesystem::path& data, bool on)> fault;  // false: cannot be made here
        std::string message;
    };
    const Case cases[] = {
        {"a read-only folder", makeUnwritable,
         unsavedAccounts("v jeho priečinku sa nedá vytvoriť ani otvoriť zámok .lock (priečinok je len na čítanie "
                         "alebo doň program nemá právo zapisovať).")},
        {"a folder named .lock",
         [](const std::filesystem::path& data, bool on) {
             if (on)
                 std::filesystem::create_directory(data / ".lock");
             else
                 std::filesystem::remove(data / ".lock");
             return true;
         },
         unsavedAccounts("zámok .lock v jeho priečinku nie je obyčajný súbor (je to priečinok alebo odkaz).")},
        {"a link named .lock",
         [](const std::filesystem::path& data, bool on) {
             // The link leads to an existing regular file, so the refusal must come from looking
             // at the link itself and not at its target.
             if (on)
                 std::filesystem::create_symlink(data / "users.dat", data / ".lock");
             else
                 std::filesystem::remove(data / ".lock");
             return true;
         },
         unsavedAccounts("zámok .lock v jeho priečinku nie je obyčajný súbor (je to priečinok alebo odkaz).")},
        {"a full disk",
         [](const std::filesystem::path&, bool on) {
             if (on) {
                 // No disk is filled: the hook makes the atomic write report ENOSPC.
                 setAtomicWriteFault([](const std::filesystem::path&) { return ENOSPC; });
             } else {
                 setAtomicWriteFault(nullptr);
             }
             return true;
         },
         unsavedAccounts("na disku nie je dosť miesta.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        const std::filesystem::path data = folder.path() / "DATA";
        ProgramParts parts(folder);
        ASSERT_TRUE(readAccounts(parts.program, parts.host));
        parts.lines(logInLines("jano", "tajne"));
        runLoginDialog(parts.program, parts.host);
        parts.program.users.current.bestPoints[0] = 4;
        const std::string before = folder.readFile("DATA/users.dat");
        // A fault that this system cannot produce leaves the case out instead of failing it.
        if (!c.fault(data, true)) {
            std::cout << "skipped: " << c.what << " cannot be made here\n";
            continue;
        }
        EXPECT_EQ(writeAccounts(parts.program, parts.host), AccountsSave::Failed);
        // Taken away before the checks that follow, so that a failed one cannot leave the folder
        // unwritable or the write fault set for later tests.
        ASSERT_TRUE(c.fault(data, false));
        EXPECT_TRUE(testing::hasLine(parts.transcript.str(), c.message)) << parts.transcript.str();
        EXPECT_EQ(folder.readFile("DATA/users.dat"), before);
        // Nothing is entered again between the two writes; the 4 points come from memory alone.
        EXPECT_EQ(writeAccounts(parts.program, parts.host), AccountsSave::Written);
        EXPECT_EQ(readAccountsOf(folder)[0].bestPoints[0], 4);
    }
}

}  // namespace
}  // namespace numira
