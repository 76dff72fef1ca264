// The pages of topic 2, one row per page; lesson_pages.cpp lists them in reading
// order.
#pragma once

#include "topics/topic2/topic2.h"

namespace numira {

extern constinit const Topic2Page kFruitCratesPage;      // screen 22
extern constinit const Topic2Page kDivisorsLessonPage;   // screen 221
extern constinit const Topic2Page kRemainderLessonPage;  // screen 22101
extern constinit const Topic2Page kDivisorTasksPage;     // screen 222

}  // namespace numira
