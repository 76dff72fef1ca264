// The reactions of topic 3's lesson and derivation pages, one behaviour per
// page, and what the rows and the behaviours share.
#pragma once

#include "ui/lesson_page.h"

namespace numira {

// The actions of the pages' click words.
inline constexpr int kCheckAnswerAction = 1;  // "Skontroluj"
inline constexpr int kStartAgainAction = 2;   // "Znovu"

extern const LessonBehaviour kIntroQuestionBehaviour;       // screen 23
extern const LessonBehaviour kByFourDerivationBehaviour;    // screen 231
extern const LessonBehaviour kByNineLessonBehaviour;        // screen 23101
extern const LessonBehaviour kByElevenDerivationBehaviour;  // screen 23102
extern const LessonBehaviour kCriteriaQuestionBehaviour;    // screen 23103

// Pages of the second section lead from the third section's button to their
// partner page there (page k of one section belongs with page k of the other),
// not to the section's first page. True when the click was on that button and
// the page was left.
bool leaveToPartnerPage(PageContext& context, int x, int y, ScreenId partner);

}  // namespace numira
