// The rows of topic 1's lesson pages, one per page file; lesson_pages.cpp lists them.
#pragma once

#include "ui/lesson_page.h"

namespace numira {

extern constinit const LessonPage kIntroductionPage;     // screen 21
extern constinit const LessonPage kBanknotePage;         // screen 2101
extern constinit const LessonPage kDecimalNotationPage;  // screen 211
extern constinit const LessonPage kDigitSumPage;         // screen 212

}  // namespace numira
