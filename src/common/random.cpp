#include "common/random.h"

#include <ctime>

#include "common/le.h"

namespace common {

namespace {

uint32_t seed_state = 1; // the runtime's seed before any srand
bool seed_is_fixed = false;
uint32_t fixed_seed = 0;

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

void seed_from_clock() {
    srand(seed_is_fixed ? fixed_seed : static_cast<uint32_t>(std::time(nullptr)));
}

void set_fixed_seed(uint32_t seed) {
    seed_is_fixed = true;
    fixed_seed = seed;
}

void clear_fixed_seed() {
    seed_is_fixed = false;
}

} // namespace common
