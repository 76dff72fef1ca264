/*
 * Turns a pattern into coloured pieces in one scan, then draws them side by side. Ordinary
 * characters gather in a buffer that is flushed before a digit or a colour switch, so each piece
 * keeps one colour.
 */
#include "topics/topic3/derivation_formula.h"

#include "ui/math_text.h"

namespace numira {

std::vector<FormulaPiece> fillDerivationLine(std::string_view pattern, const DerivationPageState& state,
                                             int digitCount) {
    std::vector<FormulaPiece> pieces;
    std::string text;
    Rgb colour = kBlack;
    auto flush = [&] {
        if (!text.empty()) pieces.push_back({text, colour});
        text.clear();
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A "$" with no digit after it stays ordinary text.
        if (c == '$' && i + 1 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            flush();
            const int power = pattern[++i] - '0';
            // The running colour is untouched, so text after a red digit continues in black or
            // green as before.
            pieces.push_back({std::to_string(digitAtPower(state, digitCount, power)), kRed});
        } else if (c == '%') {
            flush();
            colour = colour == kBlack ? kGreen : kBlack;
        } else {
            text.push_back(c);
        }
    }
    flush();
    return pieces;
}

int drawFormulaPieces(Canvas& canvas, Point at, const std::vector<FormulaPiece>& pieces) {
    int x = at.x;
    for (const FormulaPiece& piece : pieces) {
        canvas.setTextColor(piece.colour);
        // Each piece starts where the width returned for the previous one ends.
        x += drawFormula(canvas, x, at.y, piece.formula);
    }
    canvas.setTextColor(kBlack);
    return x - at.x;
}

}  // namespace numira
