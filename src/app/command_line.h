// The program's command line: one table of options, each with its value's name, its
// help line and what it sets. Options that ask for a job without a window (an export,
// the teacher's password) run it and end the program; --help and --version print and end.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace numira {

struct CommandLine {
    std::optional<std::filesystem::path> dataDir;  // the folder holding DATA/
    bool setTeacherPassword = false;
    std::optional<std::filesystem::path> exportCsv;
    std::optional<std::filesystem::path> exportPdf;
    std::optional<std::string> schoolClass;  // exports of one class only
    std::optional<int> scale;                // the window's scale factor
    // Start, save the first screen as a PNG picture and end.
    std::optional<std::filesystem::path> firstScreenPicture;
    bool help = false;
    bool version = false;
};

struct CommandLineOption {
    const char* name;       // "--data"
    const char* valueName;  // "DIR"; nullptr for an option without a value
    const char* help;
    // Stores the option; returns what is wrong with the value (empty when nothing).
    std::string (*apply)(CommandLine& line, std::string_view value);
};

std::span<const CommandLineOption> commandLineOptions();

struct CommandLineParse {
    CommandLine line;
    std::optional<std::string> error;  // what was wrong, for the usage message
};

CommandLineParse parseCommandLine(int argc, const char* const* argv);

// The usage lines, one per option of the table, and where the data folder is.
std::string commandLineUsage(std::string_view programName);
// "numira 1.0" and what the program is.
std::string versionText();

// True when the line asks for a job without a window.
bool runsWithoutWindow(const CommandLine& line);

// Scale factors the window can be shown at.
inline constexpr int kMinimumScale = 1;
inline constexpr int kMaximumScale = 8;
// A scale factor written as digits in the allowed range; nullopt otherwise.
std::optional<int> parseScale(std::string_view text);

}  // namespace numira
