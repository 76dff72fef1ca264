// Where a start spends its time: with NUMIRA_START_TRACE set in the environment, each
// stage of the start prints "numira-start <stage> <µs of the wall clock>" to stderr, so
// a script that noted the time it launched the program can tell how long each took.
// Without the variable a mark costs one test of a flag.
#pragma once

namespace numira {

void markStartStage(const char* stage);

// The main window's first frame has been flushed: "first-frame" is marked once the
// display server has the pixels (after a round trip to it).
void markFirstFrame();

}  // namespace numira
