// Helpers of the account flow tests: working folders with given accounts, a whole
// program run in this process on the scripted host with looks into the open dialog
// between script lines, and checks on transcripts.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>

#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/atomic_file.h"
#include "app/lifecycle.h"
#include "app/program.h"
#include "platform/scripted/scripted_dialog.h"
#include "platform/scripted/test_host.h"
#include "support/dialog_steps.h"
#include "support/work_dir.h"
#include "users/accounts_file.h"
#include "users/password_hash.h"

namespace numira::testing {

// An account as older files hold it: the password in the clear.
inline UserRecord legacyAccount(std::string name, std::string surname, std::string schoolClass, std::string login,
                                std::string password, BestPoints points = {}) {
    return {std::move(name), std::move(surname), std::move(schoolClass), std::move(login), std::move(password), points};
}

inline UserRecord jano(BestPoints points = {}) { return legacyAccount("Ján", "Novák", "6.B", "jano", "tajne", points); }
inline UserRecord eva(BestPoints points = {}) { return legacyAccount("Eva", "Malá", "5.A", "eva", "heslo", points); }

// DATA/users.dat with `accounts` (head first, as the program writes them) and the
// default DATA/skore.dat.
inline void writeAccountsFolder(const WorkDir& folder, std::initializer_list<UserRecord> accounts) {
    folder.writeDefaultDataFiles();
    const AccountsFormatResult formatted = formatAccountsFile(UserList(accounts));
    ASSERT_TRUE(formatted.ok());
    folder.writeFile("DATA/users.dat", formatted.bytes);
}

inline UserList readAccountsOf(const WorkDir& folder) {
    AccountsReadResult read = readAccountsFile(folder.path() / "DATA/users.dat");
    EXPECT_TRUE(read.ok());
    return read.users;
}

inline std::string logInLines(std::string_view login, std::string_view password) {
    return "set 1029 " + std::string(login) + "\nset 1030 " + std::string(password) + "\npress 1\n";
}

// Each line of `expected` is a whole line of `transcript`, in this order.
inline ::testing::AssertionResult linesInOrder(const std::string& transcript,
                                               std::initializer_list<std::string> expected) {
    const std::string text = "\n" + transcript;
    std::size_t from = 0;
    for (const std::string& line : expected) {
        const std::size_t at = text.find("\n" + line + "\n", from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "missing (in order) \"" << line << "\" in:\n" << transcript;
        from = at + 1 + line.size();
    }
    return ::testing::AssertionSuccess();
}

inline bool hasLine(const std::string& transcript, const std::string& line) {
    return ("\n" + transcript).find("\n" + line + "\n") != std::string::npos;
}

inline int countLines(const std::string& transcript, const std::string& line) {
    int count = 0;
    std::istringstream in(transcript);
    for (std::string got; std::getline(in, got);) count += got == line;
    return count;
}

// Script lines and looks at the open dialog for the program's run.
using ScriptSteps = numira::testing::DialogSteps;

// The whole program (runNumira) on the scripted host in this process.
class ProgramRun : public ScriptSteps {
public:
    explicit ProgramRun(const WorkDir& folder) : m_host(TestHostOptions(folder.path()), m_transcript) {
        setPasswordHashCostForTests();
        attach(m_host);
    }

    int run() {
        int exitCode = 0;
        try {
            exitCode = runNumira(m_host);
        } catch (const ScriptEnded&) {
            exitCode = m_host.quitting() ? m_host.exitCode() : 0;
        }
        expectAllDone(transcript());
        return exitCode;
    }

    std::string transcript() const { return m_transcript.str(); }

private:
    std::ostringstream m_transcript;
    TestHost m_host;
};

// The pieces of the program without runNumira: a Program and a scripted host on the
// folder, the accounts read, so that a test can set the program's state directly.
struct ProgramParts : ScriptSteps {
    explicit ProgramParts(const WorkDir& folder) : host(TestHostOptions(folder.path()), transcript) {
        setPasswordHashCostForTests();
        attach(host);
    }
    std::ostringstream transcript;
    TestHost host;
    Program program;
};

// Makes every write of DATA/<fileName> fail while it lives, with `error` (EIO: a
// failure of any kind, ENOSPC: a full disk).
class FailingWrites {
public:
    explicit FailingWrites(std::string fileName, int error = EIO) {
        // The temporary file beside the data file is named "." + its name + a suffix.
        setAtomicWriteFault([prefix = "." + fileName + ".", error](const std::filesystem::path& temporary) {
            return temporary.filename().string().starts_with(prefix) ? error : 0;
        });
    }
    ~FailingWrites() { setAtomicWriteFault(nullptr); }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace numira::testing
