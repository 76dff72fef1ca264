// Helpers of the teacher's room flows: a folder with three classes and the pupil who
// logs in on this copy, the script lines that reach the overview, and the expected
// transcript lines of its tables.
#pragma once

#include <string>
#include <vector>

#include "support/work_dir.h"
#include "teacher/class_fixture.h"
#include "teacher/teacher_password.h"
#include "users/account_flows.h"
#include "users/password_hash.h"

namespace numira::testing {

inline constexpr const char* kTeacherPassword = "Zborovňa 7";

// The three classes, the pupil jano (6.B, logs in on this copy) and, unless
// `withTeacherPassword` is false, the teacher's password set.
inline void writeClassFolder(const WorkDir& folder, bool withTeacherPassword = true) {
    setPasswordHashCostForTests();
    folder.writeDefaultDataFiles();
    UserList users = threeClasses();
    users.push_front(jano());
    const AccountsFormatResult formatted = formatAccountsFile(users);
    ASSERT_TRUE(formatted.ok());
    folder.writeFile("DATA/users.dat", formatted.bytes);
    if (withTeacherPassword) {
        ASSERT_EQ(writeTeacherPassword(folder.path(), kTeacherPassword), TeacherPasswordWrite::Written);
    }
}

// Logged in as jano, the overview opened with the teacher's password.
inline std::string openOverviewLines() {
    return logInLines("jano", "tajne") + "menu 40024\nset 1201 " + kTeacherPassword + "\npress 1\n";
}

inline std::string rowLine(std::initializer_list<const char*> cells, bool selected = false) {
    std::string line = selected ? "row*" : "row";
    for (const char* cell : cells) line += std::string(" \"") + cell + "\"";
    return line;
}

inline const std::string kOverviewHeadings =
    "table 1212 \"Trieda\" \"Priezvisko\" \"Meno\" \"Prihlasovacie meno\" \"Téma 1\\nz 10\" \"Téma 2\\nz 10\" "
    "\"Téma 3\\nz 12\" \"Téma 4\\nz 12\" \"Téma 5\\nz 10\" \"Spolu\\nz 54\"";
inline const std::string kSummaryHeadings =
    "table 1213 \"Trieda\" \"Žiakov\" \"Téma 1\" \"Téma 2\" \"Téma 3\" \"Téma 4\" \"Téma 5\" \"Spolu\"";

// The transcript lines from `first` to the end of the table that follows it.
inline std::vector<std::string> tableAt(const std::string& transcript, const std::string& first, std::size_t from = 0) {
    std::vector<std::string> lines;
    std::size_t at = ("\n" + transcript).find("\n" + first + "\n", from);
    if (at == std::string::npos) return lines;
    std::size_t begin = at;
    for (;;) {
        const std::size_t end = transcript.find('\n', begin);
        if (end == std::string::npos) break;
        const std::string line = transcript.substr(begin, end - begin);
        if (!lines.empty() && !line.starts_with("row")) break;
        lines.push_back(line);
        begin = end + 1;
    }
    return lines;
}

}  // namespace numira::testing
