// Where a data file really is, and whether its symbolic links may be followed.
//
// A link in the data folder is followed only where nobody else can plant or change it:
// the folder holding the link is owned by the user running the program and writable by
// that owner alone, the link belongs to that user, and so does the file at the end of
// the chain. Anything else (a link in a folder a class group can write, a link or a
// target of another user, a link to nothing) refuses the file, so that a pupil cannot
// make another user's copy of the program write into that user's files. A location is
// shared by making DATA/ itself (or its parent) the shared folder or a link to it.
#pragma once

#include <filesystem>

namespace numira {

struct DataFileLocation {
    // The path itself when it is no link, else the end of its chain of links (relative
    // links are taken from their link's folder); empty when `trusted` is false.
    std::filesystem::path file;
    bool trusted = true;
};

DataFileLocation locateDataFile(const std::filesystem::path& path);

}  // namespace numira
