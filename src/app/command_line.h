// The program's command line: one table of options, each with its value's name, its
// help line and what it sets. Options that ask for a job without a window (an export,
// the teacher's password) run it and end the program.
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
};

struct CommandLineOption {
    const char* name;       // "--data"
    const char* valueName;  // "DIR"; nullptr for an option without a value
    const char* help;
    void (*apply)(CommandLine& line, std::string_view value);
};

std::span<const CommandLineOption> commandLineOptions();

struct CommandLineParse {
    CommandLine line;
    std::optional<std::string> error;  // what was wrong, for the usage message
};

CommandLineParse parseCommandLine(int argc, const char* const* argv);

// The usage lines, one per option of the table.
std::string commandLineUsage(std::string_view programName);

// True when the line asks for a job without a window.
bool runsWithoutWindow(const CommandLine& line);

}  // namespace numira
