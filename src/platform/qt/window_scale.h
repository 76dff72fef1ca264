// How many device pixels each of the program's pixels takes: the whole window, its
// texts, answer boxes and dialogs are drawn that much larger by Qt's own high-DPI
// scaling, while the program keeps working in its 800 x 600 pixels.
#pragma once

#include <memory>
#include <optional>

namespace numira {

// The largest whole factor at which the 800 x 600 window fits into an available screen
// area of that many device pixels; 1 when even that does not fit.
int fittingWindowScale(int availableWidth, int availableHeight);

// Once an application exists: the factor Qt must be told for the window to be drawn at
// `requested` (--scale or NUMIRA_SCALE), else at the factor that fits the primary
// screen's available area; nullopt when the application already draws at it.
std::optional<double> scaleFactorToAsk(std::optional<int> requested);
// Before the first application: Qt decides its own factor (the desktop's).
void letTheDesktopScale();
void askScaleFactor(double factor);

// The application, drawing every window at the window's factor. It is made at the
// desktop's own factor first; only when another is wanted is it made once more with
// Qt told that factor (so a screen that needs no scaling costs one start).
template <typename Application>
std::unique_ptr<Application> makeScaledApplication(std::optional<int> requested, int& argc, char** argv) {
    letTheDesktopScale();
    auto application = std::make_unique<Application>(argc, argv);
    if (const std::optional<double> factor = scaleFactorToAsk(requested)) {
        application.reset();
        askScaleFactor(*factor);
        application = std::make_unique<Application>(argc, argv);
    }
    return application;
}

// The factor Qt draws the program's windows at, once the application exists.
int windowScale();

}  // namespace numira
