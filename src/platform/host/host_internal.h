// Shared between the parts of the host layer; not for the program above it.
#pragma once

#include <cstdint>

namespace platform::detail {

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

bool headless();
uint64_t now_us(); // virtual when headless, monotonic otherwise
void advance_virtual_us(uint64_t us);

// Live Shift/Ctrl/Alt bits held on the host keyboard (window mode only).
uint8_t live_held_bits();

// Speaker tone for the presenter (0: silence).
void host_tone(unsigned hz);

} // namespace platform::detail
