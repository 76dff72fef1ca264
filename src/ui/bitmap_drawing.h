// Drawing BMP files from bmp/ (decoded once per version of the file) and moving
// a copy of a screen block along a line in steps.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/host.h"
#include "ui/captions.h"

namespace numira {

inline constexpr const char* kBitmapErrorCaption = kProgramTitle;
inline constexpr const char* kBitmapErrorText = "Chyba pri načítavaní dát zo súboru.";

// Draws the picture at `path` (relative to the working directory) with its top-left
// corner at (x, y). Returns 1 when drawn; on any failure shows the error message and
// returns 0.
int drawBitmapFile(Host& host, Canvas& surface, int x, int y, std::string_view path);

// The integer steps of a block animation: n steps of (stepX, stepY).
struct AnimationSteps {
    int count;
    int stepX;
    int stepY;
};
AnimationSteps animationSteps(int sourceX, int sourceY, int destinationX, int destinationY, int stepLength);

// How the steps of a glide wait: always, or until the pupil clicks (a demonstration).
enum class GlideWait { Fixed, EndsOnClick };

// Moves a copy of the block in straight steps from the source to the destination.
// With GlideWait::EndsOnClick a click during a step puts the copy at the destination at
// once; returns whether a click ended the glide.
bool animateBlock(Host& host, Canvas& surface, int sourceX, int sourceY, int width, int height, int destinationX,
                  int destinationY, int eraseAtEnd, int delayMs, int stepLength, GlideWait wait = GlideWait::Fixed);

}  // namespace numira
