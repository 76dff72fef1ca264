// The pages of topic 4, one row per page file; lesson_pages.cpp lists them in
// reading order.
#pragma once

#include "topics/topic4/topic4.h"

namespace numira {

extern constinit const Topic4Page kCounterPage;             // screen 24
extern constinit const Topic4Page kPrimeMatchPage;          // screen 241
extern constinit const Topic4Page kPrimeTasksPage;          // screen 242
extern constinit const Topic4Page kFactorTreePage;          // screen 24101
extern constinit const Topic4Page kDivisorCountPage;        // screen 24102
extern constinit const Topic4Page kFactorisationTasksPage;  // screen 24201
extern constinit const Topic4Page kDivisorCountTasksPage;   // screen 24202

}  // namespace numira
