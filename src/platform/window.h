// The SDL window presenter (window mode only).
#pragma once

#include <cstdint>

namespace platform::window {

bool open(int scale, bool fullscreen); // false with a message on stderr
void close();
// Handles pending events; keys go into the key buffer. Returns false when
// the window was closed.
bool pump();
// Shows the surface; the caller decides when it is due.
void present();
void show(bool visible);
uint8_t held_bits();
void tone(unsigned hz);
void sleep_us(uint64_t us);
// Sleeps until a host event arrives or the time is up.
void wait_for_event_us(uint64_t us);
uint64_t now_us();

} // namespace platform::window
