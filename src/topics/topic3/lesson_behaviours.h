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
extern const LessonBehaviour kByElevenDerivationBehaviour;  // screen 23102
extern const LessonBehaviour kCriteriaQuestionBehaviour;    // screen 23103

}  // namespace numira
