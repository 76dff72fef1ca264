/*
 * Gives a test its own temporary folder and runs numira-drive in it. The constructor makes the
 * folder with DATA/, tests fill it through the write methods, and the destructor deletes it all.
 * runDrive saves the script in the same folder, runs the driver to its end and returns its output
 * with the exit code, after which the files can be read back.
 */
#include "support/work_dir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace numira::testing {

WorkDir::WorkDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numira-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    std::filesystem::create_directories(m_path / "DATA");
#ifdef NUMIRA_BMP_DIR
    std::filesystem::create_directory_symlink(NUMIRA_BMP_DIR, m_path / "bmp");
#endif
}

WorkDir::~WorkDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void WorkDir::writeFile(const std::string& relativePath, const std::string& bytes) const {
    std::filesystem::create_directories((m_path / relativePath).parent_path());
    std::ofstream(m_path / relativePath, std::ios::binary) << bytes;
}

std::string WorkDir::readFile(const std::string& relativePath) const {
    std::ifstream in(m_path / relativePath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool WorkDir::exists(const std::string& relativePath) const { return std::filesystem::exists(m_path / relativePath); }

void WorkDir::writeDefaultDataFiles() const {
    writeFile("DATA/users.dat", "");
    std::string scores;
    // Writes Hrac10 down to Hrac1, each followed by a line with 0; the last 0 has no newline.
    for (int row = 10; row >= 1; --row) scores += "Hrac" + std::to_string(row) + "\n0" + (row > 1 ? "\n" : "");
    writeFile("DATA/skore.dat", scores);
}

void WorkDir::writeDataFilesWithPupil() const {
    writeDefaultDataFiles();
    writeFile("DATA/users.dat", "J\xE1n\nNov\xE1k\n6.B\njano\ntajne\n0\n0\n0\n0\n0");
}

DriveResult runDrive(const WorkDir& folder, const std::string& script, const std::string& extraArguments) {
    const std::filesystem::path scriptFile = folder.path() / "script.txt";
    std::ofstream(scriptFile) << script;
    const std::string command = std::string(NUMIRA_DRIVE) + " --workdir '" + folder.path().string() + "' " +
                                extraArguments + " '" + scriptFile.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot start numira-drive");
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    // The exit code is -1 when the shell did not exit normally.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace numira::testing
