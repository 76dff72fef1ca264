// Must not build: a page of topic 3 asks its context for topic 4's state.
#include "topics/topic3/topic3.h"
#include "topics/topic4/topic4.h"

namespace numira {

Topic4State& otherRoomState(Topic3Context& context) { return roomState<Topic4State>(context); }

}  // namespace numira
