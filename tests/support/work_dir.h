// A fresh working directory per test: DATA/ with the given files and bmp/ pointing at
// the generated pictures. Removed again at the end of the test.
#pragma once

#include <filesystem>
#include <string>

namespace numira::testing {

class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    void writeFile(const std::string& relativePath, const std::string& bytes) const;
    std::string readFile(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const;
    // DATA/users.dat empty and DATA/skore.dat with the default table.
    void writeDefaultDataFiles() const;
    // The default files with one account (Ján Novák, 6.B, log-in "jano", password
    // "tajne" stored in the clear as older files hold it).
    void writeDataFilesWithPupil() const;

private:
    std::filesystem::path m_path;
};

// Script lines that log the pupil of writeDataFilesWithPupil in.
inline constexpr const char* kLogInPupil = "set 1029 jano\nset 1030 tajne\npress 1\n";

struct DriveResult {
    std::string transcript;
    int exitCode;
};

// Runs build/numira-drive on the folder with the script on standard input.
DriveResult runDrive(const WorkDir& folder, const std::string& script, const std::string& extraArguments = "");

}  // namespace numira::testing
