// Where a start spends its time: with NUMIRA_START_TRACE set in the environment, each
// stage of the start prints "numira-start <stage> <µs of the wall clock>" to stderr, so
// a script that noted the time it launched the program can tell how long each took.
// Without the variable a mark costs one test of a flag.
#pragma once

namespace numira {

void markStartStage(const char* stage);

// The first frame of the main window: called from the paint of its client area; once
// the window is exposed, the mark "first-frame" follows as soon as the painted pixels
// have reached the display server (after the frame's flush and a round trip to it).
void markFirstFramePainted(bool windowExposed);

}  // namespace numira
