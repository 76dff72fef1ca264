// The pages of topic 3, one row each: the lessons and derivations in
// lesson_rows.cpp, the practice pages in practice_rows.cpp; lesson_pages.cpp lists
// them in reading order.
#pragma once

#include "topics/topic3/topic3.h"

namespace numira {

extern constinit const Topic3Page kIntroQuestionPage;  // screen 23
extern constinit const Topic3Page kByFourPage;         // screen 231
extern constinit const Topic3Page kByNinePage;         // screen 23101
extern constinit const Topic3Page kByElevenPage;       // screen 23102
extern constinit const Topic3Page kCriteriaPage;       // screen 23103
extern constinit const Topic3Page kSwapPage;           // screen 232
extern constinit const Topic3Page kMatchPage;          // screen 23201
extern constinit const Topic3Page kElevenPage;         // screen 23202
extern constinit const Topic3Page kTwentyFourPage;     // screen 23203

}  // namespace numira
