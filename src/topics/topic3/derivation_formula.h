// One line of a derivation: mathematical text (ui/math_text.h) in which the
// pupil's digits stand in red and some factors in green. In a line's pattern
// "$k" stands for the digit at 10^k of the number and "%" switches green on and
// off: the pattern
// "$1$0 = $1.10 + $0" with the digits 3 and 6 reads "36 = 3.10 + 6".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "topics/topic3/derivation_rules.h"

namespace numira {

struct DerivationLine {
    Point at;  // the base line's top-left corner
    const char* pattern;
};

struct FormulaPiece {
    std::string formula;
    Rgb colour;
};

// The pattern with the digits filled in, as pieces of one colour each.
std::vector<FormulaPiece> fillDerivationLine(std::string_view pattern, const DerivationPageState& state,
                                             int digitCount);
// Draws the pieces one after the other; returns the width drawn.
int drawFormulaPieces(Canvas& canvas, Point at, const std::vector<FormulaPiece>& pieces);

}  // namespace numira
