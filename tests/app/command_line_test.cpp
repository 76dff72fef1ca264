// The command line's window options: --data, --scale, --save-first-screen, --help, --version.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace numira {
namespace {

// Puts a program name in front, because parseCommandLine takes a count and an array in the manner
// of main's argc and argv, and the tests list only what follows the name. The vector comes in by
// value, so the insertion changes a copy and the constant rows of kCases stay as written.
CommandLineParse parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "numira");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// One command line and its expected outcome. The four fields after understood are compared only
// when it is true, so a refused row leaves them empty.
struct WindowOptionCase {
    const char* name;
    std::vector<const char*> arguments;
    bool understood;
    std::optional<std::filesystem::path> dataDir;
    std::optional<int> scale;
    bool help;
    bool version;
};

// The rows cover both spellings of a value, "--data DIR" and "--data=DIR", and the edges of the
// scale: 8 passes, 0 and 9 fail, and "2x" fails although it begins with a valid digit.
const WindowOptionCase kCases[] = {
    {"nothing runs the program", {}, true, {}, {}, false, false},
    {"--help", {"--help"}, true, {}, {}, true, false},
    {"--version", {"--version"}, true, {}, {}, false, true},
    {"--data takes the next argument", {"--data", "/srv/trieda"}, true, "/srv/trieda", {}, false, false},
    {"--data=DIR", {"--data=/srv/trieda"}, true, "/srv/trieda", {}, false, false},
    {"the last --data counts", {"--data", "a", "--data", "b"}, true, "b", {}, false, false},
    {"--scale 2", {"--scale", "2"}, true, {}, 2, false, false},
    {"--scale=3 with --data", {"--scale=3", "--data", "x"}, true, "x", 3, false, false},
    {"--scale 8 is the largest", {"--scale", "8"}, true, {}, 8, false, false},
    {"--scale 0 is refused", {"--scale", "0"}, false, {}, {}, false, false},
    {"--scale 9 is refused", {"--scale", "9"}, false, {}, {}, false, false},
    {"--scale 2x is refused", {"--scale", "2x"}, false, {}, {}, false, false},
    {"--scale -2 is refused", {"--scale", "-2"}, false, {}, {}, false, false},
    {"--scale with nothing after it", {"--scale"}, false, {}, {}, false, false},
    {"--data= with an empty folder", {"--data="}, false, {}, {}, false, false},
    {"a single-dash option", {"-h"}, false, {}, {}, false, false},
    {"a value given to --help", {"--help=yes"}, false, {}, {}, false, false},
    {"an option's prefix is not the option", {"--dat", "x"}, false, {}, {}, false, false},
};

TEST(CommandLine, WindowOptions) {
    for (const WindowOptionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const CommandLineParse result = parse(c.arguments);
        // An empty error means the line was understood. For "--scale 9" understood is false, so an
        // error has to be present; when an unexpected one appears, its text is printed.
        EXPECT_EQ(!result.error, c.understood) << result.error.value_or("");
        if (!c.understood) continue;
        EXPECT_EQ(result.line.dataDir, c.dataDir);
        EXPECT_EQ(result.line.scale, c.scale);
        EXPECT_EQ(result.line.help, c.help);
        EXPECT_EQ(result.line.version, c.version);
        // None of the understood rows may count as a run without a window, not even --help and
        // --version.
        EXPECT_FALSE(runsWithoutWindow(result.line));
    }
}

TEST(CommandLine, FirstScreenPicture) {
    EXPECT_EQ(parse({"--save-first-screen", "a.png"}).line.firstScreenPicture, std::filesystem::path("a.png"));
    EXPECT_TRUE(parse({"--save-first-screen"}).error);
}

TEST(CommandLine, UsageShowsValuesAndWhereTheDataFolderIs) {
    const std::string usage = commandLineUsage("numira");
    // Walks commandLineOptions() instead of a list of its own, so an option added there is checked
    // here without a change to the test. The usage must show name and valueName with exactly one
    // blank between them; a null valueName means the name stands alone.
    for (const CommandLineOption& option : commandLineOptions()) {
        SCOPED_TRACE(option.name);
        std::string shown = option.name;
        if (option.valueName) shown += std::string(" ") + option.valueName;
        EXPECT_NE(usage.find(shown), std::string::npos);
        EXPECT_NE(usage.find(option.help), std::string::npos);
    }
    for (const char* rule : {"$NUMIRA_HOME", "DataDir=", "$XDG_DATA_HOME/numira", "~/.local/share/numira"})
        EXPECT_NE(usage.find(rule), std::string::npos) << rule;
}

// rfind from position 0 can match only at the very start, so this is a prefix test. The line break
// after 1.0 belongs to it: a longer number such as 1.0.1 would fail.
TEST(CommandLine, VersionMatchesTheAboutBox) { EXPECT_EQ(versionText().rfind("numira 1.0\n", 0), 0u); }

}  // namespace
}  // namespace numira
