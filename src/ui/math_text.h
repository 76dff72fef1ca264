// Mathematical text: a formula written on one line with raised and lowered parts,
// "128.10^{3} + 3.10^{2} + 5", "p_{1}^{r_{1}}", "a_{n}.10^{n}". The raised and lowered
// parts are placed by measuring the text before them in the page font, so they sit
// right after their base whatever the font's letter widths. A single character may
// go without braces: "10^3". A superscript right after a subscript (or the other way
// round) starts at the same place, so p_{1}^{r} stacks its index and exponent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace numira {

// How far raised and lowered parts move from the line, per level.
inline constexpr int kRaisedOffset = 5;
inline constexpr int kLoweredOffset = 5;

// One piece of a formula: its text, its vertical shift (negative = raised), its left
// edge relative to the formula's start and its width.
struct FormulaRun {
    std::string text;
    int shift = 0;
    int x = 0;
    int width = 0;
};

// The runs of `formula` laid out with `canvas`'s text widths.
std::vector<FormulaRun> layOutFormula(const Canvas& canvas, std::string_view formula);
// The formula's plain text without markup (for searching and spelling).
std::string formulaPlainText(std::string_view formula);
// Draws the formula with its base line's top-left corner at (x, y) in the current
// text colour; returns its width.
int drawFormula(Canvas& canvas, int x, int y, std::string_view formula);
int formulaWidth(const Canvas& canvas, std::string_view formula);

}  // namespace numira
