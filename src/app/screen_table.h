// The screen table: every ScreenId with its paint, click and mouse-move functions,
// and the three dispatchers that send the window's events to the current screen.
#pragma once

#include <optional>
#include <span>

#include "platform/canvas.h"
#include "platform/host.h"
#include "app/program.h"

namespace numira {

using PaintFunction = void (*)(Program&, Host&, Canvas&);
using PointerFunction = void (*)(Program&, Host&, int x, int y);
// Where the click that checks the answer in `box` goes ("Skontroluj"); nullopt: Enter
// there does nothing.
using CheckPointFunction = std::optional<Point> (*)(Program&, Host&, EditBoxId box);

struct ScreenEntry {
    ScreenId code;
    PaintFunction paint;
    PointerFunction click;                    // nullptr: clicks do nothing
    PointerFunction hover;                    // nullptr: movements do nothing (and the pointer is the arrow)
    CheckPointFunction checkPoint = nullptr;  // nullptr: the screen has no answer boxes
};

std::span<const ScreenEntry> screenTable();
const ScreenEntry* findScreen(ScreenId code);

void dispatchPaint(Program& program, Host& host, Canvas& canvas);
void dispatchClick(Program& program, Host& host, int x, int y);
// The arrow, unless the screen's hover sets the hand over a target.
void dispatchMouseMove(Program& program, Host& host, int x, int y);
// Enter in an answer box: a click where the screen checks that box's answer.
void dispatchEnterInBox(Program& program, Host& host, EditBoxId box);

// Sets the current screen and asks for a repaint of the whole window without erase.
void goToScreen(Program& program, Host& host, ScreenId code);

}  // namespace numira
