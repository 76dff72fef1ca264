// Texts every room shows in the same words: the window title and the captions of
// message boxes.
#pragma once

namespace numira {

// NUMIRA_VERSION is the build's version (the project's, in CMakeLists.txt).
inline constexpr const char* kProgramTitle = "Numira, v" NUMIRA_VERSION;
inline constexpr const char* kMessageCaption = "NUMIRA";

// Exit codes: a failure must not be reported as success.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitDataFileError = 1;

}  // namespace numira
