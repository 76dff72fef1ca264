/*
 * Joins a row to a partner in two clicks. pickRow stores the row and sets rowPicked;
 * joinDivisorList or joinKind then writes the link and clears it. The two click functions turn
 * coordinates into these calls, trying rows while none waits and partners while one does. A click
 * that hits nothing leaves the state alone, so a picked row goes on waiting.
 */
#include "topics/topic4/match_rules.h"

#include <algorithm>

namespace numira {

MatchOutcome pickRow(MatchState& state, int row) {
    if (state.rowPicked || row < 0 || row >= kMaxMatchRows) return MatchOutcome::Nothing;
    state.selectedRow = row;
    state.rowPicked = 1;
    return MatchOutcome::Picked;
}

MatchOutcome joinDivisorList(MatchState& state, int list) {
    if (!state.rowPicked || list < 1) return MatchOutcome::Nothing;
    // selectedRow is a valid index here, because rowPicked is set only after pickRow has checked
    // the range.
    state.divisorLink[static_cast<std::size_t>(state.selectedRow)] = list;
    state.rowPicked = 0;
    return MatchOutcome::JoinedDivisor;
}

MatchOutcome joinKind(MatchState& state, int kind) {
    if (!state.rowPicked || (kind != kPrimeKind && kind != kCompositeKind)) return MatchOutcome::Nothing;
    state.kindLink[static_cast<std::size_t>(state.selectedRow)] = kind;
    state.rowPicked = 0;
    return MatchOutcome::JoinedKind;
}

bool linksEqual(std::span<const int> links, std::span<const int> expected) {
    // The size test comes first because std::equal reads as many links as are expected. Rows
    // beyond that are ignored: screen 241 compares 3 of the 10.
    return links.size() >= expected.size() && std::equal(expected.begin(), expected.end(), links.begin());
}

namespace prime_match {

MatchOutcome click(MatchState& state, int x, int y) {
    if (!state.rowPicked) {
        for (int row = 0; row < kRows; ++row)
            if (numberHot(row).contains(x, y)) return pickRow(state, row);
        return MatchOutcome::Nothing;
    }
    for (int list = 1; list <= kLists; ++list)
        if (listHot(list).contains(x, y)) return joinDivisorList(state, list);
    for (int kind : {kPrimeKind, kCompositeKind})
        if (kindHot(kind).contains(x, y)) return joinKind(state, kind);
    return MatchOutcome::Nothing;
}

bool answerRight(const MatchState& state) {
    // Both links of every row must be right; an unjoined row holds 0 and matches no expected
    // value.
    return linksEqual(state.divisorLink, kExpectedDivisors) && linksEqual(state.kindLink, kExpectedKinds);
}

}  // namespace prime_match

namespace kind_match {

MatchOutcome click(MatchState& state, int x, int y) {
    if (!state.rowPicked) {
        for (int row = 0; row < kRows; ++row)
            if (numberHot(row).contains(x, y)) return pickRow(state, row);
        return MatchOutcome::Nothing;
    }
    for (int kind : {kPrimeKind, kCompositeKind})
        if (kindHot(kind).contains(x, y)) return joinKind(state, kind);
    return MatchOutcome::Nothing;
}

bool answerRight(const MatchState& state) { return linksEqual(state.kindLink, kExpectedKinds); }

}  // namespace kind_match

}  // namespace numira
