// The reactions of topic 3's lesson and derivation pages, one behaviour per
// page, and what the rows and the behaviours share.
#pragma once

#include <array>

#include "topics/topic3/topic3.h"

namespace numira {

// The actions of the pages' click words.
inline constexpr int kCheckAnswerAction = 1;  // "Skontroluj"
inline constexpr int kStartAgainAction = 2;   // "Znovu"

extern constinit const Topic3Behaviour kIntroQuestionBehaviour;       // screen 23
extern constinit const Topic3Behaviour kByFourDerivationBehaviour;    // screen 231
extern constinit const Topic3Behaviour kByElevenDerivationBehaviour;  // screen 23102
extern constinit const Topic3Behaviour kCriteriaQuestionBehaviour;    // screen 23103

// The texts the derivation pages show once "Ďalej" took the number apart.
extern const std::array<PageText, 6> kByFourResultTexts;
extern const std::array<PageText, 4> kByElevenResultTexts;

}  // namespace numira
