/*
 * Turns a one-line formula with ^ and _ marks into positioned text runs. A recursive parser first
 * cuts the string into pieces that each have one vertical shift; the layout then walks them left
 * to right, measures each on the canvas and decides which scripts stack. Drawing and width both go
 * through that layout, so they agree for the same font.
 */
#include "ui/math_text.h"

#include <algorithm>
#include <utility>

namespace numira {
namespace {

struct Piece {
    std::string text;
    int shift;
    char marker;  // '^', '_' or 0 for base text
    int level;
};

// Splits the formula into pieces of constant shift, in reading order.
void parse(std::string_view formula, int shift, int level, std::vector<Piece>& out) {
    std::string base;
    auto flush = [&] {
        if (!base.empty()) out.push_back({base, shift, 0, level});
        base.clear();
    };
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if ((c == '^' || c == '_') && i + 1 < formula.size()) {
            flush();
            // Shifts add up through nesting: the 1 in p^{r_{1}} gets -5 + 5 = 0 and stands level
            // with the p.
            const int inner = shift + (c == '^' ? -kRaisedOffset : kLoweredOffset);
            std::string_view part;
            if (formula[i + 1] == '{') {
                int depth = 0;
                std::size_t end = i + 1;
                for (; end < formula.size(); ++end) {
                    if (formula[end] == '{') ++depth;
                    if (formula[end] == '}' && --depth == 0) break;
                }
                // In 10^{3} the mark is at 2 and the closing brace at 5, so this takes one
                // character from 4; with no closing brace it takes the rest of the formula.
                part = formula.substr(i + 2, end - i - 2);
                i = end;
            } else {
                // One character, a whole UTF-8 sequence.
                std::size_t length = 1;
                while (i + 1 + length < formula.size() && (formula[i + 1 + length] & 0xC0) == 0x80) ++length;
                part = formula.substr(i + 1, length);
                i += length;
            }
            std::vector<Piece> inside;
            parse(part, inner, level + 1, inside);
            // Only the first piece carries the mark, since only the start of a part can stack; the
            // rest follows on from it.
            if (!inside.empty()) inside.front().marker = c;
            out.insert(out.end(), inside.begin(), inside.end());
            continue;
        }
        base.push_back(c);
    }
    flush();
}

}  // namespace

std::vector<FormulaRun> layOutFormula(const Canvas& canvas, std::string_view formula) {
    std::vector<Piece> pieces;
    parse(formula, 0, 0, pieces);
    std::vector<FormulaRun> runs;
    int x = 0;
    // A script part that follows a script part of the other kind at the same level
    // starts where that one started; the formula goes on after the wider of the two.
    int lastScriptStart = -1;
    char lastScriptMarker = 0;
    int lastScriptLevel = -1;
    int lastScriptEnd = 0;
    for (Piece& piece : pieces) {
        int start = x;
        // With widths of 8 for p, 6 for 1 and 5 for r, p_{1}^{r} puts both the 1 and the r at 8,
        // and x stays at 14.
        if (piece.marker && lastScriptMarker && piece.marker != lastScriptMarker && piece.level == lastScriptLevel &&
            x == lastScriptEnd)
            start = lastScriptStart;
        const int width = canvas.textWidth(piece.text);
        runs.push_back({std::move(piece.text), piece.shift, start, width});
        if (piece.marker) {
            const bool stacked = start != x;
            lastScriptStart = start;
            // Clearing the mark after a stacked pair keeps a third script from joining it.
            lastScriptMarker = stacked ? 0 : piece.marker;
            lastScriptLevel = piece.level;
            x = std::max(x, start + width);
            lastScriptEnd = x;
        } else {
            x = start + width;
            if (piece.level <= lastScriptLevel) lastScriptMarker = 0;
        }
    }
    return runs;
}

std::string formulaPlainText(std::string_view formula) {
    std::string plain;
    for (char c : formula)
        if (c != '^' && c != '_' && c != '{' && c != '}') plain.push_back(c);
    return plain;
}

int drawFormula(Canvas& canvas, int x, int y, std::string_view formula) {
    int right = 0;
    for (const FormulaRun& run : layOutFormula(canvas, formula)) {
        canvas.textOut(x + run.x, y + run.shift, run.text);
        // With stacked scripts the last run may end short of an earlier one, hence the maximum.
        right = std::max(right, run.x + run.width);
    }
    return right;
}

int formulaWidth(const Canvas& canvas, std::string_view formula) {
    int right = 0;
    for (const FormulaRun& run : layOutFormula(canvas, formula)) right = std::max(right, run.x + run.width);
    return right;
}

}  // namespace numira
