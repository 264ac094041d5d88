// Starting and ending the host side: the window or the headless run, the key
// script, and the event pump that every wait and poll goes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/window_title.h"

namespace platform {

struct HostOptions {
    bool headless = false;
    std::string keys_file;       // --keys (headless); "-" is standard input
    std::string screenshot_file; // --screenshot: the screen at the end of the run
    std::string transcript_file; // --transcript
    std::string sound_log_file;  // --sound-log
    std::string dir;             // --dir: working folder
    bool sample = false;         // --sample: the sample game, per-user folder unless --dir
    bool has_seed = false;
    uint32_t seed = 0;   // --seed
    int tick_rate = 500; // --tick-rate, play-loop ticks per second
    int scale = 0;       // --scale, 0: the largest that fits
    bool fullscreen = false;
};

// device_error: no window could be opened (no display, for one).
enum class HostStart { ok, usage_error, script_error, device_error };

// Opens the window (or prepares the headless run), enters the working folder
// and reads the key script. On failure a message is written to stderr.
HostStart host_start(const HostOptions& options);

// For tests in one process: from now on keys come from this key script on
// virtual time, exactly as in a headless run (no window, no files). When the
// script is used up and the program asks for another key, on_end runs (a
// test may throw its own type from it); when it returns, or without one,
// the poll quits as a window close would. False for a malformed script.
bool start_test_script(std::string_view keys, void (*on_end)() = nullptr);
void stop_test_script(); // back to the plain key buffer
// For tests in one process: every speaker change from now on is also handed
// to `observer` (the frequency in Hz, 0 for off); nullptr for none.
void set_tone_observer(void (*observer)(unsigned hz));

// Handles pending host events (keys, window close, resize: fetched when a
// wait ended on one, else every few milliseconds) and presents the surface
// when it changed, at most once per display frame.
void host_pump();

// The graphics mode was left (text mode shows again): the window is hidden.
void host_text_mode();
// Graphics mode entered: the window shows the surface.
void host_graphics_mode();

// The host's part of the program's end (after the graphics mode was left):
// writes the final screenshot, closes the transcript and sound log, closes
// the window. Once only; nothing before a successful host_start.
void host_finish();

// The window title shows what this returns (the game's title and the input
// mode); it is asked again a few times a second.
void set_title_source(TitleInfo (*source)());

// Tick rate and seed of the options (also set by host_start).
void configure_clock(int tick_rate, bool has_seed, uint32_t seed);

// Quitting. Closing the window, or a headless key script that is used up
// when the program asks for a key, is a quit request. The poll that sees it
// (every key test and read, delay and clock read goes through host_pump)
// records it, so quit_requested() is true from then on, and throws
// QuitRequested. Nothing in the program catches it: it unwinds to
// shell::program_main, which ends the program in one sequence (the recovery
// file for unsaved make-mode work, the graphics mode left, host_finish) and
// returns status 0.
//
// Code that wants to answer a close itself (ask a question first) has two
// ways: catch QuitRequested around its read and call clear_quit_request()
// if it goes on; or hold a QuitDeferral while it polls without waiting,
// during which a request is only recorded and it tests quit_requested()
// itself. A read that waits for a key while a request is pending throws
// even then (nothing would answer it), so a handler clears the request
// before it asks its question, and a second close ends the run.
// window_close: the window's close button (or <close> in a key script),
// which the program answers with its own leave and quit questions; false
// for the end of the key script, which ends the run as it is.
struct QuitRequested {
    bool window_close = false;
};

bool quit_requested();
void clear_quit_request();

class QuitDeferral {
  public:
    QuitDeferral();
    ~QuitDeferral();
    QuitDeferral(const QuitDeferral&) = delete;
    QuitDeferral& operator=(const QuitDeferral&) = delete;
};

} // namespace platform
