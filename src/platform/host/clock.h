// The program's time: a clock() of 18.2 ticks per second (the PC timer),
// delay() in milliseconds, time() in seconds, and the fixed tick of
// the play loop. In headless mode all of it runs on virtual time.
#pragma once

#include <cstdint>

namespace platform {

constexpr double CLOCK_TICKS_PER_SECOND = 18.2;

int32_t clock_ticks();      // ticks since the program started
void delay_ms(uint32_t ms); // waits, pumping events and presenting the screen
int32_t time_seconds();     // seconds since 1970 (the seeding source)
uint64_t elapsed_ms();      // milliseconds since start (virtual when headless)

// The play loop's fixed tick: waits until the next tick is due
// (--tick-rate ticks per second).
void wait_next_tick();
int tick_rate();

// Random seed: the --seed value when one was given, else the clock.
bool seed_override(uint32_t& seed);
// What every seeding of the random generator uses: the --seed value when one
// was given (so a run repeats exactly), else the time.
uint32_t random_seed();

} // namespace platform
