// The rows of topic 1's lesson pages, one per page file; lesson_pages.cpp lists them.
#pragma once

#include "topics/topic1/topic1.h"

namespace numira {

extern constinit const Topic1Page kIntroductionPage;     // screen 21
extern constinit const Topic1Page kBanknotePage;         // screen 2101
extern constinit const Topic1Page kDecimalNotationPage;  // screen 211
extern constinit const Topic1Page kDigitSumPage;         // screen 212

}  // namespace numira
