// Must build: a page of topic 3 asks its context for its own room's state.
#include "topics/topic3/topic3.h"

namespace numira {

Topic3State& ownRoomState(Topic3Context& context) { return roomState<Topic3State>(context); }

}  // namespace numira
