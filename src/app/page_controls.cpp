/*
 * Hands the removal of answer boxes to the topic rooms.
 */
#include "app/page_controls.h"

#include "app/topic_rooms.h"

namespace numira {

void destroyAllPageControls(Program& program, Host& host) { destroyTopicPageControls(program, host); }

}  // namespace numira
