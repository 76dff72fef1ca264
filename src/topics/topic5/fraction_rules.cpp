/*
 * Divides the fraction step by step and counts the divisions by 2, 3 and 5, all in a FractionState
 * that the caller owns and that carries the progress from one call to the next.
 */
#include "topics/topic5/fraction_rules.h"

namespace numira {
namespace {

// Points into `state`; null marks a divisor without a counter, which divideFraction refuses.
int* divisionCount(FractionState& state, int divisor) {
    switch (divisor) {
        case 2: return &state.divisionsBy2;
        case 3: return &state.divisionsBy3;
        case 5: return &state.divisionsBy5;
        default: return nullptr;
    }
}

}  // namespace

void resetFractionState(FractionState& state) { state = {}; }

DivisionOutcome divideFraction(FractionState& state, int divisor) {
    int* count = divisionCount(state, divisor);
    // The null test comes first because `count` is dereferenced below. Two divisions by 2 give
    // 525/330; a third is refused, as 525 is odd.
    if (!count || state.numerator % divisor != 0 || state.denominator % divisor != 0) return DivisionOutcome::Refused;
    state.numerator /= divisor;
    state.denominator /= divisor;
    ++*count;
    return DivisionOutcome::Divided;
}

bool checkReducedFraction(FractionState& state) {
    if (state.numerator != kReducedNumerator || state.denominator != kReducedDenominator) return false;
    state.explanationShown = true;
    return true;
}

bool fractionFullyReduced(const FractionState& state) {
    return state.divisionsBy2 == 2 && state.divisionsBy3 == 1 && state.divisionsBy5 == 1;
}

std::string refusalMessage(int divisor) {
    return "Číslo " + std::to_string(divisor) + " nie je spoločným deliteľom čitateľa aj menovateľa zlomku!";
}

}  // namespace numira
