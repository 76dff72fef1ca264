#include "app/command_line.h"

namespace numira {
namespace {

constexpr CommandLineOption kOptions[] = {
    {"--data", "DIR", "the folder that holds DATA/ (default: the current folder)",
     [](CommandLine& line, std::string_view value) { line.dataDir = std::filesystem::path(value); }},
    {"--set-teacher-password", nullptr, "set the teacher's password (read from the terminal) and end",
     [](CommandLine& line, std::string_view) { line.setTeacherPassword = true; }},
    {"--export-csv", "FILE", "write the class overview as CSV and end",
     [](CommandLine& line, std::string_view value) { line.exportCsv = std::filesystem::path(value); }},
    {"--export-pdf", "FILE", "write the class overview as PDF and end",
     [](CommandLine& line, std::string_view value) { line.exportPdf = std::filesystem::path(value); }},
    {"--class", "CLASS", "export only this class",
     [](CommandLine& line, std::string_view value) { line.schoolClass = std::string(value); }},
};

const CommandLineOption* findOption(std::string_view name) {
    for (const CommandLineOption& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

std::span<const CommandLineOption> commandLineOptions() { return kOptions; }

CommandLineParse parseCommandLine(int argc, const char* const* argv) {
    CommandLineParse parse;
    for (int at = 1; at < argc; ++at) {
        std::string_view argument = argv[at];
        std::optional<std::string_view> value;
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const CommandLineOption* option = findOption(argument);
        if (!option) {
            parse.error = "unknown option " + std::string(argument);
            return parse;
        }
        if (option->valueName && !value) {
            if (at + 1 >= argc) {
                parse.error = std::string(option->name) + " needs " + option->valueName;
                return parse;
            }
            value = argv[++at];
        } else if (!option->valueName && value) {
            parse.error = std::string(option->name) + " takes no value";
            return parse;
        }
        option->apply(parse.line, value.value_or(std::string_view{}));
    }
    const CommandLine& line = parse.line;
    const int jobs = int(line.setTeacherPassword) + int(line.exportCsv.has_value()) + int(line.exportPdf.has_value());
    if (jobs > 1)
        parse.error = "--set-teacher-password, --export-csv and --export-pdf go one at a time";
    else if (line.schoolClass && !line.exportCsv && !line.exportPdf)
        parse.error = "--class goes with --export-csv or --export-pdf";
    return parse;
}

std::string commandLineUsage(std::string_view programName) {
    std::string usage = "usage: " + std::string(programName) + " [OPTION]...\n";
    for (const CommandLineOption& option : kOptions) {
        std::string left = std::string("  ") + option.name;
        if (option.valueName) left += std::string(" ") + option.valueName;
        if (left.size() < 28) left.resize(28, ' ');
        usage += left + " " + option.help + "\n";
    }
    return usage;
}

bool runsWithoutWindow(const CommandLine& line) { return line.setTeacherPassword || line.exportCsv || line.exportPdf; }

}  // namespace numira
