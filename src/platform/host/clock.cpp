#include "platform/host/clock.h"

#include <ctime>

#include "platform/host/host.h"
#include "platform/host/host_internal.h"
#include "platform/host/reset_state.h"

namespace platform {

namespace {

struct TickSchedule {
    int rate = 500;
    uint64_t next_us = 0;
    bool seeded = false;
    uint32_t seed = 0;
};

TickSchedule g_ticks;

// Catch-up is capped: after a stall the play loop goes on at its pace
// instead of racing through the missed ticks.
constexpr uint64_t MAX_CATCH_UP_US = 100000;

// A delay sleeps in steps of at most this, fetching host events between.
constexpr uint64_t DELAY_STEP_US = 4000;

} // namespace

void configure_clock(int rate, bool has_seed, uint32_t seed) {
    g_ticks.rate = rate > 0 ? rate : 500;
    g_ticks.seeded = has_seed;
    g_ticks.seed = seed;
    g_ticks.next_us = 0;
}

uint64_t elapsed_ms() {
    detail::clock_read();
    return detail::now_us() / 1000;
}

int32_t clock_ticks() {
    detail::clock_read();
    host_pump();
    detail::clock_ticks_read();
    return static_cast<int32_t>(static_cast<double>(detail::now_us()) * CLOCK_TICKS_PER_SECOND /
                                1e6);
}

void delay_ms(uint32_t ms) {
    const uint64_t until = detail::now_us() + uint64_t{ms} * 1000;
    while (detail::now_us() < until) {
        host_pump();
        const uint64_t left = until - detail::now_us();
        if (left > 0) detail::sleep_us(left > DELAY_STEP_US ? DELAY_STEP_US : left);
    }
    detail::delay_ran();
}

int32_t time_seconds() {
    detail::clock_read();
    return static_cast<int32_t>(std::time(nullptr));
}

int tick_rate() {
    return g_ticks.rate;
}

void wait_next_tick() {
    uint64_t period = 1000000 / static_cast<uint64_t>(g_ticks.rate);
    uint64_t now = detail::now_us();
    if (g_ticks.next_us == 0 || now > g_ticks.next_us + MAX_CATCH_UP_US) g_ticks.next_us = now;
    g_ticks.next_us += period;
    host_pump();
    now = detail::now_us();
    if (now < g_ticks.next_us) detail::sleep_us(g_ticks.next_us - now);
    // The keyboard test that follows may wait for a key until the next tick.
    detail::tick_taken(g_ticks.next_us + period);
}

uint32_t random_seed() {
    uint32_t seed = 0;
    if (!seed_override(seed)) seed = static_cast<uint32_t>(time_seconds());
    return seed;
}

bool seed_override(uint32_t& seed) {
    if (g_ticks.seeded) seed = g_ticks.seed;
    return g_ticks.seeded;
}

namespace detail {
void reset_clock() {
    g_ticks = TickSchedule{};
}
} // namespace detail

} // namespace platform
