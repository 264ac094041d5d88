// How long a wait that found nothing to do may give up the CPU. This is the
// one place that decides it, for every backend: a backend only sleeps or
// waits for a host event for the time it is told (the window does so for
// real, the headless run by advancing its virtual clock), so every backend
// runs the same number of play-loop passes per second at every tick rate.
//
// The play loop is: wait for its tick, then test the keyboard once. That
// test, when it finds no key, may wait, but never past the next tick: the
// waiting is done there, where a key ends it at once, and the tick wait that
// follows finds its tick due. Only the first keyboard test after a tick is
// the loop's (a key taken, a blocking read or a delay in between means the
// program went on to something else). Where waking up costs real time (the
// window), the loop's waits end only on a grid of wake_grid_us: the ticks
// that fell due meanwhile then run back to back, so the loop runs exactly as
// many passes per second with a fraction of the wake-ups; a key still ends
// the wait at once. Any other empty test (a menu polling) waits until
// something the program can see may have changed: the next tick of the
// 18.2 Hz clock, which is all that menus and the blinking cursor watch, or
// the moment a drawn but not yet shown picture is due to be presented. A
// menu that did not read the clock since its last test (most menus wait for
// a key alone) sees nothing change but by a key: it waits until a picture
// is due, or at most UNWATCHED_WAIT_US, so an idle menu wakes about once a
// second.
#pragma once

#include <cstdint>

namespace platform::pacing {

struct Pacing {
    uint64_t next_tick_us = 0; // when the play loop's next tick is due
    bool tick_armed = false;   // a tick was taken and no keyboard test has followed yet
    uint64_t wake_grid_us = 0; // 0: the loop's waits end when its tick is due
};

// The play loop took its tick; the next is due at next_tick_us.
void tick_taken(Pacing& p, uint64_t next_tick_us);

// The program did something else than the play loop's keyboard test.
void tick_left(Pacing& p);

// How long an empty keyboard test at `now` may wait, at most `idle_us`: for
// the play loop's test until its next tick (zero when that is already due),
// for any other `idle_us`.
uint64_t empty_test_wait_us(Pacing& p, uint64_t now, uint64_t idle_us);

// The longest wait of a menu that does not watch the clock: the host's own
// business (a note in the window title running out) is looked at this often.
constexpr uint64_t UNWATCHED_WAIT_US = 1000000;

// A menu's wait: until the clock's next 18.2 Hz tick after `now` (when
// `clock_watched`: the program read the clock since its last keyboard test;
// else UNWATCHED_WAIT_US), or until `present_due_us` when a picture waits to
// be shown (0: none), at least `min_us`.
uint64_t menu_wait_us(uint64_t now, uint64_t present_due_us, uint64_t min_us,
                      bool clock_watched = true);

// At most one picture per frame of `frame_us`: is one due at `now` when the
// last was shown at `last_us`? A wake-up on the frame grid comes a little
// late at one time and less at the next; a frame that came that much short
// still counts, or every other picture would be dropped.
bool frame_due(uint64_t now, uint64_t last_us, uint64_t frame_us);
// The first moment at which frame_due holds again.
uint64_t next_frame_us(uint64_t last_us, uint64_t frame_us);

} // namespace platform::pacing
