// The messages of the two data files, DATA/users.dat and DATA/skore.dat, in one place,
// so that every failure reads the same wherever it happens and for both files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numira {

enum class DataFileProblem {
    CannotOpen,       // missing or unreadable at start; the temporary file cannot be created
    CannotClose,      // writing, syncing or replacing the file failed
    Damaged,          // holds something the program never writes (the line is named)
    NotRegularFile,   // a FIFO, a device or a folder in place of the file
    UntrustedLink,    // a symbolic link that is not followed (see data_path.h)
    TooLarge,         // larger than the program's limit for this file
    Locked,           // another copy of the program kept the lock without progress
    LockUnavailable,  // the lock file cannot be created or opened (read-only folder, no rights)
    LockNotFile,      // the lock `.lock` is a folder or a link
    DiskFull,         // no room left on the disk
    Unstorable,       // a text in memory cannot be stored in the file
};

// While reading the file at start (or re-reading it before a write).
std::string dataFileReadMessage(std::string_view file, DataFileProblem problem, std::size_t line = 0);

// After a failed write. `unsaved` names what stays unsaved ("Nové účty, ... body")
// and is used at shut-down, when nothing will try again; otherwise the message says
// that the data stay in memory and the next write saves them.
std::string dataFileWriteMessage(std::string_view file, DataFileProblem problem, std::string_view unsaved,
                                 bool atShutDown, std::size_t line = 0);

}  // namespace numira
