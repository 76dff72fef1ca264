/*
 * Runs each job from start to end and turns its outcome into an exit code. The exports share one
 * path: read the accounts, build the overview, check the class filter, and only then write the
 * file. A failed read or an unknown class therefore ends the job before the output file is
 * touched. The password job likewise makes its checks before it writes.
 */
#include "teacher/command_jobs.h"

#include <algorithm>

#include "platform/atomic_file.h"
#include "teacher/accounts_snapshot.h"
#include "teacher/class_overview.h"
#include "teacher/class_report.h"
#include "teacher/overview_csv.h"
#include "teacher/teacher_messages.h"

namespace numira {

int setTeacherPasswordJob(const std::filesystem::path& workDir, const SecretReader& readSecret,
                          std::ostream& messages) {
    // Both prompts come before the checks, so an empty password is reported only after the
    // confirmation has been entered too. If the input ends at either prompt, the stored password
    // stays as it was.
    const std::optional<std::string> password = readSecret("Nové heslo učiteľa: ");
    if (!password) return 1;
    const std::optional<std::string> confirmation = readSecret("Potvrďte heslo učiteľa: ");
    if (!confirmation) return 1;
    if (password->empty()) {
        messages << kTeacherPasswordEmpty << '\n';
        return 1;
    }
    if (*password != *confirmation) {
        messages << kTeacherPasswordsDiffer << '\n';
        return 1;
    }
    const TeacherPasswordWrite written = writeTeacherPassword(workDir, *password);
    if (written != TeacherPasswordWrite::Written) {
        messages << teacherPasswordWriteMessage(written) << '\n';
        return 1;
    }
    messages << kTeacherPasswordSet << '\n';
    return 0;
}

namespace {

// The accounts under the lock and the overview of them; nullopt (message written) when
// the file cannot be read or nobody has the class.
std::optional<ClassOverview> overviewForExport(const std::filesystem::path& workDir,
                                               const std::optional<std::string>& schoolClass, std::ostream& messages) {
    const AccountsSnapshot snapshot = readAccountsSnapshot(workDir);
    if (!snapshot.ok()) {
        messages << snapshotMessage(snapshot) << '\n';
        return std::nullopt;
    }
    ClassOverview overview = buildClassOverview(snapshot.read.users);
    // The filter must equal a class name exactly: "5.a" does not find "5.A". Without a filter
    // there is nothing to check, and an overview with no classes passes.
    if (schoolClass &&
        std::find(overview.classes.begin(), overview.classes.end(), *schoolClass) == overview.classes.end()) {
        messages << unknownClassMessage(*schoolClass) << '\n';
        return std::nullopt;
    }
    return overview;
}

}  // namespace

int exportPdfJob(const std::filesystem::path& workDir, const std::filesystem::path& file,
                 const std::optional<std::string>& schoolClass, std::int64_t clockSeconds,
                 PrintDocumentFactory openDocument, std::ostream& messages) {
    const std::optional<ClassOverview> overview = overviewForExport(workDir, schoolClass, messages);
    if (!overview) return 1;
    if (!writeClassReport(file, *overview, schoolClass, clockSeconds, openDocument)) {
        messages << exportWriteMessage(file.string()) << '\n';
        return 1;
    }
    return 0;
}

// Makes the same checks as overviewForExport in its own body, so a change to the checks there has
// to be made here as well.
int exportCsvJob(const std::filesystem::path& workDir, const std::filesystem::path& file,
                 const std::optional<std::string>& schoolClass, std::ostream& messages) {
    const AccountsSnapshot snapshot = readAccountsSnapshot(workDir);
    if (!snapshot.ok()) {
        messages << snapshotMessage(snapshot) << '\n';
        return 1;
    }
    const ClassOverview overview = buildClassOverview(snapshot.read.users);
    if (schoolClass &&
        std::find(overview.classes.begin(), overview.classes.end(), *schoolClass) == overview.classes.end()) {
        messages << unknownClassMessage(*schoolClass) << '\n';
        return 1;
    }
    // The whole text is built in memory first. Pupils come grouped by class, and within a class by
    // surname, first name and log-in name.
    const std::string csv = overviewCsv(overview, overviewOrder(overview, OverviewColumn::SchoolClass, schoolClass));
    if (writeFileAtomically(file, csv) != AtomicWriteResult::Written) {
        messages << exportWriteMessage(file.string()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace numira
