// The feedback texts of checked answers, padded with blanks: ten on each side for the
// exercise sets and most typed answers, fifteen for several lesson pages; and the
// message a verdict of the answer checks shows.
#pragma once

#include "platform/dialog.h"
#include "ui/answer_check.h"

namespace numira {

inline constexpr const char* kRightFeedback = "          Správne.          ";
inline constexpr const char* kWrongFeedback = "          Nesprávne.          ";
inline constexpr const char* kRightFeedbackWide = "               Správne               ";
inline constexpr const char* kWrongFeedbackWide = "               Nesprávne               ";

// A near miss says what form is asked, as information: the pupil may correct it.
inline const char* verdictText(const AnswerVerdict& verdict) {
    switch (verdict.kind) {
        case VerdictKind::Right: return kRightFeedback;
        case VerdictKind::Near: return verdict.nearText;
        case VerdictKind::Wrong: return kWrongFeedback;
    }
    return kWrongFeedback;
}
inline MessageIcon verdictIcon(const AnswerVerdict& verdict) {
    return verdict.kind == VerdictKind::Wrong ? MessageIcon::Stop : MessageIcon::Information;
}

}  // namespace numira
