// Texts every room shows in the same words: the window title and the captions of
// message boxes.
#pragma once

namespace numira {

inline constexpr const char* kProgramTitle = "Numira, v1.0";
inline constexpr const char* kMessageCaption = "NUMIRA";

}  // namespace numira
