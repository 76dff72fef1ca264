/*
 * Turns the program's arguments into a CommandLine and builds the help and version texts. One
 * table of options drives both: the parser looks each argument up there and lets the entry store
 * its own value, and the usage text prints the same entries. Parsing stops at the first refusal
 * and reports it as text in the result, so nothing is printed or ended here. Rules between options
 * are checked only once all arguments are stored, so their order does not matter.
 */
#include "app/command_line.h"

#include <charconv>

namespace numira {
namespace {

// A refused value leaves line.scale empty, even if an earlier --scale had set it.
std::string setScale(CommandLine& line, std::string_view value) {
    line.scale = parseScale(value);
    if (line.scale) return {};
    return "--scale needs a whole number from " + std::to_string(kMinimumScale) + " to " +
           std::to_string(kMaximumScale);
}

// A null valueName marks an option that takes no value. Each apply function returns an empty
// string when it accepts, otherwise the error text. The order here is the order in the help.
constexpr CommandLineOption kOptions[] = {
    {"--data", "DIR", "the folder that holds DATA/ (default: see below)",
     [](CommandLine& line, std::string_view value) -> std::string {
         if (value.empty()) return "--data needs a folder";
         line.dataDir = std::filesystem::path(value);
         return {};
     }},
    {"--scale", "N", "show the window N times larger (1 to 8; default: the largest that fits)", setScale},
    {"--save-first-screen", "FILE", "start, save the first screen as a PNG picture and end",
     [](CommandLine& line, std::string_view value) -> std::string {
         if (value.empty()) return "--save-first-screen needs a file name";
         line.firstScreenPicture = std::filesystem::path(value);
         return {};
     }},
    {"--set-teacher-password", nullptr, "set the teacher's password (read from the terminal) and end",
     [](CommandLine& line, std::string_view) -> std::string {
         line.setTeacherPassword = true;
         return {};
     }},
    {"--export-csv", "FILE", "write the class overview as CSV and end",
     [](CommandLine& line, std::string_view value) -> std::string {
         line.exportCsv = std::filesystem::path(value);
         return {};
     }},
    {"--export-pdf", "FILE", "write the class overview as PDF and end",
     [](CommandLine& line, std::string_view value) -> std::string {
         line.exportPdf = std::filesystem::path(value);
         return {};
     }},
    {"--class", "CLASS", "export only this class",
     [](CommandLine& line, std::string_view value) -> std::string {
         line.schoolClass = std::string(value);
         return {};
     }},
    {"--help", nullptr, "print this help and end",
     [](CommandLine& line, std::string_view) -> std::string {
         line.help = true;
         return {};
     }},
    {"--version", nullptr, "print the version and end",
     [](CommandLine& line, std::string_view) -> std::string {
         line.version = true;
         return {};
     }},
};

// Names match whole, so a shortened option such as "--ver" is unknown. The pointer refers to the
// static table and stays valid.
const CommandLineOption* findOption(std::string_view name) {
    for (const CommandLineOption& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

std::span<const CommandLineOption> commandLineOptions() { return kOptions; }

std::optional<int> parseScale(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "4x" is caught by the end
    // check; a number too large for int is caught by the error check.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < kMinimumScale || value > kMaximumScale) return std::nullopt;
    return value;
}

CommandLineParse parseCommandLine(int argc, const char* const* argv) {
    CommandLineParse parse;
    for (int at = 1; at < argc; ++at) {
        std::string_view argument = argv[at];
        std::optional<std::string_view> value;
        // Only the first '=' splits, so "--data=a=b" gives the value "a=b". "--data=" gives an
        // empty value, which differs from no value at all.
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
            // The next argument is taken whatever it looks like: "--data --help" names a folder
            // "--help". Advancing at keeps it from being parsed as an option too.
            value = argv[++at];
        } else if (!option->valueName && value) {
            parse.error = std::string(option->name) + " takes no value";
            return parse;
        }
        if (std::string refused = option->apply(parse.line, value.value_or(std::string_view{})); !refused.empty()) {
            parse.error = std::move(refused);
            return parse;
        }
    }
    const CommandLine& line = parse.line;
    // --help, --version and --save-first-screen are not counted, so they may stand beside one of
    // these jobs.
    const int jobs = int(line.setTeacherPassword) + int(line.exportCsv.has_value()) + int(line.exportPdf.has_value());
    if (jobs > 1)
        parse.error = "--set-teacher-password, --export-csv and --export-pdf go one at a time";
    else if (line.schoolClass && !line.exportCsv && !line.exportPdf)
        parse.error = "--class goes with --export-csv or --export-pdf";
    return parse;
}

std::string commandLineUsage(std::string_view programName) {
    std::string usage = "usage: " + std::string(programName) + " [OPTION]...\n";
    usage += "NUMIRA, a teaching program on elementary number theory.\n\n";
    for (const CommandLineOption& option : kOptions) {
        std::string left = std::string("  ") + option.name;
        if (option.valueName) left += std::string(" ") + option.valueName;
        // Only shorter text is padded, because resize would cut a longer one.
        if (left.size() < 28) left.resize(28, ' ');
        usage += left + " " + option.help + "\n";
    }
    usage +=
        "\nThe data folder is --data DIR, else $NUMIRA_HOME, else DataDir= of numira/numira.conf\n"
        "in $XDG_CONFIG_DIRS (default /etc/xdg), else $XDG_DATA_HOME/numira (default\n"
        "~/.local/share/numira). NUMIRA_SCALE=N does what --scale N does.\n";
    return usage;
}

// NUMIRA_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
std::string versionText() { return "numira " NUMIRA_VERSION "\nVýučbový program elementárnej teórie čísel.\n"; }

bool runsWithoutWindow(const CommandLine& line) { return line.setTeacherPassword || line.exportCsv || line.exportPdf; }

}  // namespace numira
