// The SDL window presenter (window mode only).
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/window_title.h"

namespace platform {
struct Surface;
}

namespace platform::window {

bool open(int scale, bool fullscreen); // false with a message on stderr
void close();
// Handles pending events; keys go into the key buffer. Returns false when
// the window was closed.
bool pump();
// Shows the surface; the caller decides when it is due.
void present();
// Shows rows [first, end) of `s`; the rest of the window keeps what it shows.
void present_rows(const Surface& s, int first, int end);
void show(bool visible);
// The game's title and the input mode, for the title bar.
void set_title_info(const TitleInfo& info);
// A passing word after the title, for some seconds.
void show_note(const std::string& note, uint64_t seconds);
uint8_t held_bits();
void tone(unsigned hz);
void sleep_us(uint64_t us);
// Sleeps until a host event arrives or the time is up. False when the time
// ran out with nothing arrived (the events need no pump then).
bool wait_for_event_us(uint64_t us);
uint64_t now_us();
// What F12 does: the screen as shotNNNN.png in the working folder, the
// outcome told in the title (and a failure in a message box and on stderr).
void take_screenshot();
// The colour the window shows at (x, y) of its area, as 0xRRGGBB (for tests).
uint32_t shown_rgb(int x, int y);
// The title the window shows (for tests).
std::string title();

} // namespace platform::window
