// The command line's option table, and the teacher's password set from the terminal.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"
#include "support/work_dir.h"
#include "teacher/program_run.h"
#include "teacher/teacher_password.h"

namespace numira {
namespace {

// Argument lists are parsed in memory, while setting the teacher's password is tried on the real
// program with typed input. The helper puts a program name in front, because parseCommandLine gets
// its arguments as main does, with the name at index 0. The vector is taken by value, so the
// caller's list stays unchanged.
CommandLineParse parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "numira");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, OptionsWithAndWithoutValues) {
    // Covers both ways to give a value: as the next argument and after "=".
    const CommandLineParse exports = parse({"--data", "/srv/trieda", "--export-csv=out.csv", "--class", "5.A"});
    // The message is evaluated only when the assertion fails, that is, when error holds a value to
    // dereference.
    ASSERT_FALSE(exports.error) << *exports.error;
    EXPECT_EQ(exports.line.dataDir, std::filesystem::path("/srv/trieda"));
    EXPECT_EQ(exports.line.exportCsv, std::filesystem::path("out.csv"));
    EXPECT_EQ(exports.line.schoolClass, "5.A");
    EXPECT_TRUE(runsWithoutWindow(exports.line));

    const CommandLineParse window = parse({"--data", "d"});
    ASSERT_FALSE(window.error);
    EXPECT_FALSE(runsWithoutWindow(window.line));
    EXPECT_TRUE(parse({"--set-teacher-password"}).line.setTeacherPassword);
}

TEST(CommandLine, RefusedLines) {
    // In order: an unknown option, a missing value, a value for an option that takes none, two
    // exports at once, a class without an export, and an argument that belongs to no option.
    const std::vector<std::vector<const char*>> cases = {
        {"--nonsense"},
        {"--data"},
        {"--set-teacher-password=x"},
        {"--export-csv", "a.csv", "--export-pdf", "a.pdf"},
        {"--class", "5.A"},
        {"stray"},
    };
    for (const auto& arguments : cases) EXPECT_TRUE(parse(arguments).error.has_value()) << arguments[0];
}

TEST(CommandLine, TheUsageNamesEveryOption) {
    const std::string usage = commandLineUsage("numira");
    // Goes through the option table itself, so an option added there but left out of the usage
    // text fails here.
    for (const CommandLineOption& option : commandLineOptions())
        EXPECT_NE(usage.find(option.name), std::string::npos) << option.name;
}

TEST(SetTeacherPasswordCommand, TypedTwiceItIsSetOtherwiseNothingChanges) {
    testing::WorkDir folder;
    folder.writeDefaultDataFiles();
    const std::string data = "--data " + testing::shellQuoted(folder.path().string()) + " --set-teacher-password";

    // The four runs share one folder and their order matters: the first two must leave no password
    // file, so they come before the run that creates it.
    testing::ProgramOutcome run = testing::runProgram(data, folder.path(), "prve\ndruhe\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("Heslo a jeho potvrdenie sa nezhodujú."), std::string::npos) << run.errors;
    EXPECT_FALSE(folder.exists("DATA/ucitel.dat"));

    // The two entries agree but are empty, and an empty password is refused.
    run = testing::runProgram(data, folder.path(), "\n\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(folder.exists("DATA/ucitel.dat"));

    run = testing::runProgram(data, folder.path(), "Zborovňa\nZborovňa\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(teacherPasswordMatches(readTeacherPassword(folder.path()), "Zborovňa"));

    // Input ends before the confirmation; the password set by the previous run must still match.
    run = testing::runProgram(data, folder.path(), "iba raz\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(teacherPasswordMatches(readTeacherPassword(folder.path()), "Zborovňa"));
}

}  // namespace
}  // namespace numira
