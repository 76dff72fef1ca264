// The divisor counter of topic 4's first page: which typed numbers it counts
// and the count itself.
#pragma once

#include <optional>
#include <string_view>

namespace numira {

// How many d in 1..n divide n (n at least 1).
int countDivisors(int n);

// The number a counter column counts: only a text of digits whose value is at
// least 1; anything else leaves the column as it is.
std::optional<int> counterInput(std::string_view text);

}  // namespace numira
