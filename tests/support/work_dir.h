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

private:
    std::filesystem::path m_path;
};

struct DriveResult {
    std::string transcript;
    int exitCode;
};

// Runs build/numira-drive on the folder with the script on standard input.
DriveResult runDrive(const WorkDir& folder, const std::string& script, const std::string& extraArguments = "");

}  // namespace numira::testing
