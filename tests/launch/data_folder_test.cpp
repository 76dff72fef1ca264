/*
 * Checks the two steps that settle where the program keeps its data. chooseDataFolder turns the
 * possible inputs into one folder and the source it came from; prepareDataFolder then takes that
 * choice to the disk, where it makes what is missing or reports a problem and the path concerned.
 * The source travels with the folder because it changes the outcome: a missing folder is created
 * for some sources and refused for the settings file. dataFolderMessage puts a result into words.
 * The tests that touch the disk each work in their own scratch folder.
 */
#include "launch/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "games/memory/best_score_file.h"
#include "support/work_dir.h"

namespace numira {
namespace {

namespace fs = std::filesystem;

struct PrecedenceCase {
    const char* name;
    DataFolderInputs inputs;
    fs::path expected;
    DataFolderSource source;
};

TEST(DataFolder, EachRuleTakesEffectInItsOrder) {
    // The values stand in order of precedence: command line, NUMIRA_HOME, settings file,
    // XDG_DATA_HOME, HOME. With all five set, the first row shows that the command line beats the
    // other four.
    const DataFolderInputs all{fs::path("/cmd"), "/numira-home", "/srv/trieda", "/xdg", "/home/ziak"};
    // The next rows drop one more value from the front each time, so the winner is the first one
    // left. Only the last two sources get a suffix: /xdg becomes /xdg/numira and /home/ziak
    // becomes /home/ziak/.local/share/numira. In the normalising row the double slash collapses,
    // "." goes and "a/.." cancels out, which leaves /srv/trieda/ with its final slash.
    const PrecedenceCase cases[] = {
        {"--data wins over everything", all, "/cmd", DataFolderSource::CommandLine},
        {"NUMIRA_HOME wins over the settings file",
         {{}, "/numira-home", "/srv/trieda", "/xdg", "/home/ziak"},
         "/numira-home",
         DataFolderSource::NumiraHome},
        {"the settings file wins over XDG_DATA_HOME",
         {{}, {}, "/srv/trieda", "/xdg", "/home/ziak"},
         "/srv/trieda",
         DataFolderSource::SystemSettings},
        {"XDG_DATA_HOME wins over HOME",
         {{}, {}, {}, "/xdg", "/home/ziak"},
         "/xdg/numira",
         DataFolderSource::XdgDataHome},
        {"HOME last", {{}, {}, {}, {}, "/home/ziak"}, "/home/ziak/.local/share/numira", DataFolderSource::Home},
        {"empty values count as unset",
         {{}, "", "", "", "/home/ziak"},
         "/home/ziak/.local/share/numira",
         DataFolderSource::Home},
        {"a relative XDG_DATA_HOME is ignored",
         {{}, {}, {}, "xdg", "/home/ziak"},
         "/home/ziak/.local/share/numira",
         DataFolderSource::Home},
        {"folders are normalised",
         {fs::path("/srv//trieda/./a/../"), {}, {}, {}, {}},
         "/srv/trieda/",
         DataFolderSource::CommandLine},
    };
    for (const PrecedenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DataFolderChoice> choice = chooseDataFolder(c.inputs);
        ASSERT_TRUE(choice);
        // Paths compare element by element and a final slash counts as an element, so /srv/trieda
        // would not match /srv/trieda/.
        EXPECT_EQ(choice->folder, c.expected);
        EXPECT_EQ(choice->source, c.source);
    }
    // With no input at all there is no choice, not some default folder.
    EXPECT_FALSE(chooseDataFolder({}));
}

TEST(DataFolder, ARelativeFolderIsTakenFromTheCurrentDirectory) {
    const std::optional<DataFolderChoice> choice = chooseDataFolder({fs::path("trieda"), {}, {}, {}, {}});
    ASSERT_TRUE(choice);
    // The expected path is worked out from the directory the test runs in. lexically_normal works
    // on the text alone, so the folder need not exist.
    EXPECT_EQ(choice->folder, (fs::current_path() / "trieda").lexically_normal());
}

// Gives an empty string for a missing file as well as for an empty one, so the mode check further
// down is what shows that users.dat exists.
std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(DataFolder, FirstStartCreatesTheFolderAndTheTwoFilesOwnerOnly) {
    testing::WorkDir scratch;
    // None of the three levels exists yet, so the parents have to be created too.
    const fs::path folder = scratch.path() / "a" / "b" / "numira";
    const DataFolderPreparation prepared = prepareDataFolder({folder, DataFolderSource::XdgDataHome});
    ASSERT_TRUE(prepared.ok()) << dataFolderMessage(prepared);
    EXPECT_EQ(readAll(folder / "DATA/users.dat"), "");
    EXPECT_EQ(readAll(folder / "DATA/skore.dat"), defaultBestScoreFileContents());
    EXPECT_TRUE(readBestScoreFile(folder / "DATA/skore.dat").ok());
    for (const char* file : {"DATA/users.dat", "DATA/skore.dat"}) {
        SCOPED_TRACE(file);
        // The comparison is exact: a single group or other bit would fail it. A missing file has
        // no permission bits and fails as well.
        EXPECT_EQ(fs::status(folder / file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    // Nothing else is left in DATA/ but the lock (the write check removes its file).
    for (const auto& entry : fs::directory_iterator(folder / "DATA")) {
        const std::string name = entry.path().filename().string();
        // The lock file may be there but need not be.
        EXPECT_TRUE(name == "users.dat" || name == "skore.dat" || name == ".lock") << name;
    }
}

TEST(DataFolder, AClassFolderGivesNewFilesItsGroup) {
    testing::WorkDir scratch;
    const fs::path data = scratch.path() / "DATA";
    fs::create_directories(data);
    // A user id of -1 leaves the owner alone. The group is set before the mode because chmod by an
    // ordinary user drops the setgid bit when the folder's group is not one of the caller's.
    ASSERT_EQ(::chown(data.c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
    ASSERT_EQ(::chmod(data.c_str(), 02770), 0);
    ASSERT_TRUE(prepareDataFolder({scratch.path(), DataFolderSource::SystemSettings}).ok());
    for (const char* file : {"DATA/users.dat", "DATA/skore.dat"}) {
        SCOPED_TRACE(file);
        struct stat status {};
        ASSERT_EQ(::stat((scratch.path() / file).c_str(), &status), 0);
        // The group may read and write here, unlike the 0600 of a first start in a private folder.
        // The mask 07777 also covers the setuid, setgid and sticky bits, so none of them may be
        // set.
        EXPECT_EQ(status.st_mode & 07777, 0660u);
        EXPECT_EQ(status.st_gid, ::getegid());
    }
}

TEST(DataFolder, ASecondStartKeepsWhatIsThere) {
    testing::WorkDir scratch;
    scratch.writeFile("DATA/users.dat", "Ján\nNovák\n");
    // The text differs from the default scores, and the mode 0640 set next differs from both 0600
    // and 0660 given to new files, so a rewrite or a mode reset would show.
    scratch.writeFile("DATA/skore.dat", "mine");
    ::chmod((scratch.path() / "DATA/skore.dat").c_str(), 0640);
    for (DataFolderSource source : {DataFolderSource::CommandLine, DataFolderSource::SystemSettings}) {
        ASSERT_TRUE(prepareDataFolder({scratch.path(), source}).ok());
        EXPECT_EQ(scratch.readFile("DATA/users.dat"), "Ján\nNovák\n");
        EXPECT_EQ(scratch.readFile("DATA/skore.dat"), "mine");
        EXPECT_EQ(fs::status(scratch.path() / "DATA/skore.dat").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
}

TEST(DataFolder, OnlyOneFileMissingIsCreatedAlone) {
    testing::WorkDir scratch;
    scratch.writeFile("DATA/users.dat", "x");
    ASSERT_TRUE(prepareDataFolder({scratch.path(), DataFolderSource::NumiraHome}).ok());
    EXPECT_EQ(scratch.readFile("DATA/users.dat"), "x");
    EXPECT_EQ(scratch.readFile("DATA/skore.dat"), defaultBestScoreFileContents());
}

TEST(DataFolder, ProblemsNameTheFolder) {
    testing::WorkDir scratch;
    scratch.writeFile("plain-file", "x");
    scratch.writeFile("has-file/DATA", "x");
    struct ProblemCase {
        const char* name;
        DataFolderChoice choice;
        DataFolderProblem problem;
        // The path at fault: the chosen folder itself in the first two rows, its DATA in the
        // third.
        fs::path where;
    };
    const ProblemCase cases[] = {
        {"the settings file's folder is not created",
         {scratch.path() / "share", DataFolderSource::SystemSettings},
         DataFolderProblem::Missing,
         scratch.path() / "share"},
        {"a folder under a file cannot be created",
         {scratch.path() / "plain-file/numira", DataFolderSource::CommandLine},
         DataFolderProblem::CannotCreate,
         scratch.path() / "plain-file/numira"},
        {"DATA that is a file",
         {scratch.path() / "has-file", DataFolderSource::NumiraHome},
         DataFolderProblem::CannotCreate,
         scratch.path() / "has-file/DATA"},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFolderPreparation prepared = prepareDataFolder(c.choice);
        EXPECT_EQ(prepared.problem, c.problem);
        EXPECT_EQ(prepared.where, c.where);
        EXPECT_NE(dataFolderMessage(prepared).find(c.where.string()), std::string::npos);
    }
    // The refusal must not have created the folder on the way.
    EXPECT_FALSE(fs::exists(scratch.path() / "share"));
}

TEST(DataFolder, AReadOnlyDataFolderIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; tests/launch/start_test.sh covers it";
    testing::WorkDir scratch;
    scratch.writeDefaultDataFiles();
    ::chmod((scratch.path() / "DATA").c_str(), 0555);
    // The result is kept and the mode put back before any check, because files cannot be deleted
    // from a folder with mode 0555.
    const DataFolderPreparation prepared = prepareDataFolder({scratch.path(), DataFolderSource::SystemSettings});
    ::chmod((scratch.path() / "DATA").c_str(), 0755);
    EXPECT_EQ(prepared.problem, DataFolderProblem::NotWritable);
    EXPECT_EQ(prepared.where, scratch.path() / "DATA");
}

}  // namespace
}  // namespace numira
