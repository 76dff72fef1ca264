// The feedback texts of checked answers, padded with blanks: ten on each side for the
// exercise sets and most typed answers, fifteen for several lesson pages.
#pragma once

namespace numira {

inline constexpr const char* kRightFeedback = "          Správne.          ";
inline constexpr const char* kWrongFeedback = "          Nesprávne.          ";
inline constexpr const char* kRightFeedbackWide = "               Správne               ";
inline constexpr const char* kWrongFeedbackWide = "               Nesprávne               ";

}  // namespace numira
