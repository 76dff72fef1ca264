/*
 * Keeps four five-digit rows in one page state, fills two of them from a fixed demonstration and
 * lets the pupil fill the other two. finishDemonstration writes rows a and b and sets
 * partTwoShown; until then placeNotationCard refuses every card. giveNotationVerdict then judges
 * rows c and d once, overwriting them with the answer when they are full but wrong, and stays
 * silent until the state is reset.
 */
#include "topics/topic1/decimal_notation_rules.h"

#include <algorithm>
#include <cstddef>

namespace numira {
namespace {

constexpr int kCardOne = 0;
constexpr int kCardFour = 1;
constexpr int kCardFive = 2;
constexpr int kCardSeven = 3;

constexpr std::array<DemonstrationFlight, 10> kFlights{{
    {kCardSeven, kRowA, 0},
    {kCardOne, kRowA, 1},
    {kCardFive, kRowA, 2},
    {kCardFour, kRowA, 3},
    {kCardOne, kRowA, 4},
    {kCardSeven, kRowB, 0},
    {kCardSeven, kRowB, 1},
    {kCardSeven, kRowB, 2},
    {kCardSeven, kRowB, 3},
    {kCardSeven, kRowB, 4},
}};

NotationDigits& row(DecimalNotationPageState& state, int index) {
    return state.rowDigits[static_cast<std::size_t>(index)];
}

bool complete(const NotationDigits& digits) { return std::ranges::count(digits, 0) == 0; }

}  // namespace

std::span<const DemonstrationFlight> demonstrationFlights() { return kFlights; }

void resetDecimalNotationPage(DecimalNotationPageState& state) { state = {}; }

void finishDemonstration(DecimalNotationPageState& state) {
    row(state, kRowA) = kDemonstratedAnyNumber;
    row(state, kRowB) = kDemonstratedLargest;
    state.demoPending = false;
    state.partTwoShown = true;
}

std::optional<int> placeNotationCard(DecimalNotationPageState& state, int rowIndex, int place) {
    // Tested before dropDigitCard, so a refused click leaves the waiting pick as it was.
    if (!state.partTwoShown || (rowIndex != kRowC && rowIndex != kRowD)) return std::nullopt;
    const std::optional<int> digit = dropDigitCard(state.pickedCard);
    if (digit) row(state, rowIndex)[static_cast<std::size_t>(place)] = *digit;
    return digit;
}

int rowNumber(const NotationDigits& digits) {
    int number = 0;
    // An empty place still shifts the number: {7, 0, 5, 0, 0} runs 7, 70, 705, 7050, 70500.
    for (int digit : digits) number = number * 10 + digit;
    return number;
}

NotationVerdict giveNotationVerdict(DecimalNotationPageState& state) {
    if (state.verdictGiven) return NotationVerdict::None;
    NotationDigits& smallest = row(state, kRowC);
    NotationDigits& largest = row(state, kRowD);
    if (smallest == kSmallestNumber && largest == kLargestWithDigitSum24) {
        state.verdictGiven = true;
        return NotationVerdict::Right;
    }
    // While any place is still 0 the flag stays clear, so the verdict can be asked for again after
    // the next card.
    if (!complete(smallest) || !complete(largest)) return NotationVerdict::None;
    smallest = kSmallestNumber;
    largest = kLargestWithDigitSum24;
    state.verdictGiven = true;
    return NotationVerdict::Corrected;
}

}  // namespace numira
