// The teacher's room's messages about DATA/users.dat: the same as the log-in's (a link
// that is not followed is no damaged file there either).
#include "teacher/teacher_messages.h"

#include <gtest/gtest.h>

#include "platform/data_file_messages.h"

namespace numira {
namespace {

// The teacher's room says what the log-in says: a link that is not followed is no
// damaged file there either.
TEST(TeacherMessages, TheAccountsFileIsNamedAsTheLogInNamesIt) {
    struct Case {
        AccountsReadProblem read;
        DataFileProblem said;
    };
    const Case cases[] = {
        {{AccountsReadError::OpenFailed, 0}, DataFileProblem::CannotOpen},
        {{AccountsReadError::ReadFailed, 0}, DataFileProblem::CannotOpen},
        {{AccountsReadError::NotRegularFile, 0}, DataFileProblem::NotRegularFile},
        {{AccountsReadError::UntrustedLink, 0}, DataFileProblem::UntrustedLink},
        {{AccountsReadError::TooLarge, 0}, DataFileProblem::TooLarge},
        {{AccountsReadError::BadNumber, 7}, DataFileProblem::Damaged},
        {{AccountsReadError::DuplicateLogin, 21}, DataFileProblem::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.read.error));
        AccountsSnapshot snapshot;
        snapshot.read.problem = c.read;
        EXPECT_EQ(snapshotMessage(snapshot), dataFileReadMessage("DATA/users.dat", c.said, c.read.line));
    }
}

}  // namespace
}  // namespace numira
