/*
 * Picks the folder that holds the program's data and makes it ready for use. The inputs are
 * gathered first, then chooseDataFolder applies its rules in order of precedence and records which
 * one won. prepareDataFolder needs that source, because it decides whether a missing folder may be
 * created. Preparation stops at the first problem and returns it as a value, which
 * dataFolderMessage turns into text for the user.
 */
#include "launch/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "games/memory/best_score_file.h"
#include "platform/new_data_file.h"

namespace numira {
namespace {

namespace fs = std::filesystem;

// Folds an empty text into nullopt, so a variable set to "" falls through to the next rule just
// like an unset one.
std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return text;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// Resolves against the current directory and tidies "." and ".." by text alone, without following
// links: "../x/./y" seen from /home/a becomes /home/x/y. If resolving fails, the folder is kept as
// given, only tidied.
fs::path absoluteFolder(const fs::path& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    return (error ? folder : absolute).lexically_normal();
}

std::string systemReason(int error) { return std::strerror(error); }

// Creates `path` with `contents` unless a file of that name exists, with the sharing
// of its folder (private 0600, or 0660 and the group of a set-group-id class folder).
DataFolderPreparation createDataFileIfMissing(const fs::path& path, std::string_view contents) {
    // A file that already exists counts as success, which lets preparation run at every start.
    // DiskFull carries no error number of its own, so ENOSPC supplies the wording.
    switch (createDataFile(path, contents)) {
        case CreateDataFileResult::Created:
        case CreateDataFileResult::Exists: return {};
        case CreateDataFileResult::DiskFull: return {DataFolderProblem::CannotCreate, path, systemReason(ENOSPC)};
        case CreateDataFileResult::Failed: break;
    }
    return {DataFolderProblem::CannotCreate, path, {}};
}

// Every write of a data file puts a temporary file into DATA/ first; try one. (The
// permission bits alone do not tell: a read-only file system, or root.)
DataFolderPreparation checkTakesNewFiles(const fs::path& data) {
    // mkstemp replaces the X characters in place, so the path must be a writable string;
    // afterwards the same buffer names the file to unlink.
    std::string probe = (data / ".write-check.XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return {DataFolderProblem::NotWritable, data, systemReason(errno)};
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

// The first three rules use the named folder itself, while the last two append a subfolder. With
// HOME=/home/a alone the result is /home/a/.local/share/numira; adding NUMIRA_HOME=/srv/n makes it
// /srv/n.
std::optional<DataFolderChoice> chooseDataFolder(const DataFolderInputs& inputs) {
    if (inputs.commandLine && !inputs.commandLine->empty())
        return DataFolderChoice{absoluteFolder(*inputs.commandLine), DataFolderSource::CommandLine};
    if (const auto home = nonEmpty(inputs.numiraHome))
        return DataFolderChoice{absoluteFolder(*home), DataFolderSource::NumiraHome};
    if (const auto shared = nonEmpty(inputs.settingsDataDir))
        return DataFolderChoice{absoluteFolder(*shared), DataFolderSource::SystemSettings};
    // A relative $XDG_DATA_HOME is invalid and ignored.
    if (const auto xdg = nonEmpty(inputs.xdgDataHome); xdg && fs::path(*xdg).is_absolute())
        return DataFolderChoice{(fs::path(*xdg) / "numira").lexically_normal(), DataFolderSource::XdgDataHome};
    if (const auto home = nonEmpty(inputs.home))
        return DataFolderChoice{(fs::path(*home) / ".local/share/numira").lexically_normal(), DataFolderSource::Home};
    return std::nullopt;
}

DataFolderInputs dataFolderInputsFromEnvironment(std::optional<fs::path> commandLine,
                                                 std::optional<std::string> settingsDataDir) {
    // The order must match the fields of DataFolderInputs. Four of them share one type, so swapped
    // values would still compile and only change which rule wins.
    return {std::move(commandLine), environment("NUMIRA_HOME"), std::move(settingsDataDir),
            environment("XDG_DATA_HOME"), environment("HOME")};
}

DataFolderPreparation prepareDataFolder(const DataFolderChoice& choice) {
    std::error_code error;
    if (choice.source == DataFolderSource::SystemSettings) {
        // The error code overload does not throw; a folder that cannot be examined also yields
        // false and is reported as Missing.
        if (!fs::is_directory(choice.folder, error)) return {DataFolderProblem::Missing, choice.folder, {}};
    } else {
        // Creates missing parents too, and a folder that is already there is no error.
        fs::create_directories(choice.folder, error);
        if (error) return {DataFolderProblem::CannotCreate, choice.folder, error.message()};
    }
    const fs::path data = choice.folder / "DATA";
    fs::create_directory(data, error);
    if (error) return {DataFolderProblem::CannotCreate, data, error.message()};
    // Catches a plain file named DATA in case create_directory did not report it as an error.
    if (!fs::is_directory(data, error)) return {DataFolderProblem::CannotCreate, data, "not a folder"};

    // Tested before the data files are created, so a folder that takes no files is reported as
    // NotWritable instead of as a failure to create users.dat.
    if (DataFolderPreparation writable = checkTakesNewFiles(data); !writable.ok()) return writable;
    if (DataFolderPreparation users = createDataFileIfMissing(data / "users.dat", ""); !users.ok()) return users;
    // If this fails, users.dat stays in place; the next start finds it existing and tries only
    // this file again.
    if (DataFolderPreparation scores = createDataFileIfMissing(data / "skore.dat", defaultBestScoreFileContents());
        !scores.ok())
        return scores;
    return {};
}

std::string dataFolderMessage(const DataFolderPreparation& preparation) {
    std::string text;
    switch (preparation.problem) {
        case DataFolderProblem::None: return {};
        case DataFolderProblem::Missing: text = "Priečinok s údajmi neexistuje: "; break;
        case DataFolderProblem::CannotCreate: text = "Priečinok alebo súbor s údajmi sa nedá vytvoriť: "; break;
        case DataFolderProblem::NotWritable: text = "Do priečinka s údajmi sa nedá zapisovať: "; break;
    }
    text += preparation.where.string();
    // The reason goes on a second line in brackets and is left out when empty, as for a Missing
    // folder or a creation failure of unknown cause.
    if (!preparation.reason.empty()) text += "\n(" + preparation.reason + ")";
    return text;
}

}  // namespace numira
