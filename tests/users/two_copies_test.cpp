// Two copies of the program, each its own process, on one DATA/ folder (a classroom on
// a network share): whatever order the log-ins, changes and closes come in, nothing
// either copy wrote is lost.
#include <gtest/gtest.h>

#include <string>

#include "users/account_flows.h"
#include "users/drive_copy.h"

namespace numira {
namespace {

using testing::DriveCopy;
using testing::eva;
using testing::jano;
using testing::logInLines;
using testing::readAccountsOf;
using testing::WorkDir;
using testing::writeAccountsFolder;

constexpr const char* kLoggedIn = "end ULogin 1";
constexpr const char* kAccountsWritten = "write DATA/users.dat";
// Topic 1, exercise 5 answered right (2 points).
constexpr const char* kEarnPoints =
    "click 400 400\nclick 100 100\nclick 150 260\nclick 700 215\nclick 370 80\n"
    "type 1 1\ntype 2 4\ntype 3 2\nclick 570 500\n";
constexpr const char* kRight = "verdict right \"Správne.\"";
constexpr const char* kChangePassword =
    "menu 40004\npress 1069\nset 1078 nove\nset 1079 nove\nset 1080 tajne\npress 1\nkey escape\n";

std::string newAccountLines(const std::string& login, const std::string& password) {
    return "press 1031\nset 1023 Zuzana\nset 1024 Vesel\xC3\xA1\nset 1025 7.C\nset 1026 " + login + "\nset 1027 " +
           password + "\nset 1028 " + password + "\npress 1\n";
}

const UserRecord* find(const UserList& users, const std::string& login) { return findUserByLogin(users, login); }

// Copy A creates an account (written at once) and ends; copy B, started earlier, ends
// later: the account stays, and so do B's points.
TEST(TwoCopies, AnAccountCreatedMeanwhileSurvivesTheOtherCopysClose) {
    WorkDir folder;
    writeAccountsFolder(folder, {eva(), jano()});
    DriveCopy second(folder.path());
    ASSERT_TRUE(second.started());
    second.send(logInLines("eva", "heslo") + kEarnPoints);
    ASSERT_TRUE(second.waitFor(kRight)) << second.transcript();

    DriveCopy first(folder.path());
    first.send(newAccountLines("anna", "kvet"));
    ASSERT_TRUE(first.waitFor(kAccountsWritten)) << first.transcript();
    first.send("press 1081\n");
    EXPECT_EQ(first.finish(), 0) << first.transcript();

    second.send("close\n");
    EXPECT_EQ(second.finish(), 0) << second.transcript();

    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 3u);
    ASSERT_NE(find(users, "anna"), nullptr);
    EXPECT_TRUE(passwordMatches(find(users, "anna")->password, "kvet"));
    ASSERT_NE(find(users, "eva"), nullptr);
    EXPECT_EQ(find(users, "eva")->bestPoints[0], 2);
    ASSERT_NE(find(users, "jano"), nullptr);
}

// A pupil creates an account in one copy and logs in with it at another copy that was
// started before.
TEST(TwoCopies, AnAccountCreatedInAnotherCopyLogsIn) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    DriveCopy waiting(folder.path());
    ASSERT_TRUE(waiting.waitFor("dialog ULogin")) << waiting.transcript();
    DriveCopy creating(folder.path());
    creating.send(newAccountLines("anna", "kvet") + "press 1081\n");
    EXPECT_EQ(creating.finish(), 0) << creating.transcript();
    waiting.send(logInLines("anna", "kvet"));
    EXPECT_TRUE(waiting.waitFor("title \"Numira, v1.0 - Zuzana Veselá, 7.C\"")) << waiting.transcript();
    waiting.send("close\n");
    EXPECT_EQ(waiting.finish(), 0) << waiting.transcript();
    EXPECT_EQ(readAccountsOf(folder).size(), 2u);
}

// Both copies log in as jano; one changes the password, the other earns points; in
// either order of closing, the new password works and the points are kept.
TEST(TwoCopies, APasswordChangeAndPointsOfTheSamePupilBothSurvive) {
    for (const bool passwordCloseFirst : {true, false}) {
        SCOPED_TRACE(passwordCloseFirst ? "password copy closes first" : "points copy closes first");
        WorkDir folder;
        writeAccountsFolder(folder, {eva({1, 0, 0, 0, 0}), jano({0, 3, 0, 0, 0})});
        DriveCopy changing(folder.path());
        DriveCopy earning(folder.path());
        changing.send(logInLines("jano", "tajne"));
        ASSERT_TRUE(changing.waitFor(kLoggedIn)) << changing.transcript();
        earning.send(logInLines("jano", "tajne"));
        ASSERT_TRUE(earning.waitFor(kLoggedIn)) << earning.transcript();
        changing.send(kChangePassword);
        earning.send(kEarnPoints);
        ASSERT_TRUE(earning.waitFor(kRight)) << earning.transcript();

        DriveCopy& firstToClose = passwordCloseFirst ? changing : earning;
        DriveCopy& secondToClose = passwordCloseFirst ? earning : changing;
        firstToClose.send("close\n");
        EXPECT_EQ(firstToClose.finish(), 0) << firstToClose.transcript();
        secondToClose.send("close\n");
        EXPECT_EQ(secondToClose.finish(), 0) << secondToClose.transcript();

        const UserList users = readAccountsOf(folder);
        ASSERT_EQ(users.size(), 2u);
        const UserRecord* pupil = find(users, "jano");
        ASSERT_NE(pupil, nullptr);
        EXPECT_TRUE(passwordMatches(pupil->password, "nove"));
        EXPECT_FALSE(passwordMatches(pupil->password, "tajne"));
        EXPECT_EQ(pupil->bestPoints, (BestPoints{2, 3, 0, 0, 0}));
        ASSERT_NE(find(users, "eva"), nullptr);
        EXPECT_EQ(find(users, "eva")->bestPoints, (BestPoints{1, 0, 0, 0, 0}));
    }
}

