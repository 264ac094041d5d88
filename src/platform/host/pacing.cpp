/*
 * Computes how long an empty keyboard test may wait and when a picture is due; the caller supplies
 * the time and does the waiting. tick_taken arms a state that the next empty test uses up.
 */
#include "platform/host/pacing.h"

#include <algorithm>
#include <cmath>

#include "platform/host/clock.h"

namespace platform::pacing {

void tick_taken(Pacing& p, uint64_t next_tick_us) {
    p.next_tick_us = next_tick_us;
    p.tick_armed = true;
}

void tick_left(Pacing& p) {
    p.tick_armed = false;
}

uint64_t empty_test_wait_us(Pacing& p, uint64_t now, uint64_t idle_us) {
    if (!p.tick_armed) return idle_us;
    p.tick_armed = false;
    if (now >= p.next_tick_us) return 0;
    uint64_t until = p.next_tick_us;
    // Rounds up to the grid: with a grid of 10000, a tick due at 12345 ends the wait at 20000.
    if (p.wake_grid_us != 0) until = (until + p.wake_grid_us - 1) / p.wake_grid_us * p.wake_grid_us;
    return std::min(idle_us, until - now);
}

uint64_t menu_wait_us(uint64_t now, uint64_t present_due_us, uint64_t min_us, bool clock_watched) {
    uint64_t until = now + UNWATCHED_WAIT_US;
    if (clock_watched) {
        // The first microsecond at which the clock reads one tick more.
        const double ticks = std::floor(static_cast<double>(now) * CLOCK_TICKS_PER_SECOND / 1e6);
        until = static_cast<uint64_t>(std::ceil((ticks + 1) * 1e6 / CLOCK_TICKS_PER_SECOND)) + 1;
    }
    if (present_due_us != 0) until = std::min(until, present_due_us);
    // Comparing before subtracting keeps an overdue picture from wrapping the unsigned difference.
    return until > now + min_us ? until - now : min_us;
}

// An eighth early: frames of 16000 are due again after 14000.
uint64_t next_frame_us(uint64_t last_us, uint64_t frame_us) {
    return last_us + frame_us - frame_us / 8;
}

bool frame_due(uint64_t now, uint64_t last_us, uint64_t frame_us) {
    return now >= next_frame_us(last_us, frame_us);
}

} // namespace platform::pacing
