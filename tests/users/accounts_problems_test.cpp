// The one reading of a refused accounts file: every reader error as the data files'
// messages name it and as a locked write reports it.
#include "users/accounts_problems.h"

#include <gtest/gtest.h>

namespace numira {
namespace {

struct Case {
    AccountsReadError error;
    DataFileProblem problem;
    AccountsSyncStatus writeRefusal;
};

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
    {AccountsReadError::DamagedPasswordHash, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
    {AccountsReadError::DuplicateLogin, DataFileProblem::Damaged, AccountsSyncStatus::FileDamaged},
};

TEST(AccountsProblems, EveryReaderErrorHasItsMessageAndItsWriteRefusal) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        EXPECT_EQ(accountsReadProblem(c.error), c.problem);
        EXPECT_EQ(accountsWriteRefusal(c.error), c.writeRefusal);
        const AccountsReadProblem problem{c.error, c.problem == DataFileProblem::Damaged ? 41u : 0u};
        EXPECT_EQ(accountsReadMessage(problem), dataFileReadMessage("DATA/users.dat", c.problem, problem.line));
    }
}

}  // namespace
}  // namespace numira
