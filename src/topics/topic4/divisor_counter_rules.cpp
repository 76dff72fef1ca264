#include "topics/topic4/divisor_counter_rules.h"

#include "ui/answer_reading.h"

namespace numira {

int countDivisors(int n) {
    // Divisors come in pairs d and n / d; a square's root pairs with itself.
    int count = 0;
    for (long long d = 1; d * d <= n; ++d) {
        if (n % d != 0) continue;
        count += d * d == n ? 1 : 2;
    }
    return count;
}

std::optional<int> counterInput(std::string_view text) {
    if (!isAllDigits(text)) return std::nullopt;
    const std::optional<std::int32_t> value = answerValue(text);
    if (!value || *value < 1) return std::nullopt;
    return *value;
}

}  // namespace numira
