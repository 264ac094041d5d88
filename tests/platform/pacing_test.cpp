#include "platform/host/pacing.h"

#include <gtest/gtest.h>

#include "platform/host/clock.h"

using namespace platform;

namespace {

// A menu waits until the 18.2 Hz clock reads one more, or until a picture is
// due: never so long that the clock, which the blinking cursor watches, is
// seen late. A menu that did not read the clock waits for a key alone, up to
// a second, or until a picture is due.
TEST(Pacing, AMenuWaitsUntilTheClockMovesOrAPictureIsDue) {
    struct Case {
        uint64_t now, present_due;
        bool watched;
        uint64_t expected_wake; // 0: the clock's next tick
    };
    const Case cases[] = {
        {0, 0, true, 0},            // the clock's first tick
        {54946, 0, true, 0},        // from just past a tick to the next
        {60000000, 0, true, 0},     // a minute in
        {1000, 20000, true, 20000}, // a picture due before the clock moves
        {1000, 1200, true, 2000},   // never shorter than the least wait
        {54946, 0, false, 54946 + pacing::UNWATCHED_WAIT_US}, // the clock unwatched
        {60000000, 0, false, 60000000 + pacing::UNWATCHED_WAIT_US},
        {1000, 20000, false, 20000}, // a picture due is still shown
        {1000, 1200, false, 2000},
    };
    for (const Case& c : cases) {
        const uint64_t wait = pacing::menu_wait_us(c.now, c.present_due, 1000, c.watched);
        const uint64_t wake = c.now + wait;
        if (c.expected_wake == 0) {
            // The clock reads one tick more at the wake-up, and did not a
            // microsecond before.
            auto ticks = [](uint64_t us) {
                return static_cast<int64_t>(static_cast<double>(us) * CLOCK_TICKS_PER_SECOND / 1e6);
            };
            EXPECT_EQ(ticks(wake), ticks(c.now) + 1) << c.now;
            EXPECT_EQ(ticks(wake - 2), ticks(c.now)) << c.now;
        } else {
            EXPECT_EQ(wake, c.expected_wake) << c.now << (c.watched ? " watched" : " unwatched");
        }
    }
}

// Only the first keyboard test after a tick is the play loop's: it waits
// until the next tick, or not at all when that is due; later tests, or one
// after the program went on to something else, wait as a menu's.
TEST(Pacing, OnlyThePlayLoopsTestWaitsForTheNextTick) {
    pacing::Pacing p;
    EXPECT_EQ(pacing::empty_test_wait_us(p, 100, 9000), 9000u);
    pacing::tick_taken(p, 2100);
    EXPECT_EQ(pacing::empty_test_wait_us(p, 100, 9000), 2000u);
    EXPECT_EQ(pacing::empty_test_wait_us(p, 150, 9000), 9000u);
    pacing::tick_taken(p, 2100);
    EXPECT_EQ(pacing::empty_test_wait_us(p, 100, 1000), 1000u); // capped by the caller
    pacing::tick_taken(p, 2100);
    EXPECT_EQ(pacing::empty_test_wait_us(p, 2500, 9000), 0u); // late: straight back
    pacing::tick_taken(p, 2100);
    pacing::tick_left(p);
    EXPECT_EQ(pacing::empty_test_wait_us(p, 100, 9000), 9000u);
    // On a wake-up grid the wait ends on the grid line at or after the tick.
    p.wake_grid_us = 4000;
    for (uint64_t tick : {2100u, 4000u, 4001u}) {
        pacing::tick_taken(p, tick);
        EXPECT_EQ(100 + pacing::empty_test_wait_us(p, 100, 9000), tick <= 4000 ? 4000u : 8000u);
    }
}

// A picture that changes between every two wake-ups is shown once a frame:
// wake-ups on the frame grid that come late by varying amounts show every
// frame, and a loop that polls far more often than the frame rate shows
// hardly more.
TEST(Pacing, AChangingPictureIsShownOncePerFrame) {
    constexpr uint64_t frame = 16666;
    struct Case {
        uint64_t period, late_even, late_odd; // wake-ups at k * period + lateness
        int least, most;                      // pictures shown in a second
    };
    const Case cases[] = {
        {frame, 0, 0, 59, 60},      // on time
        {frame, 60, 20, 59, 60},    // scheduling jitter
        {frame, 2000, 0, 59, 60},   // one late, the next on time
        {frame / 2, 30, 0, 59, 60}, // twice a frame
        {1000, 0, 0, 59, 69},       // a busy loop
    };
    for (const Case& c : cases) {
        int shown = 0;
        uint64_t last = 0;
        for (uint64_t k = 1; k * c.period <= 1000000; ++k) {
            const uint64_t now = k * c.period + (k % 2 ? c.late_odd : c.late_even);
            if (!pacing::frame_due(now, last, frame)) continue;
            EXPECT_GE(now, pacing::next_frame_us(last, frame));
            ++shown;
            last = now;
        }
        EXPECT_GE(shown, c.least) << c.period << " " << c.late_even << " " << c.late_odd;
        EXPECT_LE(shown, c.most) << c.period << " " << c.late_even << " " << c.late_odd;
    }
}

} // namespace
