// The screen table: every ScreenId with its paint, click and mouse-move functions,
// and the three dispatchers that send the window's events to the current screen.
#pragma once

#include <span>

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

using PaintFunction = void (*)(Program&, Host&, Canvas&);
using PointerFunction = void (*)(Program&, Host&, int x, int y);

struct ScreenEntry {
    ScreenId code;
    PaintFunction paint;
    PointerFunction click;  // nullptr: clicks do nothing
    PointerFunction hover;  // nullptr: movements do nothing
};

std::span<const ScreenEntry> screenTable();
const ScreenEntry* findScreen(ScreenId code);

void dispatchPaint(Program& program, Host& host, Canvas& canvas);
void dispatchClick(Program& program, Host& host, int x, int y);
void dispatchMouseMove(Program& program, Host& host, int x, int y);

// Sets the current screen and asks for a repaint of the whole window without erase.
void goToScreen(Program& program, Host& host, ScreenId code);

}  // namespace numira
