// Runs the real program (build/numira) with arguments and standard input, for its
// jobs without a window.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace numira::testing {

struct ProgramOutcome {
    int exitCode = -1;
    std::string errors;  // standard error
};

inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// `command` is run by the shell; its standard error is kept.
inline ProgramOutcome runShell(const std::string& command, const std::filesystem::path& scratch) {
    const std::filesystem::path errors = scratch / "stderr.txt";
    const int status = std::system((command + " 2>" + shellQuoted(errors.string())).c_str());
    ProgramOutcome run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readWholeFile(errors);
    return run;
}

inline ProgramOutcome runProgram(const std::string& arguments, const std::filesystem::path& scratch,
                                 const std::string& input = "") {
    const std::filesystem::path inputFile = scratch / "stdin.txt";
    std::ofstream(inputFile, std::ios::binary) << input;
    return runShell("QT_QPA_PLATFORM=offscreen " + shellQuoted(NUMIRA_PROGRAM) + " " + arguments + " <" +
                        shellQuoted(inputFile.string()),
                    scratch);
}

}  // namespace numira::testing
