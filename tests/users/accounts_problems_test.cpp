// The one reading of a refused accounts file: every reader error as the data files'
// messages name it and as a locked write reports it, and the lock's and the writer's
// failures as the locked writes report them.
#include "users/accounts_problems.h"

#include <gtest/gtest.h>

namespace numira {
namespace {

// One row of the table below: a reader error, how the data files' messages name it, and the status
// a locked write reports for it.
struct Case {
    AccountsReadError error;
    DataFileProblem problem;
    AccountsSyncStatus readRefusal;
};

// Several errors share a reading: a failed read counts as a file that cannot be opened, and the
// six errors about the content all read as damage. The table is written by hand, so a new reader
// error is tested only once it has a row here.
constexpr Case kCases[] = {
    {AccountsReadError::OpenFailed, DataFileProblem::CannotOpen, AccountsSyncStatus::OpenFailed},
    {AccountsReadError::ReadFailed, DataFileProblem::CannotOpen, AccountsSyncStatus::OpenFailed},
    {AccountsReadError::NotRegularFile, DataFileProblem::NotRegularFile, AccountsSyncStatus::NotRegularFile},
    {AccountsReadError::UntrustedLink, DataFileProblem::UntrustedLink, AccountsSyncStatus::UntrustedLink},
    {AccountsReadError::TooLarge, DataFileProblem::TooLarge, AccountsSyncStatus::TooLarge},
    {AccountsReadError::RecordCutShort, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
    {AccountsReadError::BadNumber, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
    {AccountsReadError::UndefinedByte, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
    {AccountsReadError::CarriageReturnInText, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
    {AccountsReadError::ControlCharacter, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
    {AccountsReadError::DuplicateLogin, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
};

TEST(AccountsProblems, EveryReaderErrorHasItsMessageAndItsWriteRefusal) {
    for (const Case& c : kCases) {
        // The expectations sit in a loop, so the error's number is what tells which row failed.
        SCOPED_TRACE(static_cast<int>(c.error));
        EXPECT_EQ(accountsReadProblem(c.error), c.problem);
        EXPECT_EQ(accountsReadRefusal(c.error), c.readRefusal);
        const AccountsReadProblem problem{c.error, c.problem == DataFileProblem::Damaged ? 41u : 0u};
        EXPECT_EQ(accountsReadMessage(problem), dataFileReadMessage("DATA/users.dat", c.problem, problem.line));
    }
}

TEST(AccountsProblems, LockAndWriteFailuresAsTheLockedWritesReportThem) {
    struct LockCase {
        LockFailure failure;
        std::optional<AccountsSyncStatus> refusal;
    };
    // An empty optional means there is nothing to refuse, so None is the one lock result that lets
    // a write go on.
    const LockCase locks[] = {{LockFailure::None, std::nullopt},
                              {LockFailure::Busy, AccountsSyncStatus::Locked},
                              {LockFailure::CannotCreate, AccountsSyncStatus::LockUnavailable},
                              {LockFailure::NotAFile, AccountsSyncStatus::LockNotFile}};
    for (const LockCase& c : locks) EXPECT_EQ(accountsLockRefusal(c.failure), c.refusal) << static_cast<int>(c.failure);
    struct WriteCase {
        AccountsWriteStatus status;
        std::optional<AccountsSyncStatus> refusal;
    };
    // A failed rename is reported as a failed write, and a refused link gets the same status as a
    // link the reader refuses. Written alone has no refusal.
    const WriteCase writes[] = {{AccountsWriteStatus::Written, std::nullopt},
                                {AccountsWriteStatus::TextRefused, AccountsSyncStatus::TextRefused},
                                {AccountsWriteStatus::OpenFailed, AccountsSyncStatus::OpenFailed},
                                {AccountsWriteStatus::LinkRefused, AccountsSyncStatus::UntrustedLink},
                                {AccountsWriteStatus::DiskFull, AccountsSyncStatus::DiskFull},
                                {AccountsWriteStatus::WriteFailed, AccountsSyncStatus::WriteFailed},
                                {AccountsWriteStatus::RenameFailed, AccountsSyncStatus::WriteFailed}};
    for (const WriteCase& c : writes)
        EXPECT_EQ(accountsWriteRefusal(c.status), c.refusal) << static_cast<int>(c.status);
}

}  // namespace
}  // namespace numira
