/*
 * Judges the answers of the practice pages and keeps the swap task's moves. Typed answers pass
 * through digitsValue or oneDigit and card answers through slotNumber or a fixed solution, so an
 * unreadable answer counts as wrong, not as zero. The expected digits and solution counts are
 * constants worked out for the numbers in the page texts and must change with them.
 */
#include "topics/topic3/practice_rules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "topics/topic3/cards_rules.h"
#include "ui/answer_reading.h"

namespace numira {
namespace {

bool slotsAre(std::span<const int> slots, std::span<const int> wanted) { return std::ranges::equal(slots, wanted); }

// The value of a box that must hold digits only.
std::optional<int> digitsValue(const std::string& text) {
    if (!isAllDigits(text)) return std::nullopt;
    const auto value = answerValue(text);
    if (!value) return std::nullopt;
    return *value;
}

// The value of a box that must hold exactly one digit.
std::optional<int> oneDigit(const std::string& text) {
    if (text.size() != 1) return std::nullopt;
    return digitsValue(text);
}

bool allDifferent(std::span<const int> digits) {
    for (std::size_t i = 0; i < digits.size(); ++i)
        for (std::size_t j = i + 1; j < digits.size(); ++j)
            if (digits[i] == digits[j]) return false;
    return true;
}

}  // namespace

// The first click remembers a digit, the second exchanges it with the one clicked. The saved value
// is needed because the picked place is overwritten first. Clicking the same digit twice changes
// nothing and ends the pick; an index out of range leaves the pick standing.
void clickSwapDigit(SwapTaskState& state, int index) {
    if (index < 0 || index >= static_cast<int>(state.digits.size())) return;
    auto& digits = state.digits;
    if (!state.digitPicked) {
        state.pickedIndex = index;
        state.pickedValue = digits[static_cast<std::size_t>(index)];
        state.digitPicked = true;
        return;
    }
    digits[static_cast<std::size_t>(state.pickedIndex)] = digits[static_cast<std::size_t>(index)];
    digits[static_cast<std::size_t>(index)] = state.pickedValue;
    state.digitPicked = false;
}

bool swapTaskRight(const SwapTaskState& state) {
    const auto& digits = state.digits;
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < digits.size(); ++i)
        if (digits[i] != kSwapTaskStart[i]) moved.push_back(i);
    // One swap moves exactly two digits, each to the other's place.
    const bool oneSwap = moved.size() == 2 && digits[moved[0]] == kSwapTaskStart[moved[1]] &&
                         digits[moved[1]] == kSwapTaskStart[moved[0]];
    // The last two digits decide divisibility by four: swapping the final 8 and 2 of 54703682
    // gives 28, which is right. A leading zero is refused.
    return oneSwap && digits[0] != 0 && (10 * digits[6] + digits[7]) % 4 == 0;
}

bool largestByFourAndFiveRight(std::span<const int> slots) {
    constexpr std::array kRight{9, 8, 6, 0};
    return slotsAre(slots, kRight);
}

bool largestByNineAndFourRight(std::span<const int> slots) {
    constexpr std::array kRight{9, 8, 6, 4};
    return slotsAre(slots, kRight);
}

bool elevenWithGreatestSumRight(std::span<const int> slots) {
    const std::optional<int> number = slotNumber(slots);
    const std::optional<int> sum = slotDigitSum(slots);
    // 30 = 9 + 8 + 7 + 6 is the greatest sum of four different digits, and 9867 = 11 * 897 reaches
    // it.
    return number && *number >= 1000 && allDifferent(slots) && *number % 11 == 0 && sum == 30;
}

std::optional<int> slotDigitSum(std::span<const int> slots) {
    if (!slotNumber(slots)) return std::nullopt;
    int sum = 0;
    for (int digit : slots) sum += digit;
    return sum;
}

bool elevenMissingDigitsRight(std::span<const std::string> answers) {
    if (answers.size() != 3) return false;
    const auto a = oneDigit(answers[0]);
    const auto b = oneDigit(answers[1]);
    const auto count = digitsValue(answers[2]);
    if (!a || !b || !count) return false;
    const std::array digits{6, *a, 9, 0, 5, *b};
    // The alternating sum of 6a905b is 6 - a + 9 - 0 + 5 - b = 20 - a - b, so a + b must be 9.
    // Without repeated digits that leaves 1 and 8 or 2 and 7, each in both orders: four solutions.
    return (20 - *a - *b) % 11 == 0 && allDifferent(digits) && *count == 4;
}

bool threeDivisorsRight(std::span<const std::string> answers) {
    constexpr int kNumber = 10695;
    if (answers.size() != 3) return false;
    std::array<int, 3> divisors{};
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        const auto value = digitsValue(answers[i]);
        // Positive first: a zero is refused before anything is divided by it.
        if (!value || *value <= 1 || *value >= kNumber || kNumber % *value != 0) return false;
        divisors[i] = *value;
    }
    return allDifferent(divisors);
}

bool twentyFourMissingDigitsRight(std::span<const std::string> answers) {
    if (answers.size() != 3) return false;
    const auto a = digitsValue(answers[0]);
    const auto b = digitsValue(answers[1]);
    const auto count = digitsValue(answers[2]);
    if (!a || !b || !count) return false;
    // The last three digits b80 must divide by 8, which needs an even b, and the digit sum a + b +
    // 14 by 3. The five even values of b allow 3, 3, 4, 3 and 3 values of a, 16 in all.
    return (100 * *b + 80) % 8 == 0 && (*a + *b + 14) % 3 == 0 && *count == 16;
}

bool exerciseCardsRight(std::span<const int> places, const std::string& count) {
    const auto typed = digitsValue(count);
    const std::optional<int> number = slotNumber(places);
    if (!typed || !number || places.size() != 3 || places[0] == 0) return false;
    // Divisible by 12 and 18 means divisible by 36. Middle digit 0 allows 108, 504 and 900; middle
    // digit 1 only 216 and 612.
    const int wanted = places[1] % 2 == 0 ? 3 : 2;
    return *number % 12 == 0 && *number % 18 == 0 && *typed == wanted;
}

int drawMiddleDigit(RandomGenerator& random) { return random.nextInRange(0, 9); }

}  // namespace numira

namespace numira {

void resetTopic3Practice(Topic3PracticeState& state, RandomGenerator& random) {
    // Must come before the draw, or it would wipe the drawn digit.
    state = {};
    state.exerciseCards.slots[1] = drawMiddleDigit(random);
}

}  // namespace numira
