// How many device pixels each of the program's pixels takes: the whole window, its
// texts, answer boxes and dialogs are drawn that much larger by Qt's own high-DPI
// scaling, while the program keeps working in its 800 x 600 pixels.
#pragma once

#include <optional>

namespace numira {

// The largest whole factor at which the 800 x 600 window fits into an available screen
// area of that many device pixels; 1 when even that does not fit.
int fittingWindowScale(int availableWidth, int availableHeight);

// Before the QApplication exists: `requested` (--scale or NUMIRA_SCALE), else the
// factor that fits the primary screen's available area (read by a short-lived
// application). Asks Qt to draw every window at that factor and returns it.
int prepareWindowScale(std::optional<int> requested, int& argc, char** argv);

// The factor Qt draws the program's windows at, once the application exists.
int windowScale();

}  // namespace numira
