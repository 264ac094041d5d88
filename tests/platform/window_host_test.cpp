// The window backend, run on SDL's dummy video driver (no display needed):
// its play-loop pace against the headless run's, and what it shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/surface.h"
#include "platform/host/window.h"
#include "support/env_guard.h"
#include "support/test_dir.h"

using namespace platform;

namespace {

class WindowHost : public ::testing::Test {
  protected:
    void SetUp() override {
        env.set("SDL_VIDEODRIVER", "dummy");
        env.set("SDL_AUDIODRIVER", "dummy");
    }
    void TearDown() override { host_finish(); }
    test_support::TestDir dir;
    EnvGuard env;
};

constexpr int RUN_MS = 400;

// One pass of the play loop as the runtime makes it: the tick, a change on
// the screen, one keyboard test.
void play_pass() {
    wait_next_tick();
    screen().pixels[0][0] ^= 1;
    mark_screen_changed();
    console_kbhit();
}

int window_passes(int rate) {
    HostOptions o;
    o.tick_rate = rate;
    o.scale = 1;
    if (host_start(o) != HostStart::ok) return -1;
    host_graphics_mode();
    int passes = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(RUN_MS);
    while (std::chrono::steady_clock::now() < end) {
        play_pass();
        ++passes;
    }
    host_finish();
    return passes;
}

int headless_passes(int rate) {
    std::ofstream("keys.txt") << "<wait 100000>";
    HostOptions o;
    o.headless = true;
    o.keys_file = "keys.txt";
    o.tick_rate = rate;
    if (host_start(o) != HostStart::ok) return -1;
    int passes = 0;
    const uint64_t end = elapsed_ms() + RUN_MS;
    while (elapsed_ms() < end) {
        play_pass();
        ++passes;
    }
    host_finish();
    return passes;
}

TEST_F(WindowHost, TheWindowRunsAsManyPlayLoopPassesAsTheHeadlessRunAtEveryTickRate) {
    for (int rate : {100, 500, 2000}) {
        const int expected = rate * RUN_MS / 1000;
        const int window = window_passes(rate);
        const int headless = headless_passes(rate);
        EXPECT_NEAR(headless, expected, expected / 50 + 1) << "rate " << rate;
        // Real time on a shared, busy machine: slack below (a pace set by
        // anything but the tick rate gives a fifth of it or less at 500 a
        // second), none above.
        EXPECT_GE(window, expected / 2) << "rate " << rate;
        EXPECT_LE(window, expected + expected / 20 + 1) << "rate " << rate;
    }
}

uint32_t rgb(int colour) {
    return (uint32_t{EGA_PALETTE[colour][0]} << 16) | (uint32_t{EGA_PALETTE[colour][1]} << 8) |
           EGA_PALETTE[colour][2];
}

// Every screen pixel against the window's, at scale `scale`.
int mismatches(int scale) {
    int bad = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            bad += window::shown_rgb(x * scale + scale - 1, y * scale) !=
                   rgb(screen().pixels[y][x] & 15);
    return bad;
}

TEST_F(WindowHost, TheWindowShowsEveryPixelScaledAndKeepsUpWithChangedRows) {
    for (int scale : {1, 2}) {
        HostOptions o;
        o.scale = scale;
        ASSERT_EQ(host_start(o), HostStart::ok);
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                screen().pixels[y][x] = static_cast<uint8_t>((x / 3 + y * 7) % 16);
        mark_screen_changed();
        host_graphics_mode();
        EXPECT_EQ(mismatches(scale), 0) << "scale " << scale;
        // A few rows in the middle change; then the same pixels are drawn
        // again, which shows nothing new.
        for (int y = 200; y < 203; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                screen().pixels[y][x] = static_cast<uint8_t>((x + y) % 16);
        mark_screen_changed();
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // a frame later
        host_pump();
        EXPECT_EQ(mismatches(scale), 0) << "scale " << scale;
        mark_screen_changed();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        host_pump();
        EXPECT_EQ(mismatches(scale), 0) << "scale " << scale;
        host_finish();
    }
}

// Pictures are shown at most once a frame, but what a key changed is shown
// at once: a key and the change it makes just after a present do not wait
// for the next frame.
TEST_F(WindowHost, WhatAKeyChangesIsShownAtOnce) {
    HostOptions o;
    o.scale = 1;
    ASSERT_EQ(host_start(o), HostStart::ok);
    const auto start = std::chrono::steady_clock::now();
    host_graphics_mode(); // shows the black screen: a frame starts
    screen().pixels[100][7] = 14;
    mark_screen_changed();
    host_pump();
    // Held back to the next frame, unless this machine took that long.
    if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(10)) {
        EXPECT_EQ(mismatches(1), 1);
    }
    push_key(KeyPress{0x1C0D, 0, true}); // Enter
    console_getch();
    screen().pixels[200][9] = 12;
    mark_screen_changed();
    host_pump();
    EXPECT_EQ(mismatches(1), 0);
}

// SDL's start runs with the compose table and the bus launch switched off
// through the environment; afterwards the environment is as it was, set or
// not, so nothing the program starts later inherits the change.
TEST_F(WindowHost, OpeningTheWindowLeavesTheEnvironmentAsItFoundIt) {
    const auto value = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? std::string("=") + v : "(unset)";
    };
    struct Case {
        const char* compose; // nullptr: unset
        const char* bus;
    };
    env.set("XDG_RUNTIME_DIR", dir.path.string()); // no session bus there
    for (const Case& c :
         {Case{nullptr, nullptr}, Case{"/home/u/.XCompose", "unix:path=/b"}, Case{"", nullptr}}) {
        c.compose ? env.set("XCOMPOSEFILE", c.compose) : env.unset("XCOMPOSEFILE");
        c.bus ? env.set("DBUS_SESSION_BUS_ADDRESS", c.bus) : env.unset("DBUS_SESSION_BUS_ADDRESS");
        const std::string compose = value("XCOMPOSEFILE"), bus = value("DBUS_SESSION_BUS_ADDRESS");
        HostOptions o;
        o.scale = 1;
        ASSERT_EQ(host_start(o), HostStart::ok);
        EXPECT_EQ(value("XCOMPOSEFILE"), compose);
        EXPECT_EQ(value("DBUS_SESSION_BUS_ADDRESS"), bus);
        host_finish();
    }
}

} // namespace