// A copy has waited at the log-in dialog since before another copy changed the
// pupil's password: the old password no longer logs in there, the new one does.
TEST(TwoCopies, AWaitingLogInChecksThePasswordTheFileHoldsNow) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    DriveCopy waiting(folder.path());
    ASSERT_TRUE(waiting.waitFor("dialog ULogin")) << waiting.transcript();
    DriveCopy changing(folder.path());
    changing.send(logInLines("jano", "tajne") + kChangePassword + "close\n");
    EXPECT_EQ(changing.finish(), 0) << changing.transcript();

    waiting.send(logInLines("jano", "tajne"));
    ASSERT_TRUE(waiting.waitFor("message \"NUMIRA\" stop \"Prihlasovacie meno alebo heslo nie je zadané správne!\""))
        << waiting.transcript();
    waiting.send(logInLines("jano", "nove"));
    EXPECT_TRUE(waiting.waitFor(kLoggedIn)) << waiting.transcript();
    waiting.send("close\n");
    EXPECT_EQ(waiting.finish(), 0) << waiting.transcript();
    EXPECT_TRUE(passwordMatches(find(readAccountsOf(folder), "jano")->password, "nove"));
}

// Copy A renames a pupil's log-in name and changes the password; copy B, started
// earlier, writes later: the old name does not come back beside the new one, and
// neither does the old plain password.
TEST(TwoCopies, ARenamedAccountDoesNotComeBack) {
    WorkDir folder;
    writeAccountsFolder(folder, {eva(), jano()});
    DriveCopy earlier(folder.path());
    earlier.send(logInLines("eva", "heslo") + kEarnPoints);
    ASSERT_TRUE(earlier.waitFor(kRight)) << earlier.transcript();

    DriveCopy renaming(folder.path());
    renaming.send(logInLines("jano", "tajne") +
                  "menu 40004\npress 1068\nset 1076 janko\nset 1077 tajne\npress 1\n"
                  "press 1069\nset 1078 nove\nset 1079 nove\nset 1080 tajne\npress 1\nkey escape\nclose\n");
    EXPECT_EQ(renaming.finish(), 0) << renaming.transcript();
    earlier.send("close\n");
    EXPECT_EQ(earlier.finish(), 0) << earlier.transcript();

    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(find(users, "jano"), nullptr);
    ASSERT_NE(find(users, "janko"), nullptr);
    EXPECT_TRUE(passwordMatches(find(users, "janko")->password, "nove"));
    EXPECT_EQ(folder.readFile("DATA/users.dat").find("tajne"), std::string::npos);
    ASSERT_NE(find(users, "eva"), nullptr);
    EXPECT_EQ(find(users, "eva")->bestPoints[0], 2);

    DriveCopy later(folder.path());
    later.send(logInLines("jano", "tajne") + "press 1081\n");
    later.finish();
    EXPECT_FALSE(testing::hasLine(later.transcript(), kLoggedIn)) << later.transcript();
}

// Both copies create an account with the same log-in name: the first writer keeps it,
// the second pupil is told, and that copy's later writes leave the account alone.
TEST(TwoCopies, TheSameNewLogInNameStaysWithTheFirstWriter) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    DriveCopy first(folder.path());
    DriveCopy second(folder.path());
    // The second copy reads the file before the first creates the account.
    second.send("set 1029 nikto\n");
    ASSERT_TRUE(second.waitFor("dialog ULogin")) << second.transcript();
    first.send(newAccountLines("zuzka", "prva"));
    ASSERT_TRUE(first.waitFor(kAccountsWritten)) << first.transcript();
    second.send(newAccountLines("zuzka", "druha"));
    ASSERT_TRUE(second.waitFor(
        "message \"NUMIRA\" stop \"Prihlasovacie meno zuzka medzitým použil pre svoj účet iný užívateľ v inej kópii "
        "programu. Nový účet s týmto menom sa preto neuložil; vytvorte si účet s iným prihlasovacím menom.\""))
        << second.transcript();
    second.send(logInLines("jano", "tajne") + kEarnPoints + "close\n");
    EXPECT_EQ(second.finish(), 0) << second.transcript();
    first.send("press 1081\n");
    EXPECT_EQ(first.finish(), 0) << first.transcript();

    const UserList users = readAccountsOf(folder);
    ASSERT_EQ(users.size(), 2u);
    ASSERT_NE(find(users, "zuzka"), nullptr);
    EXPECT_TRUE(passwordMatches(find(users, "zuzka")->password, "prva"));
    EXPECT_EQ(find(users, "zuzka")->bestPoints, (BestPoints{}));
    EXPECT_EQ(find(users, "jano")->bestPoints[0], 2);
}

}  // namespace
}  // namespace numira
