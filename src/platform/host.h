// Starting and ending the host side: the window or the headless run, the key
// script, and the event pump that every wait and poll goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct HostOptions {
    bool headless = false;
    std::string keys_file;       // --keys (headless); "-" is standard input
    std::string screenshot_file; // --screenshot: the screen at the end of the run
    std::string transcript_file; // --transcript
    std::string sound_log_file;  // --sound-log
    std::string dir;             // --dir: working folder
    bool has_seed = false;
    uint32_t seed = 0;   // --seed
    int tick_rate = 500; // --tick-rate, play-loop ticks per second
    int scale = 0;       // --scale, 0: the largest that fits
    bool fullscreen = false;
};

enum class HostStart { ok, usage_error, script_error };

// Opens the window (or prepares the headless run), enters the working folder
// and reads the key script. On failure a message is written to stderr.
HostStart host_start(const HostOptions& options);
bool host_is_headless();

// For tests in one process: from now on keys come from this key script on
// virtual time, exactly as in a headless run (no window, no files). When the
// script is used up and the program asks for another key, on_end runs; it
// should not return (throw, or exit), else the program exits with 0.
// False for a malformed script.
bool start_test_script(std::string_view keys, void (*on_end)() = nullptr);
void stop_test_script(); // back to the plain key buffer

// Handles pending host events (keys, window close, resize) and presents the
// surface when it changed, at most once per display frame.
void host_pump();
// As host_pump, then gives up the CPU briefly: for polls that found nothing.
void host_idle();

// The graphics mode was left (text mode shows again): the window is hidden.
void host_text_mode();
// Graphics mode entered: the window shows the surface.
void host_graphics_mode();

// Runs at the normal end of the program: writes the final screenshot,
// closes the transcript and sound log, closes the window.
void host_finish();

// Sleeps for real in the window; nothing headless.
void host_sleep_us(uint64_t us);

// Tick rate and seed of the options (also set by host_start).
void configure_clock(int tick_rate, bool has_seed, uint32_t seed);

// Window closed or key script used up: ends the program through exit(0),
// so the exit handlers run.
[[noreturn]] void host_quit();

} // namespace platform
