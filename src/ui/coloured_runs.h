// Coloured words inside the lines of a page text, written where they stand:
// "Prirodzené číslo je deliteľné        {red:ôsmimi}        práve vtedy, ...".
// A run takes no width of its own: the text is laid out as if the run were not there,
// and the run is centred in the room the blanks around it leave (even gaps to the
// words on both sides). A run that begins its line with no blank before it starts at
// the line's left edge. Colours by name: red, green.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace numira {

struct ColouredRun {
    std::string text;
    Rgb colour;
    Point at;  // top-left corner, as textOut takes it
    int line;  // 0-based line of the text
};

struct ColouredRunLayout {
    std::string plain;  // the text without its runs, every blank kept
    std::vector<ColouredRun> runs;
};

// Whether the text holds a run ("{red:" or "{green:").
bool hasColouredRuns(std::string_view text);

// Lays the text out as drawText (`asLine` false) or textOut (`asLine` true: one line
// at the box's top-left corner) would draw its plain part, measuring in the canvas's
// selected font.
ColouredRunLayout layoutColouredRuns(const Canvas& canvas, const Rect& box, std::string_view text, TextAlign align,
                                     bool asLine);

}  // namespace numira
