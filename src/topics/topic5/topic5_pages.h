// The pages of topic 5, one row per page file; lesson_pages.cpp lists them in
// reading order.
#pragma once

#include "topics/topic5/topic5.h"

namespace numira {

extern constinit const Topic5Page kCommonDivisorsPage;  // screen 25
extern constinit const Topic5Page kEuclidPage;          // screen 2501
extern constinit const Topic5Page kFractionPage;        // screen 251
extern constinit const Topic5Page kRodsPage;            // screen 25101
extern constinit const Topic5Page kPracticePage;        // screen 252

}  // namespace numira
