#include "teacher/accounts_snapshot.h"

#include "platform/data_path.h"
#include "platform/file_lock.h"

namespace numira {

AccountsSnapshot readAccountsSnapshot(const std::filesystem::path& workDir) {
    const std::filesystem::path path = workDir / kAccountsFilePath;
    const DataFileLocation location = locateDataFile(path);
    const std::optional<DataFolderLock> lock =
        DataFolderLock::acquire((location.trusted ? location.file : path).parent_path());
    if (!lock) {
        // A missing folder or file is reported as such, not as another copy's lock.
        std::error_code error;
        if (!std::filesystem::exists(path, error)) return {false, readAccountsFile(path)};
        return {true, {}};
    }
    return {false, readAccountsFile(path)};
}

}  // namespace numira
