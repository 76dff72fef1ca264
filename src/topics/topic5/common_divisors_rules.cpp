/*
 * Keeps track of which divisors still wait, finds the one at a click and tests the typed result.
 * The page asks waitingNumberAt first and hands its index to placeNumber, which clears that
 * number's flag; putAllNumbersBack sets all the flags again.
 */
#include "topics/topic5/common_divisors_rules.h"

#include "ui/answer_reading.h"

namespace numira {

void resetVennState(VennState& state) { state = {}; }

std::optional<int> waitingNumberAt(const VennState& state, int x, int y) {
    // The numbers share one row, so y is tested once, before the loop.
    if (y < kWaitingRowY - kNumberButtonTop || y > kWaitingRowY + kNumberHotSize) return std::nullopt;
    for (int index = 0; index < kDiagramNumberCount; ++index) {
        const DiagramNumber& number = kDiagramNumbers[static_cast<std::size_t>(index)];
        if (state.inPool[static_cast<std::size_t>(index)] && x >= number.waitingX - kNumberButtonLeft &&
            x <= number.waitingX + kNumberHotSize)
            return index;
    }
    return std::nullopt;
}

bool placeNumber(VennState& state, int index) {
    if (index < 0 || index >= kDiagramNumberCount) return false;
    int& inPool = state.inPool[static_cast<std::size_t>(index)];
    if (!inPool) return false;
    inPool = 0;
    return true;
}

void putAllNumbersBack(VennState& state) { state.inPool.fill(1); }

bool greatestCommonDivisorAccepted(std::string_view answer) {
    // The digit test comes first, so answerValue is not reached with a sign or a letter.
    return isAllDigits(answer) && answerValue(answer) == kGreatestCommonDivisor;
}

}  // namespace numira
