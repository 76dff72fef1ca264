// The program's one random generator: a 32-bit linear congruential state seeded
// from the clock in whole seconds. Draws are bits 16..30 of the new state (0..32767).
#pragma once

#include <cstdint>

namespace numira {

struct RandomGenerator {
    std::uint32_t state = 1;

    void seed(std::int64_t secondsSince1970) { state = static_cast<std::uint32_t>(secondsSince1970); }
    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFFu);
    }
    // Draws again until the number falls into low..high (inclusive), as the callers do.
    int nextInRange(int low, int high) {
        for (;;) {
            int value = next();
            if (value >= low && value <= high) return value;
        }
    }
};

}  // namespace numira
