// Shared between the parts of the host layer; not for the program above it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
struct HostOptions;
}

namespace platform::detail {

// Files named on the command line are made absolute from the folder the
// program was started in (run_folder.cpp).
void anchor_to_start_folder(HostOptions& options);
// Enters the run's folder (--dir, or the sample game's per-user folder with
// the sample game placed there; `note` then says where it is). False with a
// message on stderr.
bool enter_run_folder(const HostOptions& options, std::string& note);

// Every keyboard test and read starts here: host events are handled, the
// screen presented when due and, headless, the key script fed. A blocking
// read on an empty buffer lets the script's next key in when it is due.
void poll_keyboard(bool blocking);
// A test found no key: the program is polling, so give up the CPU for as
// long as the pacing allows (see pacing.h).
void idle_after_empty_poll();
// The play loop took its tick; the next one is due at next_tick_us.
void tick_taken(uint64_t next_tick_us);
// How many ticks the play loop has taken since the host started (for the
// page's measurements).
uint64_t ticks_taken();
// The program took a key out of the buffer.
void key_taken();
// A delay ran: the next test is a fresh look at the keyboard.
void delay_ran();
// The program read the clock: a menu that does so waits no longer than the
// clock's next tick.
void clock_read();

// The backend's clock: virtual when headless, monotonic otherwise.
uint64_t now_us();
// Lets `us` pass on that clock (a sleep, or the virtual clock moved on).
void sleep_us(uint64_t us);
// The program read the clock's ticks (headless, that takes virtual time).
void clock_ticks_read();
// Shift/Ctrl/Alt bits held now, given those of the key taken last.
uint8_t held_bits(uint8_t of_last_key);

// A close or the end of the key script: recorded, and QuitRequested thrown
// unless a QuitDeferral is held.
void quit_seen(bool window_close);
// The screen as a PNG file; a failure is said on stderr.
void write_shot(const std::string& file);

// Speaker tone for the presenter (0: silence).
void host_tone(unsigned hz);

} // namespace platform::detail
