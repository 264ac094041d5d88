// The runtime's random generator: the classic 15-bit generator, a 32-bit
// linear congruential generator that yields 15-bit values. The game's odds
// are defined on its sequence, and a given seed always gives the same draws.
#pragma once

#include <cstdint>

namespace common {

constexpr int32_t RAND_LIMIT = 32768; // rand() returns 0 .. RAND_LIMIT - 1

void srand(uint32_t seed);
int32_t rand();

// R(n) = rand() * n / 32768 in 32-bit arithmetic: 0 .. n - 1 for 0 < n <= 65536.
// Larger n wraps around in the 32-bit product; the rules keep that.
int32_t R(int32_t n);

} // namespace common
