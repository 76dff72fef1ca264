#include "topics/page_states.h"

namespace numira {

// No topic page keeps state yet.
void resetTopicPages(Program&) {}

}  // namespace numira
