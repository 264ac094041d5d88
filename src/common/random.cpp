#include "common/random.h"

#include "common/le.h"

namespace common {

namespace {

uint32_t seed_state = 1; // the runtime's seed before any srand

} // namespace

void srand(uint32_t seed) {
    seed_state = seed;
}

int32_t rand() {
    seed_state = seed_state * 0x015A4E35u + 1u;
    return static_cast<int32_t>((seed_state >> 16) & 0x7FFFu);
}

int32_t R(int32_t n) {
    return mul32(rand(), n) / RAND_LIMIT;
}

} // namespace common
