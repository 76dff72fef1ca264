// Where the program keeps DATA/: chosen from the command line, the environment and the
// system-wide settings file, then prepared on first start (the folder, DATA/ and its
// two files, never overwriting what is there).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace numira {

// Where the choice came from, first rule first.
enum class DataFolderSource {
    CommandLine,     // --data DIR
    NumiraHome,      // $NUMIRA_HOME
    SystemSettings,  // DataDir= of the system-wide settings file
    XdgDataHome,     // $XDG_DATA_HOME/numira
    Home,            // ~/.local/share/numira
};

// The values the rules look at; an empty text counts as unset.
struct DataFolderInputs {
    std::optional<std::filesystem::path> commandLine;
    std::optional<std::string> numiraHome;
    std::optional<std::string> settingsDataDir;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

struct DataFolderChoice {
    std::filesystem::path folder;  // absolute
    DataFolderSource source = DataFolderSource::Home;
};

// The first rule that gives a folder; nullopt when none does (no HOME either).
std::optional<DataFolderChoice> chooseDataFolder(const DataFolderInputs& inputs);

// The environment's values ($NUMIRA_HOME, $XDG_DATA_HOME, $HOME) with the given command
// line and settings values.
DataFolderInputs dataFolderInputsFromEnvironment(std::optional<std::filesystem::path> commandLine,
                                                 std::optional<std::string> settingsDataDir);

enum class DataFolderProblem {
    None,
    Missing,       // the settings file names a folder that does not exist (a share not mounted)
    CannotCreate,  // the folder, DATA/ or a data file could not be created
    NotWritable,   // DATA/ takes no new files
};

struct DataFolderPreparation {
    DataFolderProblem problem = DataFolderProblem::None;
    std::filesystem::path where;  // the folder or file the problem is about
    std::string reason;           // the system's words, may be empty

    bool ok() const { return problem == DataFolderProblem::None; }
};

// Creates what is missing: the folder (not one the settings file names: an admin's
// share must be there) and DATA/; checks that DATA/ takes new files, as every write of
// a data file needs; creates an empty DATA/users.dat and DATA/skore.dat with the
// cleared best-score table, both with the folder's sharing (0600, or 0660 and the
// folder's group in a set-group-id class folder). Existing files are left as they are.
DataFolderPreparation prepareDataFolder(const DataFolderChoice& choice);

// When no rule gives a folder.
inline constexpr const char* kNoDataFolderMessage =
    "Priečinok s údajmi sa nedá určiť (chýba premenná prostredia HOME).";

// The message the user sees, naming the folder.
std::string dataFolderMessage(const DataFolderPreparation& preparation);

}  // namespace numira
